/*
 * Builds the three slot screens, namely the reel game, the offer before it and the ticket result,
 * and returns each one hidden. The game's reels are laid out from the STOP_POSITIONS and
 * STOP_ITEMS tables that SlotEnsyutsu also uses to pick the win, so the picture in the window and
 * the ticket won agree. The two popups share popRoot for backdrop and frame, and button ties a
 * control to the bit its popup receives.
 */
#include <string>

#include "board/events/SlotEnsyutsu.h"
#include "board/events/SlotKakuninPop.h"
#include "board/events/SlotTicketGetPop.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// A missing atlas yields null, which the callers pass on as the sprite.
const Sprite* art(const std::string& name) {
  SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

Image* picture(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, const std::string& sprite) {
  Image* i = ui::image(parent, name, Color(1, 1, 1), pos, size, art(sprite));
  i->setRaycastTarget(false);
  return i;
}

// Outlined by default; the popups pass false and use dark ink on their frame instead.
Text* label(GameObject* parent, const std::string& name, const std::string& s, float size, glm::vec2 pos,
            glm::vec2 box, Color color = Color(1, 1, 1), bool outline = true) {
  Text* t = ui::text(parent, name, s, size, color, pos, box);
  t->setRaycastTarget(false);
  t->setBold(true);
  if (outline) t->setOutline(Color::rgb255(40, 20, 70), 3);
  return t;
}

// The bit identifies the button within its popup, so two buttons of one popup need different bits.
GameObject* button(BoardPop& pop, GameObject* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                   glm::vec2 size, const std::string& sprite, int32_t bit) {
  Button* b = ui::button(parent, name, Color(1, 1, 1), pos, size, art(sprite));
  // The label turns its own raycasts off, so the text does not catch the press instead of the
  // button beneath it.
  label(&b->gameObject(), "label", text, 30, {0, 2}, size, Color(1, 1, 1), false);
  pop.addButton(&b->gameObject(), bit);
  return &b->gameObject();
}

// A reel: a window that clips its strip; on the strip, the ticket shown at stop position i lies at
// -position, with copies one strip length above and below for the wrap.
GameObject* reel(GameObject* body, const std::string& name, float x,
                 const std::array<int32_t, 6>& items, float start) {
  // The window stays put and masks; the strip inside is what SlotEnsyutsu moves, so the strip is
  // what gets returned.
  GameObject* window = ui::node(body, name + "Window", {x, 70}, {190, 230});
  window->addComponent<RectMask>();
  // start should be one of the stop positions, so that a ticket sits at the window's origin: at
  // strip y 159 the symbol at -159 adds up to 0.
  GameObject* strip = ui::node(window, name, {0, start}, {190, 190});
  for (std::size_t i = 0; i < SlotEnsyutsu::STOP_POSITIONS.size(); ++i) {
    // Table entries count from 0 and the ticket sprites from 1, the same shift by which
    // slotItemNos holds ticket 1 at entry 0.
    const std::string ticket = "チケット" + std::to_string(items[i] + 1) + "_a";
    // Just after a wrap the strip can stand at 431, so the window looks at local y -431. That lies
    // between the symbol at -320 and the lower copy at 485 - 966 = -481, which would be a gap
    // without the copies.
    for (float copy : {-SlotEnsyutsu::STRIP_LENGTH, 0.0f, SlotEnsyutsu::STRIP_LENGTH})
      picture(strip, "symbol" + std::to_string(i), {0, -SlotEnsyutsu::STOP_POSITIONS[i] + copy}, {150, 150}, ticket);
  }
  return strip;
}

// A standard popup's root: a dimming backdrop and the frame.
template <class T>
T* popRoot(GameScene& scene, GameObject* layer, const std::string& name, GameObject*& waku, Image*& dim) {
  GameObject* root = ui::fill(layer, name);
  root->addComponent<CanvasGroup>();
  auto* p = root->addComponent<T>();
  p->gameScene = Ref<GameScene>(&scene);
  // Made without picture, so its raycasts are not switched off and it can serve as a button.
  dim = ui::image(root, "bg", Color(0, 0.04f, 0.1f, 0.6f), {0, 0}, {4000, 4000});
  waku = &ui::image(root, "waku", Color(1, 1, 1), {0, 30}, {540, 520}, art("動画失敗ポップ_枠"))->gameObject();
  p->waku = Ref<GameObject>(waku);
  return p;
}

}  // namespace

