#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The confirmation of a maintenance (level 0 to 1, paid by the full bottle): the part, its effect
/// and the income per second before and after. Bits: 1 background, 2 yes, 4 return. beforeSpec
/// stays after closing for the completion presentation.
class PartsSeibiPop : public BoardPop {
  ENGINE_COMPONENT(PartsSeibiPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::Image> yesButton, returnButton, partsImage;
  engine::Ref<engine::Text> partsNameText, koukaText;
  engine::Ref<engine::Text> beforeMoneyText1, beforeMoneyText2, beforeMoneyText3;
  engine::Ref<engine::Text> afterMoneyText1, afterMoneyText2, afterMoneyText3;
  int32_t partsNo = 0;
  /// The income per second when the popup was opened.
  double beforeSpec = 0;

  void open(int32_t partsNoTemp);
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  /// The question under the part's name.
  virtual const char* question() const { return "を\n整備しますか？"; }
};

/// The confirmation of a colour variant (level + 1, paid by 500 wallet screws); its price text too.
class PartsKyoukaPop : public PartsSeibiPop {
  ENGINE_COMPONENT(PartsKyoukaPop)

 public:
  engine::Ref<engine::Text> seibiPriceText;

  void init() override;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  const char* question() const override { return "を\n色違いパーツを作成しますか？"; }
};
