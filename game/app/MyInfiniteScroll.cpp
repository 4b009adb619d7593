/*
 * Shows a long list with a few row objects by moving those that leave one end of the content to
 * the other. Starting sizes the content for all data rows, derives the scroll range from it and
 * then copies the rows from the template. After that, onUpdate moves the content, recycles rows
 * and reports the position to the depth meter, in that order. The row order in itemList, the rows'
 * anchored y and currentItemNo describe one state and must change together.
 */
#include "app/MyInfiniteScroll.h"

#include <algorithm>
#include <string>

#include "app/DepthManager.h"
#include "app/INode.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

MyInfiniteScroll::MyInfiniteScroll() = default;

// Copies (from a template) take the layout and settings, not the rows or the meter of the original.
MyInfiniteScroll::MyInfiniteScroll(const MyInfiniteScroll& other)
    : engine::Component(other),
      ScrollMotion(other),
      targetObj(other.targetObj),
      rowTemplate(other.rowTemplate),
      instantateItemCount(other.instantateItemCount),
      Range(other.Range),
      depthMeterEventArea(other.depthMeterEventArea),
      depthMeterCurrentPosition(other.depthMeterCurrentPosition),
      depthMeterUpButton(other.depthMeterUpButton),
      depthMeterDownButton(other.depthMeterDownButton) {}

MyInfiniteScroll::~MyInfiniteScroll() = default;

void MyInfiniteScroll::remapRefs(const engine::CloneMap& map) {
  map.remap(targetObj);
  map.remap(rowTemplate);
  map.remap(depthMeterEventArea);
  map.remap(depthMeterCurrentPosition);
  map.remap(depthMeterUpButton);
  map.remap(depthMeterDownButton);
}

engine::RectTransform* MyInfiniteScroll::TargetTrans() {
  if (!targetTrans_ && targetObj) targetTrans_ = targetObj->rectTransform();
  return targetTrans_;
}

engine::RectTransform* MyInfiniteScroll::rectTransform() {
  if (!rect_) rect_ = gameObject().rectTransform();
  return rect_;
}

float MyInfiniteScroll::viewportHeight() {
  return rectTransform() ? rectTransform()->size().y : 0;
}

// The value -1 marks a height not read yet, so a missing template is looked for again at the next
// call, while a height once read stays even if the template is resized.
float MyInfiniteScroll::itemScale() {
  if (itemScale_ == -1 && rowTemplate && rowTemplate->rectTransform())
    itemScale_ = rowTemplate->rectTransform()->size().y;
  return itemScale_;
}

float MyInfiniteScroll::anchoredPosition() {
  return TargetTrans() ? -TargetTrans()->anchoredPosition().y : 0;
}

// Being const, this cannot fill the cache through TargetTrans and looks the rectangle up each
// time.
float MyInfiniteScroll::contentY() const {
  const engine::GameObject* content = targetObj.get();
  return content && content->rectTransform() ? content->rectTransform()->localPosition().y : 0;
}

void MyInfiniteScroll::setContentY(float y) {
  if (engine::RectTransform* r = TargetTrans()) r->setLocalY(y);
}

void MyInfiniteScroll::onEnable() {
  listenTouches(gameObject());
}

void MyInfiniteScroll::onDisable() {
  stopListening(gameObject());
}

void MyInfiniteScroll::onDestroy() {
  toEjectDepthMeter();
}

// With a viewport of 800 and a content of 3000, MIN_Y is 400, MAX_Y 2600 and DISTANCE 2200.
void MyInfiniteScroll::SetSize() {
  MIN_Y = viewportHeight() * 0.5f;
  const float a = (TargetTrans() ? TargetTrans()->size().y : 0) - MIN_Y;
  // A content shorter than the viewport still gets a range of 1.
  MAX_Y = a < MIN_Y ? MIN_Y + 1 : a;
  DISTANCE = MAX_Y - MIN_Y;
}

void MyInfiniteScroll::Start() {
  if (!TargetTrans() || !rowTemplate) return;
  TargetTrans()->setHeight(itemScale() * static_cast<float>(Range));
  // Has to follow setHeight, because MAX_Y is worked out from the content's new height.
  SetSize();
  makeRows();
}

void MyInfiniteScroll::startFromTop(bool keepWidth) {
  engine::RectTransform* content = TargetTrans();
  if (!content || !rowTemplate) return;
  content->setSize({keepWidth ? content->size().x : 0, itemScale() * static_cast<float>(Range)});
  SetSize();
  setContentY(MIN_Y);
  makeRows();
}

void MyInfiniteScroll::makeRows() {
  rowTemplate->setActive(false);
  // The count does not depend on Range: with 9 row objects and a Range of 5, the last four are
  // told indices 6 to 9, and their INode has to cope with an index above the range.
  for (int i = 0; i < instantateItemCount; ++i) {
    engine::GameObject* row = world().instantiate(*rowTemplate, targetObj.get());
    row->setName(std::to_string(i));
    if (engine::RectTransform* r = row->rectTransform())
      r->setAnchoredPosition({0, -itemScale() * static_cast<float>(i)});
    itemList.emplace_back(row);
    row->setActive(true);
    updateRow(*row, i + 1);
  }
  if (depthMeterEventArea && depthMeterCurrentPosition) toUseDepthMeter();
}

