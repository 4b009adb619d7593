#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The content of one customise-list row: the part's number and name and its three variant
/// buttons (frame and icon), live up to the part's level, the fitted one framed. A tap on a button
/// (the board's tap rule) sets bit 1 and `onButtonNo` to the variant 1..3; the buttons pass their
/// events on, so a drag that starts on one still scrolls the list.
class PartsCustomChild : public engine::Component {
  ENGINE_COMPONENT(PartsCustomChild)

 public:
  using ImageRef = engine::Ref<engine::Image>;

  engine::Ref<engine::Text> partsNoText;
  engine::Ref<engine::Text> partsNameText;
  /// Variant buttons 1, 2, 3 (their frames) and the icons inside them.
  std::array<ImageRef, 3> partsCustomButtons;
  std::array<ImageRef, 3> partsCustomImages;
  /// The part shown, 1..20.
  int32_t index = 0;
  /// 1 a variant button was tapped; cleared by the board.
  int32_t onButtonFlg = 0;
  /// The tapped variant, 1..3.
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  int32_t partsCustomButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};

  /// Buttons enabled, number and name texts, then buttonUpdate.
  void partsCustomChildInit();
  void partsCustomChildInit(int32_t indexTemp) {
    index = indexTemp;
    partsCustomChildInit();
  }
  int32_t getIndex() const { return index; }
  void buttonSetMouseEnable(bool enable);
  /// Frames, icons and clicks of the three buttons by the part's level and fitted variant.
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
