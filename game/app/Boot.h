#pragma once

namespace engine {
class World;
}

/// Registers every scene and template of the game in the world.
void registerGameContent(engine::World& world);
/// The engine start hook: registers the content and creates the application object.
void RuntimeInitializeApplication(engine::World& world);
