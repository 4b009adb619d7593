/*
 * Ties a list's scroll share to the height of a bar, in both directions. Drags and button clicks
 * become a share that goes to the monitor through orderDepth, while synchroDepth takes a share and
 * moves the bar. Share 0 lies at MAX_Y and 1 at MIN_Y. The listeners capture this object, so
 * _remove has to run before it is destroyed.
 */
#include "app/DepthManager.h"

#include <algorithm>

#include "app/MyClickManager.h"
#include "engine/ui/RectTransform.h"

DepthManager::DepthManager(DepthMonitor* monitor, engine::GameObject* depthBar, engine::GameObject* area)
    : myMonitor(monitor), myBar(depthBar), depthEventArea(area) {
  // Takes the local position as the area's middle: y 10 with height 400 gives the limits -190 and
  // 210.
  if (engine::RectTransform* r = area ? area->rectTransform() : nullptr) {
    MIN_Y = r->localPosition().y - r->size().y * 0.5f;
    MAX_Y = r->localPosition().y + r->size().y * 0.5f;
  }
  DISTANCE = MAX_Y - MIN_Y;
  // No MOUSE_DOWN: a press on the area still counts it as pressed, so the moves arrive.
  if (area)
    MyClickManager::Instance()->addEventListenerMove(area, [this](const MouseEvent& e) { _barMove(e); });
}

void DepthManager::addUpDownBtn(engine::GameObject* ue_btn, engine::GameObject* shita_btn) {
  myUEbtn = engine::Ref<engine::GameObject>(ue_btn);
  mySHITAbtn = engine::Ref<engine::GameObject>(shita_btn);
  MyClickManager* cm = MyClickManager::Instance();
  cm->addEventListener(ue_btn, [this](const MouseEvent& e) { _scrollUp(e); });
  cm->addEventListener(shita_btn, [this](const MouseEvent& e) { _scrollDown(e); });
}

void DepthManager::_scrollUp(const MouseEvent&) {
  // Near the top the step is cut short: 0.02 - 0.05 becomes 0.
  myMonitor->orderDepth(std::clamp(myMonitor->getNowPercent() - MOVE_PERCENT, 0.0f, 1.0f));
}

void DepthManager::_scrollDown(const MouseEvent&) {
  myMonitor->orderDepth(std::clamp(myMonitor->getNowPercent() + MOVE_PERCENT, 0.0f, 1.0f));
}

void DepthManager::setBarY(float y) {
  if (engine::RectTransform* r = myBar ? myBar->rectTransform() : nullptr)
    r->setLocalPosition({r->localPosition().x, y, 0});
}

void DepthManager::_barMove(const MouseEvent& e) {
  setBarY(e.y);
  // Must come before the share is computed, so that a finger beyond the area still gives 0 … 1.
  // With limits -200 and 200, a bar at 100 gives (200 - 100) / 400 = 0.25.
  checkLimit();
  if (engine::RectTransform* r = myBar ? myBar->rectTransform() : nullptr)
    myMonitor->orderDepth((MAX_Y - r->localPosition().y) / DISTANCE);
}

void DepthManager::synchroDepth(float percent) {
  // An unchanged share moves nothing.
  if (percent == memento) return;
  memento = percent;
  setBarY(MAX_Y - DISTANCE * percent);
  checkLimit();
}

void DepthManager::checkLimit() {
  engine::RectTransform* r = myBar ? myBar->rectTransform() : nullptr;
  if (!r) return;
  if (r->localPosition().y < MIN_Y) setBarY(MIN_Y);
  if (r->localPosition().y > MAX_Y) setBarY(MAX_Y);
}

void DepthManager::_remove() {
  // Without a click manager there is nothing to unregister from, but the references are still
  // dropped.
  if (MyClickManager* cm = MyClickManager::InstanceIfAny()) {
    if (myUEbtn) cm->removeEventListener(myUEbtn.get());
    if (mySHITAbtn) cm->removeEventListener(mySHITAbtn.get());
    if (depthEventArea) cm->removeEventListener(depthEventArea.get());
  }
  myMonitor = nullptr;
  myBar.reset();
  depthEventArea.reset();
  myUEbtn.reset();
  mySHITAbtn.reset();
}
