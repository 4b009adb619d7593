/*
 * Builds the capsule machine's button and prize display on the footer, and the pop that explains
 * it. The footer part hangs from a single origin node: buttonParts places the button and its
 * hints, prizeParts the capsule and the prize, and both write their references into the Footer
 * passed in. Positions of the capsule's flight come from GachaCapsule, so the prize appears where
 * the capsule ends. The hints, the prize parts and the pop are hidden once built.
 */
#include "board/layout/BoardLayout.h"

#include "board/hud/Footer.h"
#include "board/hud/GachaCapsule.h"
#include "board/hud/GachaPop.h"
#include "board/layout/ProgressionPopParts.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;
using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;

namespace {

const Color kPurple = Color::rgb255(212, 102, 212);
const Color kGold = Color::rgb255(255, 214, 80);

// The capsule group's origin on the stage: the capsule button stands below it on the footer's
// right end, the prize shows above the button to its left.
constexpr glm::vec2 kGachaAt{236, -330};
// Relative to kGachaAt, so on the footer group the button's centre is at (236 + 20, -330 - 172) =
// (256, -502). Half the width of 112 puts its right edge at 312.
constexpr glm::vec2 kButtonAt{20, -172};
constexpr glm::vec2 kButtonSize{112, 96};

// Fixes the last flag of HudParts::label to true for all texts on the footer. Mind the order of
// arguments: the colour comes before position and box here, but after them in HudParts::label.
engine::Text* outlined(GameObject* parent, const std::string& name, const std::string& s, float size, Color color,
                       glm::vec2 pos, glm::vec2 box, TextAnchor align = TextAnchor::MiddleCenter) {
  engine::Text* t = HudParts::label(parent, name, s, size, pos, box, color, align, true);
  return t;
}

// The panel (the footer atlas's look), the stock or countdown with its unit, the tap target over
// them, the bubble and the tap hint.
void buttonParts(Footer& f, GameObject* g) {
  // The atlas may be absent, and then the panel is plain purple. With the sprite the tint must be
  // white, or the purple would colour the picture.
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_mainFooter();
  const engine::Sprite* look = atlas ? atlas->find("カプセルボタンa") : nullptr;
  engine::Image* bg = ui::image(g, "gachaBg", look ? Color(1, 1, 1) : kPurple, kButtonAt, kButtonSize, look);
  // The panel gives up its taps because the transparent button made below has the same place and
  // size and covers it.
  bg->setRaycastTarget(false);
  f.gachaBg = Img(bg);
  GameObject* panel = &bg->gameObject();
  f.gachaNumText = Txt(outlined(panel, "gachaNumText", "3", 30, HudParts::kInk, {-6, -24}, {90, 34}));
  f.gachaNumTaniText = Txt(outlined(panel, "gachaNumTaniText", "回", 18, HudParts::kInk, {26, -28}, {30, 24}));
  // Fully transparent and made after the panel, so it lies over the number as well. The Footer
  // holds the button's Image, which is fetched from the object that ui::button has made.
  engine::Button* button = ui::button(g, "gachaButton", Color(1, 1, 1, 0), kButtonAt, kButtonSize);
  f.gachaButton = Img(button->gameObject().getComponent<engine::Image>());
  engine::Image* bubble = ProgressionPopParts::picture(g, "gachaFukidashi", "ガチャ_ふきだし", HudParts::kPaper,
                                                       {-24, -116}, {96, 40});
  ProgressionPopParts::text(&bubble->gameObject(), "label", "むりょう", 18, kPurple, {0, 3}, {90, 28});
  f.gachaFukidashi = Img(bubble);
  bubble->gameObject().setActive(false);
  f.gachaTapImage = Img(ProgressionPopParts::picture(g, "gachaTapImage", "ガチャ_タップ", HudParts::kPaper,
                                                     {30, -95}, {44, 52}));
  f.gachaTapImage->gameObject().setActive(false);
}

// The glow at the prize point, the capsule over it, the prize and its amount over both; all hidden.
void prizeParts(GameScene& scene, Footer& f, GameObject* g) {
  // Glow and prize are centred on the point where the capsule's path ends, and the amount is
  // placed from it too. Moving END_POSITION in GachaCapsule moves them all.
  const glm::vec2 at = GachaCapsule::END_POSITION;
  f.gachaGokou = Img(ProgressionPopParts::picture(g, "gachaGokou", "ガチャ_後光", kGold, at, {200, 200}));
  GameObject* c = ui::node(g, "gachaCapsule", GachaCapsule::START_POSITION, {40, 40});
  auto* capsule = c->addComponent<GachaCapsule>();
  capsule->gameScene = engine::Ref<GameScene>(&scene);
  // The halves hinge on the seam's left end, so they open like a mouth to the right.
  engine::Image* top =
      ProgressionPopParts::picture(c, "capsuleTop", "ガチャ_カプセル上", Color::rgb255(255, 90, 122), {0, 10}, {40, 20});
  // The upper half spans x from -20 to 20 and y from 0 to 20, so its lower left corner is (-20,
  // 0). The lower half's upper left corner, pivot (0, 1), is the same point, which gives both
  // halves one common hinge.
  HudParts::pivotAt(top->gameObject(), {0, 0});
  engine::Image* bottom = ProgressionPopParts::picture(c, "capsuleBottom", "ガチャ_カプセル下", Color::rgb255(244, 244, 248),
                                                       {0, -10}, {40, 20});
  HudParts::pivotAt(bottom->gameObject(), {0, 1});
  capsule->capsuleTop = Img(top);
  capsule->capsuleBottom = Img(bottom);
  f.gachaCapsule = engine::Ref<GachaCapsule>(capsule);
  f.gachaItemImage = Img(ProgressionPopParts::picture(g, "gachaItemImage", "アイテムポップ用アイコン_コイン", kGold, at,
                                                      {128, 128}));
  // A holder for the three parts of the amount, so that they are shown and hidden together.
  GameObject* text = ui::node(g, "gachaItemTextObject", at + glm::vec2{0, 70}, {200, 50});
  f.gachaItemTextObject = engine::Ref<GameObject>(text);
  // Right-aligned with its box ending at x = 24, so a longer number grows to the left. The other
  // two are left-aligned from 26 and 54 and stay in place.
  f.gachaItemText1 = Txt(outlined(text, "gachaItemText1", "", 34, kGold, {-41, 0}, {130, 46},
                                       TextAnchor::MiddleRight));
  f.gachaItemText2 = Txt(outlined(text, "gachaItemText2", "", 24, kGold, {46, -4}, {40, 34}, TextAnchor::MiddleLeft));
  f.gachaItemText3 = Txt(outlined(text, "gachaItemText3", "", 34, kGold, {74, 0}, {40, 46}, TextAnchor::MiddleLeft));

  // Switching off the two holders is enough to hide the three amount texts and the capsule's
  // halves inside them.
  for (GameObject* o : {&f.gachaGokou->gameObject(), &f.gachaItemImage->gameObject(), text, c})
    o->setActive(false);
}

}  // namespace

