/*
 * Runs screen fades as routines around a scene load or a pause. LoadScene and LoadRoom start a
 * routine that drives fadeAlpha up to 1 and back to 0, and onLateUpdate copies that value to the
 * overlay while isFading_ is set. Between the two halves the routine waits on public flags that
 * other code has to clear. A flag left set keeps the fade from ending.
 */
#include "app/FadeManager.h"

#include <algorithm>

#include "app/MainEngine.h"
#include "app/MyLoading.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

using engine::Log;

FadeManager* FadeManager::Instance() {
  engine::World& world = engine::World::current();
  if (FadeManager* f = world.instanceOf<FadeManager>()) return f;
  if (FadeManager* found = world.findObjectOfType<FadeManager>()) {
    // Registers the one found, so later calls return at the first check without a search.
    world.setInstance<FadeManager>(found);
    return found;
  }
  Log::info("FadeManager", "is nothing , be created.");
  engine::GameObject* object = world.createObject("__FadeManager");
  FadeManager* made = object->addComponent<FadeManager>();
  world.setInstance<FadeManager>(made);
  if (engine::AssetBundle* bundle = MainEngine::resources()) {
    if (engine::GameObject* tmpl = bundle->loadTemplate("Loading")) {
      engine::GameObject* overlay = world.instantiate(*tmpl, object);
      overlay->transform().setPosition(object->transform().position());
      overlay->setActive(false);
      made->loading_ = engine::Ref<engine::GameObject>(overlay);
    }
  }
  if (!made->loading_) Log::error("the loading overlay is missing from the main bundle");
  // The overlay was made under this object, so it stays alive through the scene change it has to
  // cover.
  world.keepAcrossLoads(object);
  return made;
}

engine::GameObject* FadeManager::loading() {
  // Only looks the manager up and creates none, so the result is null before the first Instance
  // call.
  FadeManager* f = engine::World::current().instanceOf<FadeManager>();
  return f ? f->loading_.get() : nullptr;
}

void FadeManager::showOverlay(bool on) {
  if (engine::GameObject* overlay = loading_.get()) {
    // Set before activation, so the overlay does not appear with the opacity it had when last
    // shown.
    if (auto* group = overlay->getComponent<engine::CanvasGroup>()) group->setAlpha(fadeAlpha);
    overlay->setActive(on);
  }
}

void FadeManager::LoadScene(const std::string& scene, float interval) {
  Log::info("FadeManager.StartCoroutine");
  startRoutine(TransScene(scene, interval));
}

void FadeManager::LoadRoom(float interval) {
  Log::info("FadeManager.StartCoroutine");
  startRoutine(roomFade(interval));
}

engine::Routine FadeManager::TransScene(std::string scene, float interval) {
  Log::info("フェードアウト開始");
  isLoadComplete_ = false;
  async_ = world().scenes().loadAsync(scene);
  // Holds the new scene back until the overlay is opaque, while loading goes on during the fade.
  async_->allowActivation = false;
  showOverlay(true);
  isFading_ = true;
  co_await fadeAlphaOver(interval, true);
  // The fade loop can stop short of the end: an interval of 0.5 with frames of 0.2 gives 0, 0.4
  // and 0.8. This closes the gap.
  fadeAlpha = 1;
  // Activation is still held back here, so the wait is for 0.9 and not for full progress.
  while (async_->progress < 0.9f)
    co_await engine::NextFrame{};
  world().module<engine::AssetManager>().unloadUnused();
  async_->allowActivation = true;
  Log::info("ロード完了");
  // Set before the waits below, so code that polls isLoadComplete can act while the overlay is
  // still up.
  isLoadComplete_ = true;
  while (waitInterFinishAd)
    co_await engine::NextFrame{};
  Log::info("フェードイン開始");
  while (waitFadeOut) {
    Log::info("フェードイン開始1");
    co_await engine::NextFrame{};
  }
  Log::info("フェードイン開始2");
  co_await fadeAlphaOver(interval, false);
  isFading_ = false;
  showOverlay(false);
}

engine::Routine FadeManager::fadeAlphaOver(float interval, bool toOpaque) {
  float t = 0;
  while (t <= interval) {
    const float k = std::clamp(t / interval, 0.0f, 1.0f);
    fadeAlpha = toOpaque ? k : 1 - k;
    t += world().time().deltaTime;
    co_await engine::NextFrame{};
  }
}

// Leaves the overlay's active state alone and does not look at waitFadeOut; only the ad flag holds
// it.
engine::Routine FadeManager::roomFade(float interval) {
  isLoadComplete_ = false;
  isFading_ = true;
  co_await fadeAlphaOver(interval, true);
  fadeAlpha = 1;
  isLoadComplete_ = true;
  while (waitInterFinishAd)
    co_await engine::NextFrame{};
  Log::info("フェードイン開始");
  co_await fadeAlphaOver(interval, false);
  isFading_ = false;
}

void FadeManager::onLateUpdate() {
  if (!isFading_) return;
  fadeColor.a = fadeAlpha;
  if (engine::GameObject* overlay = loading_.get()) {
    if (auto* group = overlay->getComponent<engine::CanvasGroup>()) group->setAlpha(fadeAlpha);
    if (auto* dots = overlay->getComponentInChildren<MyLoading>()) dots->MyUpdate();
  }
}
