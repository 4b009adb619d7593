#pragma once

#include <cstdint>

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

class SyaryoukichiScene;

/// The presentation that closes both depot events: the part's new picture, what was done, the
/// effect and the income per second before and after, while two penguins slide in and the lamps
/// drop. Bits: 1 OK (back to the board), 2 share.
class PartsKanseiKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(PartsKanseiKanryouEnsyutsu)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::Image> partsWaku, partsImage, penguinImageR, penguinImageL;
  engine::Ref<engine::Text> partsNameText, skillText, partsKanseiKanryouText;
  engine::Ref<engine::Text> beforeMoneyText1, beforeMoneyText2, beforeMoneyText3;
  engine::Ref<engine::Text> afterMoneyText1, afterMoneyText2, afterMoneyText3;
  int32_t trainPartsNo = 0;
  /// 0 after a maintenance, 1 after a colour variant.
  int32_t kanseiKyoukaFlg = 0;

  void open(int32_t trainPartsNoTemp, int32_t kanseiKyoukaFlgTemp);
  void init();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onDestroy() override { _remove(); }

 private:
  engine::SequenceHandle penguinSequence_;
};
