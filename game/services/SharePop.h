#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Capture.h"
#include "engine/tween/Tween.h"

namespace engine {
class Bitmap;
struct Sprite;
}  // namespace engine

/// The share popup: a card (an artwork per occasion, some with an icon in its centre) or a photo of
/// the board, with the fixed three-line share text, a share button and a way back. A passive view:
/// click callbacks only set bits of onButtonFlg (1 background, 2 return, 4 share), which the owning
/// scene reads and clears (pollButtons does it the way every owner does). share() captures the card
/// (or takes the photo) and hands it as "myImage.png" with the text to the share sheet (Pro::Share).
///
/// Every scene that offers sharing holds one, built by buildSharePop under its popup layer. The
/// owner's links are set at its setup: rectangleBehind answers whether the presentation behind the
/// popup is still shown (close then starts the 600 x 500 slot again); photoControls is the photo
/// mode's overlay, hidden while the photo is taken.
class SharePop : public engine::Component {
  ENGINE_COMPONENT(SharePop)

 public:
  engine::Ref<engine::GameObject> waku;
  engine::Ref<engine::GameObject> frameSquare;
  engine::Ref<engine::GameObject> frameLong;
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<engine::GameObject> shareButton;
  engine::Ref<engine::GameObject> shareImage1;
  engine::Ref<engine::GameObject> shareImageCenter;
  engine::Ref<engine::GameObject> shareImage2;
  engine::Ref<engine::GameObject> shareRecordFrameImage;
  engine::Ref<engine::GameObject> shareRecordFrameImageCenter;
  engine::Ref<engine::GameObject> shareText;
  std::int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  bool isRecording = false;
  /// The current photo as a picture (640 x 1120), replaced by each new photo.
  std::shared_ptr<engine::Sprite> texture_sprite;
  /// Photo: the screen capture, its part with the stage's proportions, the 640 x 1120 result.
  std::shared_ptr<engine::Bitmap> screenShot1_1, screenShot1_2, screenShot1_3;
  /// Card share: the screen capture and the cropped card.
  std::shared_ptr<engine::Bitmap> screenShot2_1, screenShot2_2;
  engine::SequenceHandle thisSequence;

  std::function<bool()> rectangleBehind;
  engine::Ref<engine::GameObject> photoControls;

  /// The three lines of the share text.
  static std::string APP_NAME_HOSHI();
  static std::string SHARE_MSG();
  static std::string HASH();
  /// The text every opening shows and the share passes: the three lines joined by line feeds.
  static std::string shareMessage();
  /// The file the share writes in the data directory.
  static constexpr const char* SHARE_FILE_NAME = "myImage.png";

  /// Card openings, each for the occasion it is named after.
  void open_titleScene();
  void open_menuPop();
  void open_stationKaihouKanryouEnsyutsu(std::int32_t stationNo);
  void open_animalGetKanryouEnsyutsu(std::int32_t animalNo);
  /// The part's card; its icon follows the part's level (1 to 3) in the player state.
  void open_partsKanseiKanryouEnsyutsu(std::int32_t trainPartsNo);
  void open_penguinGetResultEnsyutsu();
  void open_endingEnsyutsu();
  /// The photo: the board captured in the frame after this call (photo controls hidden, the popup
  /// invisible), clipped to the stage's proportions and scaled to 640 x 1120; then the popup opens.
  void open_cameraUI();

  /// Buttons off, record frame hidden, the standard closing; the rectangle slot starts again when
  /// the presentation behind is still shown.
  void close();
  /// Shares the photo, or captures the card and shares that; a card share during a capture only
  /// shows the record frame.
  void share();
  void buttonSetMouseEnable(bool enable);
  /// Stops the running open or close animation.
  void _remove();
  /// The owner's reading of the bits, once a frame while the popup is shown: background or return
  /// close it, share shares; each with the confirm sound; the bits are cleared.
  void pollButtons();

  /// The photo's part of a capture of w x h pixels with the stage's 640 : 1120 proportions.
  static engine::PixelBlock clipRect(int w, int h);
  /// The block of a capture of a x b pixels that shows a stage rectangle at p (from the screen's
  /// centre, y up) of size s, clamped inside the capture.
  static engine::PixelBlock cardCrop(int a, int b, glm::vec2 p, glm::vec2 s);
  /// The icon of a part at a level (1 to 3).
  static std::string partsIconName(std::int32_t trainPartsNo, std::int32_t level);

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  void init();
  void openCard(bool highAtlas, const std::string& picture, const std::string& icon, glm::vec2 iconAt);
  void stopRectangle();
  engine::Routine photoRoutine();
  engine::Routine cardRoutine();
};

/// Builds a hidden share popup filling the popup layer, its art from the "services" atlas.
SharePop* buildSharePop(engine::GameObject* popLayer);
