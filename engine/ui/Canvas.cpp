/*
 * Hands a canvas to its world's UiSystem module upon being enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::onEnable() {
  world().module<UiSystem>().addCanvas(this);
}

}  // namespace engine
