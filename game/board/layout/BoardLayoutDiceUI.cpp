/*
 * Builds the dice screen's controls and the two ticket pops, the list and the question that
 * confirms a choice. Widgets are made by small helpers that look a sprite up by name and fall back
 * to a plain colour. Each builder adds the controlling component first, fills its references while
 * the widgets are made, switches the root off and then stores the component in the GameScene.
 * Since sprites are looked up during building, the atlas has to be loaded before the first button
 * is made.
 */
#include "board/layout/BoardLayout.h"

#include <string>

#include "board/events/TicketKakuninPop.h"
#include "board/events/TicketPop.h"
#include "board/hud/DiceUI.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

const Color kInk = Color::rgb255(250, 250, 246);
const Color kOutline = Color::rgb255(10, 30, 50);
// Centre of the firing button on the panel. The note above it and the two arrows are placed
// relative to this point, so the group moves together when it changes.
constexpr glm::vec2 kHassha{0, -400};

engine::Ref<GameObject> ref(GameObject* g) {
  return engine::Ref<GameObject>(g);
}

// Gives null while the atlas is not loaded. spriteButton relies on that to choose its fallback
// colour.
const engine::Sprite* sprite(const std::string& name) {
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

// A button drawn by its sprite (a plain panel of the fallback colour while the atlas is missing).
GameObject* spriteButton(GameObject* parent, const std::string& name, const std::string& spriteName,
                         Color fallback, glm::vec2 pos, glm::vec2 size) {
  // With a sprite the tint is white, so the picture keeps its own colours; the fallback colour is
  // used only without one.
  const engine::Sprite* s = sprite(spriteName);
  return &ui::button(parent, name, s ? Color(1, 1, 1) : fallback, pos, size, s)->gameObject();
}

GameObject* label(GameObject* parent, const std::string& name, const std::string& text, float size,
                  glm::vec2 pos, glm::vec2 box, Color color = kInk) {
  // Takes no taps, so a label lying on a button does not block it. The object is returned rather
  // than the Text, because DiceUI and TicketPop hold references to objects.
  engine::Text* t = ui::text(parent, name, text, size, color, pos, box);
  t->setRaycastTarget(false);
  t->setOutline(kOutline, 2);
  return &t->gameObject();
}

// The powder count and the bubble are children of the firing button and use positions relative to
// it. The note and the arrows are its siblings on the panel, which is why their positions add
// kHassha.
void buildHassha(DiceUI& d, GameObject* panel) {
  GameObject* hassha = spriteButton(panel, "hasshaButton", "サイコロ発射ボタンa", Color::rgb255(255, 140, 40),
                                    kHassha, {160, 160});
  d.hasshaButton = ref(hassha);
  d.kayakuText = ref(label(hassha, "kayakuText", "0", 38, {13, -34}, {120, 46}));
  d.chusyakuText = ref(label(panel, "chusyakuText", "動画を見ると３つ同時に撃てるよ！", 24,
                             kHassha + glm::vec2(0, 118), {440, 40}, Color::rgb255(255, 236, 120)));
  GameObject* bubble = spriteButton(hassha, "kayakuTetsudauFukidashi", "サイコロ_火薬吹き出し",
                                    Color::rgb255(255, 255, 255), {0, 98}, {260, 76});
  // Made directly instead of through label(), as it is bold and has no outline on the light
  // bubble. It therefore has to switch off its own taps.
  engine::Text* hint = ui::text(bubble, "label", "火薬をじゅうてんしよう！", 22, Color::rgb255(230, 90, 30),
                                {0, 7}, {250, 50});
  hint->setRaycastTarget(false);
  hint->setBold(true);
  d.kayakuTetsudauFukidashi = ref(bubble);
  // The arrows stand 150 from the firing button's centre. With half widths of 80 and 50 that
  // leaves 20 units free on either side.
  d.diceChangeButtonLeft =
      ref(spriteButton(panel, "diceChangeButtonLeft", "サイコロ発射ボタン_3つ_L", Color::rgb255(60, 140, 230),
                       kHassha + glm::vec2(-150, 0), {100, 100}));
  d.diceChangeButtonRight =
      ref(spriteButton(panel, "diceChangeButtonRight", "サイコロ発射ボタン_3つ_R",
                       Color::rgb255(60, 140, 230), kHassha + glm::vec2(150, 0), {100, 100}));
}

// The ticket and slot buttons mirror each other at x = -240 and 240. Their captions never change
// here, so only the buttons and the ticket count are handed to DiceUI.
void buildSideButtons(DiceUI& d, GameObject* panel) {
  GameObject* ticket = spriteButton(panel, "ticketButton", "サイコロ_チケットボタン",
                                    Color::rgb255(230, 80, 80), {-240, -300}, {120, 120});
  d.ticketButton = ref(ticket);
  d.ticketText = ref(label(ticket, "ticketText", "0", 30, {34, -40}, {70, 40}));
  label(ticket, "label", "チケット", 20, {0, 44}, {120, 30});
  GameObject* slot = spriteButton(panel, "slotButton", "サイコロ_スロットボタン", Color::rgb255(150, 90, 220),
                                  {240, -300}, {120, 120});
  label(slot, "label", "スロット", 20, {0, -40}, {120, 30});
  d.slotButton = ref(slot);
  GameObject* back = spriteButton(panel, "returnButton", "サイコロ_もどるボタン", Color::rgb255(70, 130, 200),
                                  {-240, -490}, {150, 76});
  label(back, "label", "もどる", 28, {18, 2}, {100, 60});
  d.returnButton = ref(back);
  // A picture only, not a control, so it takes no taps. It starts hidden, and DiceUI gets the
  // reference to show it.
  engine::Image* icon = ui::image(panel, "kayakuKaifuku", Color(1, 1, 1), {-273, -9}, {84, 84},
                                  sprite("アイテムポップ用アイコン_火薬"));
  icon->setRaycastTarget(false);
  d.kayakuKaifuku = ref(&icon->gameObject());
  icon->gameObject().setActive(false);
}

}  // namespace

