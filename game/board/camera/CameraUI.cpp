/*
 * Turns clicks on two buttons into bits in onButtonFlg and fades the overlay in and out. The
 * handlers OR their bit in, so a press of both buttons between two reads is kept as 3. open and
 * close share thisSequence, and each ends the earlier fade before it builds its own.
 */
#include "board/camera/CameraUI.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/scene/GameScene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace {

engine::CanvasGroup& groupOf(engine::GameObject& g) {
  auto* group = g.getComponent<engine::CanvasGroup>();
  return group ? *group : *g.addComponent<engine::CanvasGroup>();
}

}  // namespace

void CameraUI::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  if (engine::GameObject* b = shutterButton.get()) {
    cm->addEventListener(b, [this](const MouseEvent& e) { onShutterButton(e); });
    cm->setDownMeido(b, 1);
  }
  if (engine::GameObject* b = returnButton.get()) {
    cm->addEventListener(b, [this](const MouseEvent& e) { onReturnButton(e); });
    cm->setDownMeido(b, 1);
  }
}

void CameraUI::onShutterButton(const MouseEvent&) {
  onButtonFlg |= 1;
}
void CameraUI::onReturnButton(const MouseEvent&) {
  onButtonFlg |= 2;
}

void CameraUI::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void CameraUI::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  cm->SetMouseEnable(shutterButton.get(), buttonEnable);
  cm->SetMouseEnable(returnButton.get(), buttonEnable);
}

void CameraUI::open() {
  init();
  engine::CanvasGroup& group = groupOf(gameObject());
  group.setAlpha(0);
  // A closing fade still running would otherwise reach its callback and hide the overlay that has
  // just been reopened.
  _remove();
  thisSequence = engine::tweens::sequence(world(), &gameObject());
  thisSequence->append(engine::tweens::fade(group, 1, 0.5f));
}

void CameraUI::close() {
  // The buttons go dead before the fade begins, so no click counts during the 0.5 s in which the
  // overlay is still visible.
  buttonSetMouseEnable(false);
  engine::CanvasGroup& group = groupOf(gameObject());
  _remove();
  engine::GameObject* self = &gameObject();
  thisSequence = engine::tweens::sequence(world(), self);
  thisSequence->append(engine::tweens::fade(group, 0, 0.5f));
  thisSequence->appendCallback([self] { self->setActive(false); });
}

void CameraUI::_remove() {
  if (thisSequence) thisSequence->kill();
  thisSequence.reset();
}
