#pragma once

#include <glm/glm.hpp>

#include "../BoardFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

/// Fingers on the board's interface by stage position (origin at the centre, y up) or by object.
struct HudTaps {
  static glm::vec2 pixel(BoardFixture& b, glm::vec2 stage) {
    return b.h.world().module<engine::UiSystem>().pixelFromStage(stage);
  }
  static glm::vec2 stageOf(const engine::GameObject& g) { return glm::vec2(g.transform().position()); }
  /// Press, hold for `holdFrames`, release, then one frame for the release to be read.
  static void tap(BoardFixture& b, glm::vec2 stage, int holdFrames = 3) {
    b.down(0, pixel(b, stage));
    b.frame(holdFrames);
    b.up(0, pixel(b, stage));
    b.frame(1);
  }
  static void tap(BoardFixture& b, const engine::GameObject& g, int holdFrames = 3) {
    tap(b, stageOf(g), holdFrames);
  }
};
