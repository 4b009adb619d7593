/*
 * Hands setBias to the light once at start; without a light nothing happens.
 */
#include "board/world/LightImprove.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

void LightImprove::onStart() {
  if (auto* light = gameObject().getComponent<engine::Light>()) light->setShadowBias(setBias);
}
