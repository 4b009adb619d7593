/*
 * Runs the pre-roll panel around one flag, isAnimationNow. _start places and shows the panel and
 * raises the flag, onUpdate advances the flip and duration timers and lowers it, and IsCompleted
 * reports the result. Completion does not hide the panel: it stays where it is until _stop moves
 * it far away and detaches it. buildPreInter makes the inactive template with all references
 * filled in.
 */
#include "services/PreInter.h"

#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"

using engine::Log;

void BasePreInter::_start() {
  Log::info("BasePreInter._start!");
  isAnimationNow = true;
  transform().setPosition({0, 0, 0});
  transform().setLocalPosition({0, 0, 0});
  transform().setLocalScale(1);
  transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  gameObject().setActive(true);
}

void BasePreInter::_stop() {
  Log::info("BasePreInter._stop!");
  isAnimationNow = false;
  // onDestroy sets destroyed before it calls _stop, so during destruction only the flag changes
  // and the transform is left alone.
  if (destroyed) return;
  transform().setPosition({-10000, -10000, -10000});
  transform().setParent(nullptr, true);
  world().keepAcrossLoads(&gameObject());
}

void BasePreInter::onDestroy() {
  Log::info("BasePreInter destroy");
  destroyed = true;
  // The call is virtual: for a PreInter it also kills the running fade.
  if (isAnimationNow) _stop();
}

// Covers the six references that buildPreInter sets; a new reference field has to be added here
// too.
void PreInter::remapRefs(const engine::CloneMap& map) {
  for (auto* ref : {&bg, &cmImage1, &cmImage2, &cmImage3, &bgWhite})
    map.remap(*ref);
  map.remap(waku);
}

void PreInter::_start() {
  BasePreInter::_start();
  const bool white = StatusManager::Instance()->showInterBgWhiteFlg;
  // The white variant hides the backdrop and the three pictures, but the frame with its label
  // still fades in.
  for (auto* image : {&bg, &cmImage1, &cmImage2, &cmImage3})
    if (engine::Image* i = image->get()) i->gameObject().setActive(!white);
  if (engine::Image* i = bgWhite.get()) i->gameObject().setActive(white);
  // A fade left from an earlier start would otherwise drive the same alpha as the new one.
  if (sequence) sequence->kill();
  if (engine::CanvasGroup* w = waku.get()) {
    w->setAlpha(0);
    sequence = engine::tweens::fade(*w, 1, 0.5f);
  }
  if (engine::Image* i = cmImage2.get()) i->transform().setLocalScale({1, 1, 1});
  cmImage2AnimationTime = 0;
  deltaTime = 0;
}

void PreInter::_stop() {
  BasePreInter::_stop();
  if (sequence) sequence->kill();
}

void PreInter::onUpdate() {
  if (!isAnimationNow) return;
  const float dt = world().time().deltaTime;
  cmImage2AnimationTime += dt;
  // The timer restarts from 0 and drops the overshoot, so flips come at about 0.4 s and 0.8 s of
  // the one-second run.
  if (cmImage2AnimationTime >= FLIP_TIME) {
    if (engine::Image* i = cmImage2.get()) {
      glm::vec3 s = i->transform().localScale();
      s.x = -s.x;
      i->transform().setLocalScale(s);
      glm::vec3 p = i->transform().localPosition();
      // The mirrored picture sits 8 units to the right, the upright one at 0. The exact comparison
      // with 1 works because _start resets the scale to 1 and flips only change its sign.
      p.x = s.x != 1 ? 8.0f : 0.0f;
      i->transform().setLocalPosition(p);
    }
    cmImage2AnimationTime = 0;
  }
  deltaTime += dt;
  if (deltaTime > DURATION) {
    deltaTime = 0;
    isAnimationNow = false;
  }
}

namespace {

engine::GameObject* buildPreInter(engine::World& world) {
  using namespace engine;
  GameObject* root = ui::canvas(world, "PreInter", 900);
  PreInter* pre = root->addComponent<PreInter>();
  Image* bg = ui::image(root, "bg", Color::rgb255(10, 46, 84), {0, 0}, {0, 0});
  bg->gameObject().rectTransform()->stretch();
  Image* white = ui::image(root, "bgWhite", Color::rgb255(255, 255, 255), {0, 0}, {0, 0});
  white->gameObject().rectTransform()->stretch();
  // The pictures and the label hang under this node, so its CanvasGroup fades them together; both
  // backdrops belong to the root and do not fade.
  GameObject* frame = ui::node(root, "waku", {0, 0}, {520, 300});
  pre->waku = Ref<CanvasGroup>(frame->addComponent<CanvasGroup>());
  ui::image(frame, "wakuBg", Color::rgb255(240, 248, 255), {0, 0}, {520, 300});
  pre->bg = Ref<Image>(bg);
  pre->bgWhite = Ref<Image>(white);
  pre->cmImage1 = Ref<Image>(ui::image(frame, "cmImage1", Color::rgb255(255, 200, 60), {-150, 20}, {120, 120}));
  pre->cmImage2 = Ref<Image>(ui::image(frame, "cmImage2", Color::rgb255(40, 60, 90), {0, 20}, {120, 120}));
  pre->cmImage3 = Ref<Image>(ui::image(frame, "cmImage3", Color::rgb255(90, 190, 240), {150, 20}, {120, 120}));
  ui::text(frame, "label", "CMのあとも つづくよ", 30, Color::rgb255(20, 50, 90), {0, -100}, {500, 60});
  root->setActive(false);
  return root;
}

}  // namespace

void registerPreInterTemplate() {
  engine::AssetManager::registerTemplate("resources", "PreInter", buildPreInter);
}
