#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The screw bottle popup: how full the bottle is and how many screws it still needs, the put
/// button (bit 2: a tap, or each repeat of a hold, first at 0.3 s then every 0.05 s of the wall
/// clock), the video-reward button (bit 4) and the return button (bit 1).
class NejiBinPop : public BoardPop {
  ENGINE_COMPONENT(NejiBinPop)

 public:
  /// Wall-clock ticks between repeats of a held put.
  static constexpr int64_t KEIZOKU_TIME2 = 500000;

  engine::Ref<engine::Image> returnButton, okButton, rewardButton;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> nejinokazuText, percentText, rewardNejiNumText;
  int32_t okButtonDownFlg = 0;
  int64_t downTime = 0;
  int64_t downKeizokuTime = 0;
  int32_t downKeizokuFlg = 0;
  glm::vec2 downXY{0};
  engine::SequenceHandle rewardButtonSequence;

  void init() override;
  /// Every figure and button from the game state.
  void buttonUpdate();
  void buttonSetMouseEnable(bool enable) override;
  void _remove();

  void onOKButtonDown(glm::vec2 pointer);
  void onOKButtonUp();
  void onOKButtonMove(glm::vec2 pointer);
  void onOKButtonOut() { okButtonDownFlg = 0; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  void rewardButtonHop();
};
