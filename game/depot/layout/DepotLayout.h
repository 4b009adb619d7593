#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

class SyaryoukichiScene;

/// The depot scene's layout, written in code: each builder adds one part of the scene and fills the
/// scene's references to it. Object names are the scene's field names. World units: the floor is
/// the x/z plane at y 0, the train stands along x in front of the camera's home (0, 8, -34).
struct DepotLayout {
  /// The navigation surface of the depot's floor.
  static constexpr int NAV_SURFACE = 2;

  /// The depot hall, the train's stands, the bottle, the cart, the residents, the washer, the parts
  /// yard and the staging points, the effects and the variant stage.
  static void buildWorld(SyaryoukichiScene& scene, engine::World& world);
  /// The twenty parts' looks under the two cars.
  static void buildParts(SyaryoukichiScene& scene, engine::GameObject* train);
  /// The camera rig: the main camera with its brain, three virtual cameras and the view pivot.
  static void buildCameraRig(SyaryoukichiScene& scene, engine::World& world);
  /// The background layer, header, footer and parts list.
  static void buildHud(SyaryoukichiScene& scene, engine::GameObject* uiLayer);
  /// The parts list with its recycled rows, hidden.
  static void buildPartsList(SyaryoukichiScene& scene, engine::GameObject* parent);
  /// Every popup, the white-out and the completion presentation, hidden.
  static void buildPops(SyaryoukichiScene& scene, engine::GameObject* popLayer);
};
