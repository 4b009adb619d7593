#pragma once

namespace engine {
class World;
}

/// Builds the title scene's objects: the seabed, the title interface, the cover and the popups.
void buildTitleScene(engine::World& world);