// With a viewport of 800, a content of 3000, an inset of 100 and a run-out of 50, MIN_Y is 300,
// MAX_Y 2750 and DISTANCE 2450.
void MyInfiniteScroll::setSizeWithInset(float topInset, float runOut) {
  const float height = rectTransform() ? rectTransform()->size().y : 0;
  MIN_Y = height * 0.5f - topInset;
  const float content = TargetTrans() ? TargetTrans()->size().y : 0;
  MAX_Y = std::max(content - MIN_Y + runOut, MIN_Y);
  DISTANCE = MAX_Y - MIN_Y;
}

void MyInfiniteScroll::updateRow(engine::GameObject& row, int index) {
  if (INode* node = row.getComponent<INode>()) node->OnUpdateData(index, Range);
}

void MyInfiniteScroll::onUpdate() {
  if (!TargetTrans()) return;
  motionStep();
  if (!itemList.empty()) recycleRows();
  // Unlike getNowPercent, this share is not clamped, so the meter gets values below 0 or above 1
  // while the content is pulled past an end.
  if (depthManager)
    depthManager->synchroDepth((viewportHeight() * 0.5f - anchoredPosition() - MIN_Y) / DISTANCE);
}

// Row object k of itemList shows 0-based data row currentItemNo + k, at anchored y -H *
// (currentItemNo + k). The loops catch up when one frame scrolls over several rows.
void MyInfiniteScroll::recycleRows() {
  const float s = -anchoredPosition();
  const float H = itemScale();
  const int n = static_cast<int>(itemList.size());
  // With H 100, 9 rows and s 250, the first row object moves to y -900 and shows index 10; then
  // 250 is not above 300 and the loop ends. The second condition stops it once the last data row
  // has an object.
  while (s > H * static_cast<float>(currentItemNo + 2) && currentItemNo + n < Range) {
    engine::Ref<engine::GameObject> row = itemList.front();
    itemList.pop_front();
    itemList.push_back(row);
    if (row) {
      row->rectTransform()->setAnchoredY(-H * static_cast<float>(currentItemNo + n));
      updateRow(*row, currentItemNo + n + 1);
    }
    ++currentItemNo;
  }
  // Moving back waits until s is above the first row object's place, a full row height away from
  // where the forward move happened, so a small jitter does not send a row to and fro.
  while (s < H * static_cast<float>(currentItemNo) && currentItemNo > 0) {
    --currentItemNo;
    engine::Ref<engine::GameObject> row = itemList.back();
    itemList.pop_back();
    itemList.push_front(row);
    if (row) {
      row->rectTransform()->setAnchoredY(-H * static_cast<float>(currentItemNo));
      updateRow(*row, currentItemNo + 1);
    }
  }
  diffPreFramePosition = -H * static_cast<float>(currentItemNo);
}

// Goes from the last row object to the first, putting each in front, so after n turns the order is
// as before. With 9 rows and currentItemNo 3, the indices run from 12 down to 4. Places and
// currentItemNo stay; after a jump to the top, the next recycleRows brings the rows along.
void MyInfiniteScroll::ReUpdateDatas(bool toTop) {
  if (toTop) setContentY(MIN_Y);
  const int n = static_cast<int>(itemList.size());
  for (int i = 0; i < n; ++i) {
    engine::Ref<engine::GameObject> row = itemList.back();
    itemList.pop_back();
    itemList.push_front(row);
    if (row) updateRow(*row, currentItemNo + n - i);
  }
  if (TargetTrans()) TargetTrans()->setHeight(itemScale() * static_cast<float>(Range));
  SetSize();
}

void MyInfiniteScroll::ResetRange(int range, bool toTop) {
  Range = range;
  ReUpdateDatas(toTop);
}

float MyInfiniteScroll::getNowPercent() {
  const float p = (viewportHeight() * 0.5f - anchoredPosition() - MIN_Y) / DISTANCE;
  if (p >= 1) return 1;
  if (p <= 0) return 0;
  return p;
}

// The inverse of getNowPercent: with a viewport of 800, MIN_Y 400 and DISTANCE 2200, a share of
// 0.5 gives an anchored y of 1100.
void MyInfiniteScroll::orderDepth(float percent) {
  if (TargetTrans()) TargetTrans()->setAnchoredY(MIN_Y + DISTANCE * percent - viewportHeight() * 0.5f);
}

void MyInfiniteScroll::toUseDepthMeter() {
  depthManager =
      std::make_unique<DepthManager>(this, depthMeterCurrentPosition.get(), depthMeterEventArea.get());
  if (depthMeterUpButton && depthMeterDownButton)
    depthManager->addUpDownBtn(depthMeterUpButton.get(), depthMeterDownButton.get());
}

void MyInfiniteScroll::toEjectDepthMeter() {
  if (!depthManager) return;
  depthManager->_remove();
  depthManager.reset();
}
