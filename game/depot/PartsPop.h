#pragma once

#include <cstdint>
#include <vector>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The detail of one part, opened by tapping its model: pictures, name, description, effect and
/// the button towards the next variant. Bits: 1 background, 2 return, 4 the variant button.
class PartsPop : public BoardPop {
  ENGINE_COMPONENT(PartsPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::Image> returnButton, okButton, partsImage;
  /// Pictures A, B, C.
  std::vector<engine::Ref<engine::Image>> partsIcons;
  engine::Ref<engine::Text> partsNameText, setsumeiText, skillText, nejiPriceText;
  int32_t trainPartsNo = 0;

  void open(int32_t trainPartsNoTemp);
  void init() override;
  /// The variant button: hidden at level 3; disabled with fewer than 500 wallet screws.
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};

/// The pictures A, B, C of part n at level L: each variant not yet made shows the greyed base.
void setPartsIcons(const std::vector<engine::Ref<engine::Image>>& icons, int32_t n, int32_t level);