void BoardLayout::buildDiceUI(GameScene& scene, GameObject* parent) {
  // The controls' images are set here, before the board's own start-up loads the atlas.
  Pro::Instance()->spriteAtlasLoad();
  // Everything on the screen hangs from this one panel, so its CanvasGroup and its active flag act
  // on all the controls at once.
  GameObject* panel = ui::node(parent, "diceUI", {0, 0}, {640, 1120});
  panel->addComponent<engine::CanvasGroup>();
  auto* d = panel->addComponent<DiceUI>();
  buildHassha(*d, panel);
  buildSideButtons(*d, panel);
  // Hidden only after both helpers have filled the references, so DiceUI is complete before it is
  // first shown.
  panel->setActive(false);
  scene.diceUI = engine::Ref<DiceUI>(d);
}

// Two rows of three tickets, each its picture with the count held at its corner and its use
// button beneath; the return button under them; the dimmed backdrop is a return as well.
void BoardLayout::buildTicketPop(GameScene& scene, GameObject* popLayer) {
  // The backdrop is made before the frame so that it lies behind it. It keeps its taps, unlike the
  // pictures and texts, because a tap outside the frame must reach it; at 4000 by 4000 it reaches
  // far beyond the frame.
  GameObject* root = ui::fill(popLayer, "ticketPop");
  root->addComponent<engine::CanvasGroup>();
  auto* pop = root->addComponent<TicketPop>();
  pop->gameScene = engine::Ref<GameScene>(&scene);
  engine::Image* bg = ui::image(root, "bg", Color(0, 0, 0, 0.45f), {0, 0}, {4000, 4000});
  pop->bg = ref(&bg->gameObject());
  pop->addButton(&bg->gameObject(), 1);
  GameObject* waku = &HudParts::frame(root, "waku", {0, 30}, {560, 640})->gameObject();
  pop->waku = ref(waku);
  ui::text(waku, "title", "サイコロチケット", 36, Color::rgb255(40, 60, 90), {0, 265}, {500, 60})
      ->setRaycastTarget(false);
  for (int n = 1; n <= 6; ++n) {
    const std::string no = std::to_string(n);
    // Columns come from the remainder and rows from the comparison. Ticket 5 gives (5 - 1) % 3 =
    // 1, so x = -170 + 170 = 0, and as 5 is above 3 it goes to the lower row at y = -60.
    const glm::vec2 at{-170.0f + 170.0f * static_cast<float>((n - 1) % 3), (n <= 3) ? 160.0f : -60.0f};
    ui::image(waku, "ticketImage" + no, Color(1, 1, 1), at, {120, 120}, sprite("チケット" + no + "_a"))
        ->setRaycastTarget(false);
    // Tickets count from 1 and the arrays from 0, hence n - 1 here and for the button below.
    pop->diceTicketNumTexts[n - 1] =
        ref(label(waku, "diceTicketNumText" + no, "×0", 28, at + glm::vec2(34, -44), {80, 36}));
    // The button's centre is 95 below the picture's. Taking off the half heights, 60 and 28,
    // leaves a gap of 7, and the button ends 37 above the next row's picture.
    GameObject* use = spriteButton(waku, "diceTicketButton" + no, "チケットポップ_つかうボタン",
                                   HudParts::kButton, at + glm::vec2(0, -95), {130, 56});
    label(use, "label", "つかう", 24, {0, 2}, {120, 48});
    pop->addButton(use, 4);
    pop->diceTicketButtons[n - 1] = ref(use);
  }
  GameObject* back = spriteButton(waku, "returnButton", "チケット確認ポップ_もどるボタン", HudParts::kCancel,
                                  {0, -255}, {220, 84});
  label(back, "label", "もどる", 32, {0, 3}, {200, 70});
  pop->returnButton = ref(back);
  pop->addButton(back, 2);
  root->setActive(false);
  scene.ticketPop = engine::Ref<TicketPop>(pop);
}

