/*
 * Maps the integer quality setting to a render scale, keeps that scale, and passes it to the
 * renderer when the world has one.
 */
#include "app/TitleStandIns.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

void TitleStandIns::renderQualityUpdate() {
  switch (renderQuality) {
    case 0:
      renderScale = RENDER_QUALITY_HIGH;
      break;
    case 1:
      renderScale = RENDER_QUALITY_NORMAL;
      break;
    case 2:
      renderScale = RENDER_QUALITY_LOW;
      break;
    default:
      // Leaves before the renderer call and the log line.
      return;
  }
  // Runs without a renderer (tests) keep the value only.
  if (auto* render = world().findModule<engine::RenderSystem>()) render->setWorldRenderScale(renderScale);
  engine::Log::info("renderScale：", renderScale);
}
