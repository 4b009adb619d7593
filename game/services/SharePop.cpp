/*
 * Shows the share popup with a card or a photo and produces the picture that is shared. The card
 * openings go through openCard, while open_cameraUI starts photoRoutine, which captures the screen
 * first and opens the popup afterwards. share looks at what is shown: it passes on the finished
 * photo, or starts cardRoutine to capture the card and crop it. isRecording keeps the two capture
 * routines from overlapping, so each of their exits must clear it. Clicks only set bits, which
 * pollButtons turns into close or share.
 */
#include "services/SharePop.h"

#include <algorithm>

#include "app/MainEngine.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/UniWebAd.h"

using engine::GameObject;
using engine::Image;

namespace {

Image* imageOf(const engine::Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->getComponent<Image>() : nullptr;
}

void setShown(const engine::Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

// Reads the object's own active flag, not that of its parents; a missing object counts as not
// shown.
bool shown(const engine::Ref<GameObject>& object) {
  const GameObject* o = object.get();
  return o && o->activeSelf();
}

}  // namespace

void SharePop::remapRefs(const engine::CloneMap& map) {
  for (auto* ref : {&waku, &frameSquare, &frameLong, &bg, &returnButton, &shareButton, &shareImage1,
                    &shareImageCenter, &shareImage2, &shareRecordFrameImage, &shareRecordFrameImageCenter,
                    &shareText, &photoControls})
    map.remap(*ref);
}

void SharePop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const std::pair<GameObject*, int> buttons[] = {{bg.get(), 1}, {returnButton.get(), 2}, {shareButton.get(), 4}};
  for (const auto& [button, bit] : buttons) {
    if (!button) continue;
    cm->addEventListener(button, [this, bit = bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(button, 1);
  }
  // The stored state is applied again here because init may have run before this start.
  cm->SetMouseEnable(bg.get(), buttonEnable);
  cm->SetMouseEnable(returnButton.get(), buttonEnable);
  cm->SetMouseEnable(shareButton.get(), buttonEnable);
}

std::string SharePop::APP_NAME_HOSHI() {
  return std::string("★") + MainEngine::appName + "★";
}

std::string SharePop::SHARE_MSG() {
  return "アプリ→http://" + MainEngine::domain + "/" + MainEngine::push_app_id();
}

std::string SharePop::HASH() {
  return std::string("#") + MainEngine::appName + " #Quillmont";
}

std::string SharePop::shareMessage() {
  return APP_NAME_HOSHI() + "\n" + SHARE_MSG() + "\n" + HASH();
}

// Level 3 and above take the C icon, level 2 the B icon and everything lower the plain one. Part 7
// at level 2 gives "パーツBのアイコン7a".
std::string SharePop::partsIconName(std::int32_t trainPartsNo, std::int32_t level) {
  const char* base = level >= 3 ? "パーツCのアイコン" : level == 2 ? "パーツBのアイコン" : "パーツのアイコン";
  return base + std::to_string(trainPartsNo) + "a";
}

// Compares the proportions by cross-multiplying in 64 bits, which avoids rounding and overflow,
// then cuts the longer side evenly at both ends. For 1080 x 2400 the height becomes 1080 * 1120 /
// 640 = 1890, starting at (2400 - 1890) / 2 = 255. For 1536 x 2048 the width becomes 1170,
// starting at 183.
engine::PixelBlock SharePop::clipRect(int w, int h) {
  const long long tall = static_cast<long long>(h) * 640, wide = static_cast<long long>(w) * 1120;
  if (tall == wide) return {0, 0, w, h};
  if (tall > wide) {
    const int clipH = static_cast<int>(static_cast<long long>(w) * 1120 / 640);
    return {0, (h - clipH) / 2, w, clipH};
  }
  const int clipW = static_cast<int>(static_cast<long long>(h) * 640 / 1120);
  return {(w - clipW) / 2, 0, clipW, h};
}

engine::PixelBlock SharePop::cardCrop(int a, int b, glm::vec2 p, glm::vec2 s) {
  // Pixels per stage unit: the stage fills the width of a tall screen and the height of a wide
  // one; the position scales as the size does.
  const bool tall = static_cast<long long>(b) * 640 > static_cast<long long>(a) * 1120;
  // A 1280 x 2400 capture is tall, so k = 1280 / 640 = 2. A rectangle at (0, 100) of size 500 x
  // 600 then becomes 1000 x 1200 pixels, with x = 0 + 140 and y = 200 + 600 = 800.
  const double k = tall ? a / 640.0 : b / 1120.0;
  // The size is clamped before the position, so a - w and b - h cannot be negative; std::clamp
  // needs a lower bound no greater than the upper one.
  const int w = std::clamp(static_cast<int>(s.x * k), 0, a), h = std::clamp(static_cast<int>(s.y * k), 0, b);
  const int x = static_cast<int>(p.x * k) + (a - w) / 2, y = static_cast<int>(p.y * k) + (b - h) / 2;
  return {std::clamp(x, 0, a - w), std::clamp(y, 0, b - h), w, h};
}

void SharePop::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto* button : {&bg, &returnButton, &shareButton})
    cm->SetMouseEnable(button->get(), enable);
}

