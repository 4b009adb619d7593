#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
}

/// The board's settings and links menu, opened by the header's menu button: music and sound
/// toggles, the how-to-play popup, three graphics qualities, the friend page, the review page and
/// the share popup. Bits: 1 `bg`, 2 music, 4 sound, 8 help, 0x10 / 0x20 / 0x40 high / normal / low
/// quality, 0x80 friend page, 0x100 review page, 0x200 share, 0x400 `okButton`.
class MenuPop : public BoardPop {
  ENGINE_COMPONENT(MenuPop)

 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> bgmButton;
  engine::Ref<engine::Image> seButton;
  engine::Ref<engine::Image> helpButton;
  engine::Ref<engine::Image> gashitsuHighButton;
  engine::Ref<engine::Image> gashitsuNormalButton;
  engine::Ref<engine::Image> gashitsuLowButton;
  engine::Ref<engine::Image> lineButton;
  engine::Ref<engine::Image> reviewButton;
  engine::Ref<engine::Image> shareButton;
  engine::Ref<engine::Image> okButton;

  /// Shows the popup with its buttons on and their sprites up to date.
  void init() override;
  /// The toggle sprites from the mute flags and the quality sprites from the selected quality.
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};
