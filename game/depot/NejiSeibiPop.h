#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The maintenance choice, opened when the bottle holds 500 screws: the next up to three
/// unmaintained parts as cards. A card's button sets bit 1 and onButtonNo (1..3). It has no close
/// button; the scene closes it when a part is maintained.
class NejiSeibiPop : public BoardPop {
  ENGINE_COMPONENT(NejiSeibiPop)

 public:
  engine::Ref<engine::Image> partsWaku, gokou, penguinImageL, penguinImageR;
  std::vector<engine::Ref<engine::Image>> partsImages, partsImageWakus, okButtons;
  std::vector<engine::Ref<engine::Image>> lines;
  std::vector<engine::Ref<engine::Text>> partsNameTexts;
  int32_t onButtonNo = 0;
  /// The part on each card, 0 for none.
  std::array<int32_t, 3> newTrainPartsNo{0, 0, 0};
  engine::SequenceHandle penguinImageSequence;

  /// Picks the parts and lays out the cards for their count.
  void init() override;
  void buttonSetMouseEnable(bool enable) override;
  /// The number of cards of the last init (0 to 3).
  int32_t cardCount() const;
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { _remove(); }
};