SlotEnsyutsu* buildSlotEnsyutsu(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "slotEnsyutsu");
  root->addComponent<CanvasGroup>();
  auto* s = root->addComponent<SlotEnsyutsu>();
  s->gameScene = Ref<GameScene>(&scene);
  s->setFullScreen(true);
  prizeBackdrop(root);
  label(root, "title", "スロット", 64, {0, 420}, {600, 100}, Color::rgb255(255, 230, 90));
  Image* body = picture(root, "body", {0, 20}, {560, 620}, "スロット_本体");
  GameObject* b = &body->gameObject();
  // Both starts are stop positions: 320 is index 0, showing ticket 2 on the left, and -2 is index
  // 2, showing ticket 4 on the right.
  s->mawaruL = Ref<GameObject>(reel(b, "mawaruL", -120, SlotEnsyutsu::STOP_ITEMS_L, 320));
  s->mawaruR = Ref<GameObject>(reel(b, "mawaruR", 120, SlotEnsyutsu::STOP_ITEMS_R, -2));
  // The bits must match the sides, 1 for left and 2 for right. The x values repeat those of the
  // reels, so each button stands under its own reel.
  for (auto [ref, name, x, bit] : {std::tuple{&s->stopButtonL, "stopButtonL", -120.0f, 1},
                                   std::tuple{&s->stopButtonR, "stopButtonR", 120.0f, 2}}) {
    // Starts with the sprite that stopButton uses for the off state. The position is relative to
    // the body, not to the root.
    Button* stop = ui::button(b, name, Color(1, 1, 1), {x, -190}, {180, 110}, art("スロット_ボタンb"));
    label(&stop->gameObject(), "label", "ストップ", 32, {0, 4}, {180, 110}, Color(1, 1, 1));
    s->addButton(&stop->gameObject(), bit);
    *ref = Ref<Image>(stop->gameObject().getComponent<Image>());
  }
  for (auto [ref, name, x] : {std::tuple{&s->penguinL, "penguinL", -250.0f}, std::tuple{&s->penguinR, "penguinR", 250.0f}}) {
    Image* p = picture(root, name, {x, -390}, {150, 180}, "スロット_ペンギン");
    // With the pivot at the bottom centre, penguinUpdate's tilt swings the figure about its feet
    // rather than its middle.
    p->gameObject().rectTransform()->setPivot({0.5f, 0});
    // A negative x scale mirrors the right penguin, so one sprite serves both sides.
    if (x > 0) p->transform().setLocalScale({-1, 1, 1});
    *ref = Ref<Image>(p);
  }
  label(root, "setsumei", "ボタンをおしてリールをとめよう！", 30, {0, -330}, {600, 60});
  // The left icon is pushed first because resultScene pairs slotItemImages with getItemNos by
  // index, and index 0 there is the left reel.
  buildPrizeSpotlight(*s, root, "チケットゲット！", {-390, -800}, [s](GameObject* stage) {
    for (float x : {-120.0f, 120.0f})
      s->slotItemImages.push_back(Ref<Image>(
          picture(stage, x < 0 ? "slotItemImageL" : "slotItemImageR", {x, 40}, {128, 128}, "チケット1_a")));
  });
  root->setActive(false);
  return s;
}

SlotKakuninPop* buildSlotKakuninPop(GameScene& scene, GameObject* layer) {
  GameObject* waku = nullptr;
  Image* dim = nullptr;
  auto* p = popRoot<SlotKakuninPop>(scene, layer, "slotKakuninPop", waku, dim);
  const Color ink = Color::rgb255(70, 40, 30);
  label(waku, "title", "スロットでチケットゲット", 34, {0, 200}, {500, 70}, ink, false);
  picture(waku, "icon", {0, 70}, {150, 150}, "サイコロ_スロットボタン");
  Text* message = label(waku, "message", "動画を見るとスロットができるよ！\nサイコロチケットを2まいもらえるよ。", 25,
                        {0, -60}, {480, 90}, ink, false);
  message->setBold(false);
  p->bg = Ref<GameObject>(&dim->gameObject());
  // The backdrop is registered as a button too, with its own bit beside 2 and 4 of the real
  // buttons.
  p->addButton(&dim->gameObject(), 1);
  p->rewardButton = Ref<GameObject>(button(*p, waku, "rewardButton", "動画を見る", {-125, -190}, {240, 84},
                                           "スロット_動画ボタン", 2));
  p->returnButton = Ref<GameObject>(button(*p, waku, "returnButton", "もどる", {125, -190}, {240, 84},
                                           "動画失敗ポップ_もどるボタン", 4));
  p->gameObject().setActive(false);
  return p;
}

SlotTicketGetPop* buildSlotTicketGetPop(GameScene& scene, GameObject* layer) {
  GameObject* waku = nullptr;
  Image* dim = nullptr;
  auto* p = popRoot<SlotTicketGetPop>(scene, layer, "slotTicketGetPop", waku, dim);
  const Color ink = Color::rgb255(70, 40, 30);
  label(waku, "title", "チケットゲット！", 38, {0, 200}, {500, 70}, ink, false);
  // Image and name are pushed together, so an index means the same side in both lists and in
  // itemNos.
  for (float x : {-125.0f, 125.0f}) {
    const std::string side = x < 0 ? "L" : "R";
    p->ticketImages.push_back(Ref<Image>(picture(waku, "ticketImage" + side, {x, 50}, {150, 150}, "チケット1_a")));
    p->ticketNames.push_back(Ref<Text>(label(waku, "ticketName" + side, "", 24, {x, -60}, {230, 60}, ink, false)));
  }
  // OK is the one control registered here; unlike in the offer, the backdrop gets no bit.
  p->okButton = Ref<GameObject>(button(*p, waku, "okButton", "OK", {0, -190}, {240, 84}, "スロット_動画ボタン", 1));
  p->gameObject().setActive(false);
  return p;
}
