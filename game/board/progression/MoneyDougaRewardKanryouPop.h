#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Text;
}

/// The money a video paid, copied from the offer popup's texts (the amount offered is the amount
/// paid). Bit 1 OK. It opens over the offer, which stays open.
class MoneyDougaRewardKanryouPop : public BoardPop {
  ENGINE_COMPONENT(MoneyDougaRewardKanryouPop)

 public:
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;

  void init() override;
  void remapRefs(const engine::CloneMap& map) override;
};
