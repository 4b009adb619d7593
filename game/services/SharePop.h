#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// The share popup (stand-in until the sharing service exists): a framed picture with the share
/// text, a share button and a way back. Click callbacks only set bits of onButtonFlg (1 background,
/// 2 return, 4 share), which the scene that opened it reads and clears. share() records the share
/// in the log instead of opening a share sheet.
class SharePop : public engine::Component {
  ENGINE_COMPONENT(SharePop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<engine::GameObject> shareButton;
  engine::Ref<engine::GameObject> waku;
  /// The picture and the text shown in the frame.
  engine::Ref<engine::GameObject> picture;
  engine::Ref<engine::GameObject> shareText;
  std::int32_t onButtonFlg = 0;
  engine::SequenceHandle thisSequence;

  /// The title's form: the square frame with the picture "シェア_5" and the share text.
  void open_titleScene();
  /// Disables the buttons, plays the standard closing and hides the popup.
  void close();
  /// Shares the text with the prepared picture.
  void share();
  /// Stops the running open or close animation.
  void _remove();

  /// The game's share text: the title, the app link on the promotion host and a hashtag.
  static std::string shareMessage();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  void buttonSetMouseEnable(bool b);
  std::string pictureName_;
};
