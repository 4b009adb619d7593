/*
 * Applies ScrollMotion to targetObj's local y; without a target, reads give 0 and writes do
 * nothing.
 */
#include "app/Scroll.h"

#include "engine/core/GameObject.h"

void Scroll::onStart() {
  if (targetObj) targetTrans_ = &targetObj->transform();
}

void Scroll::onUpdate() {
  if (targetTrans_ && targetObj) motionStep();
}

float Scroll::contentY() const {
  return targetTrans_ && targetObj ? targetTrans_->localPosition().y : 0;
}

void Scroll::setContentY(float y) {
  if (targetTrans_ && targetObj) targetTrans_->setLocalY(y);
}
