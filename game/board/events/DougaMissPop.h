#pragma once

#include "board/events/BoardPop.h"

/// The video-failed popup: no rewarded video could be played. A passive view: a click on the
/// backdrop `bg` sets bit 1, on `returnButton` bit 2; the owning scene closes it.
class DougaMissPop : public BoardPop {
  ENGINE_COMPONENT(DougaMissPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> returnButton;

  void remapRefs(const engine::CloneMap& map) override;
};

/// Builds the hidden popup under the popup layer: the backdrop, the frame with its title, picture
/// and message, and the return button.
DougaMissPop* buildDougaMissPop(engine::GameObject* popLayer);