void BoardLayout::buildFooterGacha(GameScene& scene, Footer& footer, GameObject* footerGroup) {
  // The node's size of 10 by 10 has no effect on the layout; it serves as the origin. The prize
  // parts are made after the button so that they are drawn over it.
  GameObject* g = ui::node(footerGroup, "gacha", kGachaAt, {10, 10});
  buttonParts(footer, g);
  prizeParts(scene, footer, g);
}

void BoardLayout::buildGachaPop(GameScene& scene, GameObject* popLayer) {
  // Filled by root(), which also makes the frame behind p->waku. Both are used straight after that
  // call, so nothing of the pop can be built before it.
  engine::Image* dim = nullptr;
  auto* p = ProgressionPopParts::root<GachaPop>(scene, popLayer, "gachaPop", {540, 640}, &dim);
  GameObject* waku = p->waku.get();
  p->bg = Img(dim);
  p->addButton(&dim->gameObject(), 1);
  ProgressionPopParts::text(waku, "title", "カプセルガチャ", 38, kPurple, {0, 270}, {480, 56}, true);
  // Made before the machine's picture and centred on the same point, so the glow lies behind it.
  p->gokou = Img(ProgressionPopParts::picture(waku, "gokou", "ガチャ_後光", kGold, {0, 120}, {300, 300}));
  ProgressionPopParts::picture(waku, "gachaImage", "ガチャポップ_ガチャ台", kPurple, {0, 120}, {170, 196});
  engine::Text* m = ProgressionPopParts::text(
      waku, "message",
      "ボタンをタップすると\nカプセルがでてきて\nコイン・ハート・ねじ・火薬・チケットの\nどれかがもらえるよ！\n"
      "3回ひくと、5分後にまた3回ひけるよ。",
      22, HudParts::kDarkInk, {0, -105}, {500, 170});
  // The line breaks in the text set the normal layout; wrapping catches a line that is wider than
  // the box.
  m->setWrap(true);
  engine::Image* ok = ProgressionPopParts::button(waku, "okButton", "生き物ポップ_はいボタン", HudParts::kButton, {0, -250},
                                                  {220, 84}, "OK", 32);
  p->okButton = Img(ok);
  p->addButton(&ok->gameObject(), 2);
  // Sits in the frame's upper right corner: 236 + 32 = 268 and 286 + 32 = 318, each 2 units inside
  // the half sizes of 270 and 320.
  engine::Image* close = ProgressionPopParts::button(waku, "closeButton", "ガチャポップ_とじるボタン", HudParts::kCancel,
                                                     {236, 286}, {64, 64});
  p->closeButton = Img(close);
  p->addButton(&close->gameObject(), 4);
  p->gameObject().setActive(false);
  scene.gachaPop = engine::Ref<GachaPop>(p);
}
