#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class PenguinGetScene;

/// The minigame scene built in code: the ice field with its rocks, station and door, the penguin,
/// lure and effect templates, the camera rig, and the interface (bars, touch layer, banners, help
/// and result). Positions are world units; the continent's centre is the origin at height 0.
struct PenguinGetLayout {
  static void buildWorld(PenguinGetScene& scene, engine::World& world);
  static void buildTemplates(PenguinGetScene& scene, engine::GameObject* templates);
  static void buildCameraRig(PenguinGetScene& scene, engine::World& world);
  static void buildHud(PenguinGetScene& scene, engine::GameObject* layer);
  static void buildPops(PenguinGetScene& scene, engine::GameObject* layer);
  /// Radius of the ice continent.
  static constexpr float TAIRIKU_HANKEI = 26;
};
