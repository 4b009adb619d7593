#pragma once

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of the thanksgiving festival's present, which it grants as it opens: coins,
/// hearts or screws as the roulette's. Its halo turns 4 degrees a frame while shown.
class KansyasaiKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(KansyasaiKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Image> gokou;
  engine::Ref<engine::Image> waku;
  engine::Ref<engine::Image> presentIcon;
  engine::Ref<engine::Text> presentGetKanryouText;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  int32_t itemNo = 0;

  /// Item 51, 52 or 53; any other grants and changes nothing.
  void open(int32_t itemNoTemp);
  void init();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  /// Per frame, whatever the frame's length.
  void onUpdate() override;
};
