#pragma once

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of a station just extended: its name and its income at its level before and
/// after the new rank, under the current multiplier.
class StationZouchikuKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(StationZouchikuKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> specWaku;
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Text> stationNameText;
  engine::Ref<engine::Text> zouchikuKanryouText;
  engine::Ref<engine::Text> specBeforeText1, specBeforeText2, specBeforeText3;
  engine::Ref<engine::Text> specAfterText1, specAfterText2, specAfterText3;
  int32_t stationNo = 0;

  /// The station's level and rank are already raised.
  void open(int32_t stationNoTemp);
  void init();

  void remapRefs(const engine::CloneMap& map) override;
};