void SharePop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  // An earlier card share leaves the record frame showing, so each opening hides it again.
  setShown(shareRecordFrameImage, false);
  setShown(shareRecordFrameImageCenter, false);
}

// The picture comes from the atlas chosen by highAtlas, the icon always from the high one. A
// picture that is not found leaves the card's former sprite in place, whereas an icon that is not
// found sets a null sprite. An empty icon name hides the centre image.
void SharePop::openCard(bool highAtlas, const std::string& picture, const std::string& icon, glm::vec2 iconAt) {
  init();
  setShown(frameSquare, true);
  setShown(frameLong, false);
  setShown(shareImage1, true);
  engine::SpriteAtlas* atlas = highAtlas ? Pro::spriteAtlasResources_high() : Pro::spriteAtlasResources_mainFooter();
  if (Image* card = imageOf(shareImage1))
    if (const engine::Sprite* s = atlas ? atlas->find(picture) : nullptr) card->setSprite(s);
  setShown(shareImageCenter, !icon.empty());
  if (!icon.empty())
    if (Image* center = imageOf(shareImageCenter)) {
      engine::SpriteAtlas* high = Pro::spriteAtlasResources_high();
      center->setSprite(high ? high->find(icon) : nullptr);
      center->gameObject().rectTransform()->setAnchoredPosition(iconAt);
    }
  if (auto* text = shareText ? shareText->getComponent<engine::Text>() : nullptr) text->setText(shareMessage());
  if (waku) PopAnimation::open(gameObject(), *waku, thisSequence);
}

void SharePop::stopRectangle() {
  MainEngine* main = MainEngine::InstanceIfAny();
  if (UniWebAd* slot = main ? main->ad600x500 : nullptr) slot->_stop();
}

void SharePop::open_titleScene() {
  openCard(false, "シェア_5", "", {});
}

void SharePop::open_menuPop() {
  openCard(false, "シェア_5", "", {});
}

void SharePop::open_stationKaihouKanryouEnsyutsu(std::int32_t stationNo) {
  openCard(true, "シェア_3", "各駅のアイコン" + std::to_string(stationNo) + "a", {0, 38});
  stopRectangle();
}

void SharePop::open_animalGetKanryouEnsyutsu(std::int32_t animalNo) {
  openCard(true, "シェア_4", "海底の仲間_" + std::to_string(animalNo) + "a", {8, 14});
  stopRectangle();
}

void SharePop::open_partsKanseiKanryouEnsyutsu(std::int32_t trainPartsNo) {
  const StatusManager* st = StatusManager::Instance();
  const auto index = static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + trainPartsNo);
  // An index past the end of the item list falls back to level 1, the plain icon.
  const std::int32_t level = index < st->items.size() ? st->items[index] : 1;
  openCard(true, "シェア_2", partsIconName(trainPartsNo, level), {0, 0});
  stopRectangle();
}

void SharePop::open_penguinGetResultEnsyutsu() {
  openCard(true, "シェア_1", "", {});
  stopRectangle();
}

void SharePop::open_endingEnsyutsu() {
  openCard(true, "シェア_6", "", {});
  stopRectangle();
}

void SharePop::open_cameraUI() {
  // A second photo request during a capture is ignored, before anything in the popup has changed.
  if (isRecording) return;
  init();
  setShown(frameSquare, false);
  setShown(frameLong, true);
  if (GameObject* photo = shareImage2.get()) {
    photo->transform().setLocalScale(glm::vec3(1, 1, 1));
    photo->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  }
  if (auto* text = shareText ? shareText->getComponent<engine::Text>() : nullptr) text->setText(shareMessage());
  // Invisible while the photo is taken.
  if (auto* group = gameObject().getComponent<engine::CanvasGroup>()) group->setAlpha(0);
  // PopAnimation::open, called once the photo is ready, brings the panel back.
  if (waku) waku->transform().setLocalScale(0.0f);
  startRoutine(photoRoutine());
}