// Over the list: the ticket's picture on a burst of light, its name in the question, the yes and
// the return button; the dimmed backdrop is a return as well.
void BoardLayout::buildTicketKakuninPop(GameScene& scene, GameObject* popLayer) {
  // Built like the ticket list, with its own backdrop behind the frame. What depends on the chosen
  // ticket, the picture and the question, is only given a starting value here and handed to the
  // pop as references.
  GameObject* root = ui::fill(popLayer, "ticketKakuninPop");
  root->addComponent<engine::CanvasGroup>();
  auto* pop = root->addComponent<TicketKakuninPop>();
  pop->gameScene = engine::Ref<GameScene>(&scene);
  engine::Image* bg = ui::image(root, "bg", Color(0, 0, 0, 0.45f), {0, 0}, {4000, 4000});
  pop->bg = ref(&bg->gameObject());
  pop->addButton(&bg->gameObject(), 1);
  GameObject* waku = &HudParts::frame(root, "waku", {0, 30}, {520, 500})->gameObject();
  pop->waku = ref(waku);
  const Color ink = Color::rgb255(40, 60, 90);
  ui::text(waku, "title", "サイコロチケット", 34, ink, {0, 200}, {480, 56})->setRaycastTarget(false);
  // Shares its centre with the ticket and is made first, so it lies behind it. At 220 against 160
  // it shows 30 units around the picture.
  ui::image(waku, "light", Color(1, 1, 1), {0, 75}, {220, 220}, sprite("チケット確認ポップ_光"))
      ->setRaycastTarget(false);
  // Ticket 1 merely fills the image at the start; TicketKakuninPop holds the reference through
  // which another picture can be set.
  engine::Image* ticket =
      ui::image(waku, "ticketImage", Color(1, 1, 1), {0, 75}, {160, 160}, sprite("チケット1_a"));
  ticket->setRaycastTarget(false);
  pop->ticketImage = engine::Ref<engine::Image>(ticket);
  // Empty until the pop writes the question.
  engine::Text* question = ui::text(waku, "ticketText", "", 30, ink, {0, -75}, {460, 90});
  question->setRaycastTarget(false);
  question->setBold(true);
  pop->ticketText = engine::Ref<engine::Text>(question);
  // The two buttons stand 118 to either side of the middle and are 220 wide, so 16 units remain
  // between them.
  GameObject* yes = spriteButton(waku, "yesButton", "チケット確認ポップ_はいボタン", HudParts::kButton,
                                 {-118, -185}, {220, 84});
  label(yes, "label", "はい", 32, {0, 3}, {200, 70});
  pop->yesButton = ref(yes);
  pop->addButton(yes, 2);
  GameObject* back = spriteButton(waku, "returnButton", "チケット確認ポップ_もどるボタン", HudParts::kCancel,
                                  {118, -185}, {220, 84});
  label(back, "label", "もどる", 32, {0, 3}, {200, 70});
  pop->returnButton = ref(back);
  pop->addButton(back, 4);
  root->setActive(false);
  scene.ticketKakuninPop = engine::Ref<TicketKakuninPop>(pop);
}
