#pragma once

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of a station just built: its name, the income it earns at level 1 and rank 1
/// under the current multiplier, and the share button.
class StationKaihouKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(StationKaihouKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> specWaku;
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Text> stationNameText;
  engine::Ref<engine::Text> kaihouKanryouText;
  engine::Ref<engine::Text> specText1, specText2, specText3;
  /// The argument of the last open (the share popup reads it).
  int32_t stationNo = 0;

  void open(int32_t stationNoTemp);
  /// Fills, lays out and starts the reveal; called by open only.
  void init();

  void remapRefs(const engine::CloneMap& map) override;
};
