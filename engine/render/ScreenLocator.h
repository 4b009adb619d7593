#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace engine {

class World;
class GameObject;

/// Finds where a 3-D object shows on screen; the 3-D view installs the projection.
class ScreenLocator {
 public:
  using Projector = std::function<bool(const World&, const GameObject&, glm::vec2& pixelTopDown)>;
  static void install(Projector p) { projector() = std::move(p); }
  /// The object's on-screen point in pixels (y from the top); false when not visible or unknown.
  static bool locate(const World& world, const GameObject& object, glm::vec2& pixel) {
    return projector() && projector()(world, object, pixel);
  }

 private:
  static Projector& projector() {
    static Projector p;
    return p;
  }
};

}  // namespace engine
