#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class PartsListNode;
class PartsListScroll;
class SyaryoukichiScene;

/// The full-screen list of the twenty parts, one recycled row each with its three variant
/// pictures and buttons. Its return button sets bit 1; rows set their own bits.
class PartsList : public engine::Component {
  ENGINE_COMPONENT(PartsList)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::GameObject> header, footer;
  engine::Ref<engine::Image> returnButton;
  engine::Ref<PartsListScroll> partsListScroll;
  /// The row holders bound so far; entry 0 always empty.
  std::vector<engine::Ref<PartsListNode>> partsListNodes;
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// Shown with the return button on and every bound row refreshed.
  void init();
  /// init; at once (fadeFlg 0) or fading in over 0.5 s.
  void open(int32_t fadeFlg);
  /// Return button off; gone at once (fadeFlg 0) or fading out over 0.5 s.
  void close(int32_t fadeFlg);
  void listUpdate();
  void buttonSetMouseEnable(bool enable);
  void buttonUpdate() {}
  void _remove();
  bool isShown() const { return gameObject().activeInHierarchy(); }
  /// The scroll area's rectangle (grown for tall screens).
  engine::RectTransform* scrollRect() const;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override { _remove(); }
};
