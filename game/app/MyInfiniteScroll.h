#pragma once

#include <list>
#include <memory>

#include "app/DepthManager.h"
#include "app/ScrollMotion.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

/// A vertical list that shows `Range` data rows with `instantateItemCount` row objects (INode),
/// moving rows from one end to the other as the content scrolls. It sits on the viewport object;
/// the content `targetObj` is anchored to the viewport's top, and its anchored y is the scroll
/// offset s (local y = MIN_Y when the first data row touches the viewport's top). Drag, inertia and
/// bounce are those of ScrollMotion; an optional depth meter follows the scroll position.
///
/// Usage: give the viewport a hit-testable image, a content child and a row template under the
/// content whose object carries an INode; set `Range` (or call ResetRange later). Concrete lists
/// derive from it and replace Start, SetSize and ReUpdateDatas.
class MyInfiniteScroll : public engine::Component, public ScrollMotion, public DepthMonitor {
  ENGINE_COMPONENT(MyInfiniteScroll)

 public:
  MyInfiniteScroll();
  MyInfiniteScroll(const MyInfiniteScroll& other);
  ~MyInfiniteScroll() override;

  engine::Ref<engine::GameObject> targetObj;
  float DISTANCE = 0;
  /// The object the row objects are copied from (hidden at the first start).
  engine::Ref<engine::GameObject> rowTemplate;
  int instantateItemCount = 9;
  int Range = 99;
  /// Row objects from top to bottom.
  std::list<engine::Ref<engine::GameObject>> itemList;
  /// Always -itemScale * currentItemNo.
  float diffPreFramePosition = 0;
  /// 0-based data row shown by the first row object.
  int currentItemNo = 0;
  std::unique_ptr<DepthManager> depthManager;
  engine::Ref<engine::GameObject> depthMeterEventArea;
  engine::Ref<engine::GameObject> depthMeterCurrentPosition;
  engine::Ref<engine::GameObject> depthMeterUpButton;
  engine::Ref<engine::GameObject> depthMeterDownButton;

  /// First start: content height, size, row objects, depth meter.
  virtual void Start();
  /// Shows the rows again from the current first row (after a data change); toTop scrolls up.
  virtual void ReUpdateDatas(bool toTop);
  /// MIN_Y, MAX_Y and DISTANCE from the viewport and content heights.
  virtual void SetSize();
  /// The screen lists' Start: the content sized to its rows (its width kept, or 0) and scrolled to
  /// the top, MIN_Y of the list's own SetSize, then the rows and the depth meter.
  void startFromTop(bool keepWidth);
  /// The screen lists' size rule: the top `topInset` units under the viewport's half height, the
  /// bottom `runOut` units past the last row, but never above the top.
  void setSizeWithInset(float topInset, float runOut);
  /// A new number of data rows, then ReUpdateDatas.
  void ResetRange(int range, bool toTop);
  /// Scroll position as a share of DISTANCE, 0 … 1.
  float getNowPercent() override;
  /// Puts the content at that share.
  void orderDepth(float percent) override;
  /// Makes the depth meter from the meter fields (and its buttons when both are set), or drops it.
  void toUseDepthMeter();
  void toEjectDepthMeter();

  /// The content's rectangle (cached).
  engine::RectTransform* TargetTrans();
  /// The viewport's rectangle (cached).
  engine::RectTransform* rectTransform();
  /// Row height: the template's height, read once.
  float itemScale();
  /// Minus the scroll offset.
  float anchoredPosition();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
  void onStart() override { Start(); }
  void onUpdate() override;
  void onDisable() override;
  void onDestroy() override;
  float contentY() const override;
  void setContentY(float y) override;
  /// Tells a row object to show a data row.
  void updateRow(engine::GameObject& row, int index);

 private:
  /// Hides the template and makes the row objects from it, then the depth meter.
  void makeRows();
  void recycleRows();
  float viewportHeight();

  engine::RectTransform* targetTrans_ = nullptr;
  engine::RectTransform* rect_ = nullptr;
  float itemScale_ = -1;
};