engine::Routine SharePop::photoRoutine() {
  isRecording = true;
  co_await engine::WaitEndOfFrame{};
  setShown(photoControls, false);
  // Only the photo's rows are read back: the rest of a taller screen is not in the picture.
  const engine::ScreenSize& screen = world().screen();
  const engine::PixelBlock clip = clipRect(screen.width, screen.height);
  auto capture = std::make_shared<engine::Bitmap>(engine::Capture::screen(world(), clip));
  if (capture->width() <= 0) {
    engine::Log::warning("写真を撮れませんでした（描画先がありません）");
    // The failure path undoes the opening: a flag left set would block later photos and card
    // captures, and the popup, still invisible, would stay active with its buttons enabled.
    isRecording = false;
    setShown(photoControls, true);
    buttonSetMouseEnable(false);
    gameObject().setActive(false);
    co_return;
  }
  // The capture was already limited to the clip, so the first two fields share one bitmap and only
  // the third is a new one, scaled to 640 x 1120.
  screenShot1_1 = capture;
  screenShot1_2 = capture;
  screenShot1_3 = std::make_shared<engine::Bitmap>(engine::Capture::scaled(*screenShot1_2, 640, 1120));
  // The new picture is shown before the old one goes.
  std::shared_ptr<engine::Sprite> previous = std::move(texture_sprite);
  // The image receives only a raw pointer, so texture_sprite has to own the sprite for as long as
  // it is shown.
  texture_sprite = engine::Capture::sprite(screenShot1_3, {640, 1120});
  if (Image* photo = imageOf(shareImage2)) photo->setSprite(texture_sprite.get());
  previous.reset();
  isRecording = false;
  setShown(photoControls, true);
  if (waku) PopAnimation::open(gameObject(), *waku, thisSequence);
  stopRectangle();
}

void SharePop::share() {
  // Both the square frame and the card image must be on; otherwise the popup is taken to hold a
  // photo.
  const bool card = shown(frameSquare) && shown(shareImage1);
  if (!card) {
    // The photo has no record frame: it is shared as it is shown.
    if (!screenShot1_3 || isRecording) return;
    Pro::Instance()->Share(shareMessage(), screenShot1_3, SHARE_FILE_NAME);
    return;
  }
  // The record frame is filled and shown before the routine starts, so that it is part of the
  // frame captured at the next end of frame.
  setShown(shareRecordFrameImage, true);
  const bool withIcon = shown(shareImageCenter);
  setShown(shareRecordFrameImageCenter, withIcon);
  if (Image* record = imageOf(shareRecordFrameImage))
    if (Image* cardImage = imageOf(shareImage1)) record->setSprite(cardImage->sprite());
  if (Image* recordIcon = imageOf(shareRecordFrameImageCenter))
    if (Image* icon = imageOf(shareImageCenter)) {
      recordIcon->setSprite(icon->sprite());
      // The icon's offset differs by occasion, for example (0, 38) for a station and (8, 14) for
      // an animal, so it is copied with the sprite.
      recordIcon->gameObject().rectTransform()->setAnchoredPosition(icon->gameObject().rectTransform()->anchoredPosition());
    }
  if (!isRecording) startRoutine(cardRoutine());
}

engine::Routine SharePop::cardRoutine() {
  isRecording = true;
  co_await engine::WaitEndOfFrame{};
  // Takes the whole screen, unlike the photo, because cardCrop works out the block from the full
  // width and height.
  auto capture = std::make_shared<engine::Bitmap>(engine::Capture::screen(world()));
  engine::RectTransform* frame = shareRecordFrameImage ? shareRecordFrameImage->rectTransform() : nullptr;
  if (capture->width() <= 0 || !frame) {
    engine::Log::warning("シェアする画像を撮れませんでした（描画先がありません）");
    // The popup stays open after a failed capture, and with the flag cleared another press on
    // share can try again.
    isRecording = false;
    co_return;
  }
  screenShot2_1 = capture;
  const engine::PixelBlock crop =
      cardCrop(capture->width(), capture->height(), frame->anchoredPosition(), frame->sizeDelta());
  screenShot2_2 = std::make_shared<engine::Bitmap>(engine::Capture::copyBlock(*capture, crop));
  Pro::Instance()->Share(shareMessage(), screenShot2_2, SHARE_FILE_NAME);
  isRecording = false;
}

void SharePop::close() {
  // Buttons go off first, so a tap during the closing animation does not ask for another action.
  buttonSetMouseEnable(false);
  setShown(shareRecordFrameImage, false);
  setShown(shareRecordFrameImageCenter, false);
  if (waku)
    PopAnimation::close(gameObject(), *waku, thisSequence);
  else
    gameObject().setActive(false);
  // An owner may leave rectangleBehind unset, and calling an empty std::function throws, hence the
  // test before the call.
  if (rectangleBehind && rectangleBehind()) {
    MainEngine* main = MainEngine::InstanceIfAny();
    if (UniWebAd* slot = main ? main->ad600x500 : nullptr) slot->_start(nullptr);
  }
}

void SharePop::pollButtons() {
  if (!gameObject().activeInHierarchy()) return;
  const std::int32_t bits = onButtonFlg;
  // Cleared before acting, so each press is handled once.
  onButtonFlg = 0;
  // 3 covers the background (1) and return (2) bits. Closing wins over sharing: with bits 1 and 4
  // both set, the value 5 closes the popup and the share press is dropped.
  if (bits & 3) {
    SoundManager::Instance()->playSE("ボタン決定音_プニッ");
    close();
  } else if (bits & 4) {
    SoundManager::Instance()->playSE("ボタン決定音_プニッ");
    share();
  }
}

void SharePop::_remove() {
  // One kill is enough, since opening and closing keep their sequence in the same handle.
  PopAnimation::kill(thisSequence);
}
