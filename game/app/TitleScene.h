#pragma once

#include <cstdint>
#include <vector>

#include "app/SceneBase.h"
#include "engine/tween/Tween.h"

class GashitsuSettingPop;
class LinePop;
class LoadingCoverImage;
class SaveNoticePop;
class SharePop;

/// The title scene: the logo bobbing over the seabed, bubbles, a blinking start prompt and three
/// buttons. A tap starts the board scene; on a first run it opens the graphics-quality popup,
/// whose OK starts it. Click callbacks only set bits of onButtonFlg (1 start, 2 privacy page,
/// 4 messaging app, 8 share); the frame loop reads and clears them and those of the popups.
class TitleScene : public SceneBase {
  ENGINE_COMPONENT(TitleScene)

 public:
  engine::Ref<engine::GameObject> titleUI;
  engine::Ref<engine::GameObject> titleUI_bg;
  engine::Ref<engine::GameObject> privacyPolicyButton;
  engine::Ref<engine::GameObject> lineButton;
  engine::Ref<engine::GameObject> shareButton;
  engine::Ref<engine::GameObject> logo;
  /// The start prompt; it carries an opacity group.
  engine::Ref<engine::GameObject> startImage;
  std::vector<engine::Ref<engine::GameObject>> bubbles;
  engine::Ref<LoadingCoverImage> loadingCoverImage;
  /// The push-registration component the promotion waits for; none on this platform.
  engine::Ref<engine::Component> tavo;
  engine::Ref<LinePop> linePop;
  engine::Ref<SharePop> sharePop;
  engine::Ref<GashitsuSettingPop> gashitsuSettingPop;
  /// Tells once a run that the save was set aside as damaged or cannot be written.
  engine::Ref<SaveNoticePop> saveNoticePop;
  bool _startFlg = false;
  std::int32_t onButtonFlg = 0;
  engine::SequenceHandle logoSequence;
  engine::SequenceHandle startImageSequence;
  std::vector<engine::SequenceHandle> bubbleSequencesX;
  std::vector<engine::SequenceHandle> bubbleSequencesY;

  /// Where the bubbles start (anchored position in their parent).
  static constexpr float BUBBLE_X = -169;
  static constexpr float BUBBLE_Y = 77;
  /// The privacy-policy page on the game's web host (setting "web_domain").
  static constexpr const char* PRIVACY_POLICY_PATH = "/app_p/privacy.html";

  /// Mute from the save, quality, music, buttons, the logo, prompt and bubble loops.
  void _start() override;
  /// Stops the popups' and the title's own animations, then every tween.
  void _remove() override;

  /// Click callbacks: each sets its bit.
  void onTitleUI_bg() { onButtonFlg |= 1; }
  void onPrivacyPolicyButton() { onButtonFlg |= 2; }
  void onLineButton() { onButtonFlg |= 4; }
  void onShareButton() { onButtonFlg |= 8; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  engine::Routine promotionRoutine();
  engine::Routine musicRoutine();
  void applySavedMute();
  /// The save store holds the key (false when the store is not open).
  bool saveHas(const char* key) const;
  /// A stored whole number (false when absent or not a number).
  bool savedInt(const char* key, int& value) const;
  void registerButtons();
  void startLogoAndPrompt();
  void startBubbles();
  void startBubble(std::size_t k);
  void ownButtons();
  void linePopButtons();
  void sharePopButtons();
  void gashitsuButtons();
  void saveNoticeButtons();
  void startGame();
};

/// Registers the scene "TitleScene" and the title's pictures in the footer atlas.
void registerTitleScene();
