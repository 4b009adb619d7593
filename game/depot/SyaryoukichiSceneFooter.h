#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class Notice;
class SyaryoukichiScene;

/// The depot's footer bar: the parts-list button (bit 1, with a badge while a maintained part can
/// take a variant the wallet can pay) and the return button (bit 2). An instruction picture shows
/// while the screw bottle popup is closed.
class SyaryoukichiSceneFooter : public engine::Component {
  ENGINE_COMPONENT(SyaryoukichiSceneFooter)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::Image> footer;
  engine::Ref<engine::Image> partsListButton, returnButton;
  engine::Ref<engine::Image> sousaImage;
  engine::Ref<Notice> partsListButtonNotice;
  int32_t onButtonFlg = 0;
  bool buttonEnable = true;
  engine::SequenceHandle thisSequence;

  void onPartsListButton() { onButtonFlg |= 1; }
  void onReturnButton() { onButtonFlg |= 2; }
  /// Shows the bar at once and refreshes the badge.
  void init();
  void open();
  void close();
  /// The badge: some part at level 1 or 2 while the wallet holds 500 screws or more.
  void noticeUpdate();
  void buttonSetMouseEnable(bool enable);
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { _remove(); }
};
