#pragma once

class MyLoading;
namespace engine {
class GameObject;
}

/// The loading panel shared by the overlay and the title's cover: the blinking "よみこみちゅう" and,
/// right of it, the three hopping dots resting on its baseline. Returns its animation.
MyLoading* buildLoadingPanel(engine::GameObject* parent);

/// Registers the "Loading" overlay template of the main bundle.
void registerLoadingTemplate();
