/*
 * Builds the header: the bar with money, hearts, screws and buttons, the tabs hanging below it,
 * the skill bars and two plates that slide out. buildHeader makes one group with the Header
 * component and passes both to four helpers, which create the widgets and store them in the
 * component's fields. Creation order is drawing order, so the bar comes last and covers the ends
 * of what hangs behind it. Texts hold placeholders such as "0", and Header gets references for
 * changing them. Many positions depend on each other by plain numbers, above all on the bar's span
 * from y = 430 to 560.
 */
#include "board/layout/BoardLayout.h"

#include <string>

#include "board/hud/Header.h"
#include "board/hud/Notice.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;

namespace {

using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;

const Color kCoin = Color::rgb255(255, 206, 64);
const Color kGroupPlate = Color::rgb255(22, 84, 132);

// An amount in three texts whose whole part ends at `right`.
void moneyTexts(GameObject* parent, const std::string& name, float right, float y, float size, Color color,
                Txt& t1, Txt& t2, Txt& t3) {
  // The box is 120 wide and centred 60 left of `right`, so its right edge is `right` itself and
  // longer numbers grow to the left. The decimal point belongs to this text. For right = -150 the
  // second text starts at -150, at 0.7 of the size, and the third at -125.
  t1 = Txt(HudParts::label(parent, name + "1", "0.", size, {right - 60, y}, {120, size + 6}, color,
                           TextAnchor::MiddleRight, true));
  t2 = Txt(HudParts::label(parent, name + "2", "00", size * 0.7f, {right + 14, y - 2}, {28, size}, color,
                           TextAnchor::MiddleLeft, true));
  t3 = Txt(HudParts::label(parent, name + "3", "A", size, {right + 40, y}, {30, size + 6}, color,
                           TextAnchor::MiddleLeft, true));
}

void token(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 at) {
  HudParts::plate(parent, name, Color(1, 1, 1), at, {26, 26})->setSprite(HudParts::sprite(sprite));
}

// A group below the bar: its plate (hanging from behind the bar) and its holder with one button.
struct GroupParts {
  // Plate and holder are siblings, so moving the plate does not carry the button along; whoever
  // slides a group has to move both.
  engine::Image* plate;
  GameObject* holder;
  engine::Image* button;
};
// Makes the plate first, so that the button lies over it. The holder's name is the plate's name
// with "Buttons" added.
GroupParts group(GameObject* header, const std::string& name, const std::string& buttonName, float x,
                 float plateY, const std::string& caption) {
  // The plates differ in length; each ends 8 units below its button.
  const float height = 2 * (plateY - 344);
  // With this height the lower edge is at 344 for any plateY: 429 gives a height of 170 and a span
  // from 344 to 514. plateY thus only decides how far the plate reaches up behind the bar. The
  // shortest, 388, ends at 432, just 2 above the bar's lower edge, so a smaller value would open a
  // gap.
  engine::Image* plate = HudParts::panel(header, name, kGroupPlate, {x, plateY}, {68, height});
  GameObject* holder = ui::node(header, name + "Buttons", {x, 384}, {64, 64});
  engine::Image* button =
      HudParts::button(holder, buttonName, caption, HudParts::kCancel, {0, 0}, {60, 60}, 20);
  return {plate, holder, button};
}

// Four tabs from the stage's right edge leftwards, the last one ending 2 units inside it.
void buildGroups(Header& h, GameObject* g) {
  // The tabs are 65 apart and 68 wide, so neighbours overlap by 3 and leave no gap. The Header
  // keeps this first plate as an object, while the other three are kept as images.
  GroupParts focus = group(g, "headerUnderFocus", "focusButton", 89, 429, "列車");
  h.headerUnderFocus = engine::Ref<GameObject>(&focus.plate->gameObject());
  h.headerUnderFocusButtons = engine::Ref<GameObject>(focus.holder);
  h.focusButton = Img(focus.button);
  GroupParts map = group(g, "headerUnderMap", "mapButton", 154, 443, "地図");
  h.headerUnderMap = Img(map.plate);
  h.headerUnderMapButtons = engine::Ref<GameObject>(map.holder);
  h.mapButton = Img(map.button);
  // The caption is empty because this button carries two of its own, made below.
  GroupParts shiten = group(g, "headerUnderShiten", "shitenButton", 219, 405, "");
  h.headerUnderShiten = Img(shiten.plate);
  h.headerUnderShitenButtons = engine::Ref<GameObject>(shiten.holder);
  h.shitenButton = Img(shiten.button);
  GameObject* b = &shiten.button->gameObject();
  // Two fully transparent plates over the same button, each with one caption. They are separate
  // objects so that one can be shown in place of the other; both are left active here.
  engine::Image* kotei = HudParts::plate(b, "shiten_kotei", Color(0, 0, 0, 0), {0, 0}, {60, 60});
  HudParts::label(&kotei->gameObject(), "label", "固定", 20, {0, 0}, {60, 60}, HudParts::kInk,
                  TextAnchor::MiddleCenter, true);
  engine::Image* mawasu = HudParts::plate(b, "shiten_mawasu", Color(0, 0, 0, 0), {0, 0}, {60, 60});
  HudParts::label(&mawasu->gameObject(), "label", "回転", 20, {0, 0}, {60, 60}, HudParts::kInk,
                  TextAnchor::MiddleCenter, true);
  h.shiten_kotei = Img(kotei);
  h.shiten_mawasu = Img(mawasu);
  GroupParts camera = group(g, "headerUnderCamera", "cameraButton", 284, 388, "写真");
  h.headerUnderCamera = Img(camera.plate);
  h.headerUnderCameraButtons = engine::Ref<GameObject>(camera.holder);
  h.cameraButton = Img(camera.button);
}

// The bars of the three skills, hidden to the left; they slide in below the groups.
void buildSkillBars(Header& h, GameObject* g) {
  // The bars' positions are relative to this node: 470 - 163 = 307, and with half of 58 their top
  // is at 336, 8 below the plates' lower edge at 344.
  GameObject* parent = ui::node(g, "skillBarParent", {0, 470}, {640, 10});
  const Color colours[3] = {Color::rgb255(240, 120, 60), Color::rgb255(230, 180, 30),
                            Color::rgb255(90, 170, 110)};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // Centred at -518 and 400 wide, the bar ends at x = -318, right at the stage's left edge of
    // -320. Names count from 1, the arrays from 0.
    engine::Image* bar = HudParts::panel(parent, "skillBar" + n, colours[i], {-518, -163}, {400, 58});
    GameObject* b = &bar->gameObject();
    engine::Text* setsumei = HudParts::label(b, "skillBarSetsumeiText", "", 17, {-60, 0}, {270, 54},
                                             HudParts::kInk, TextAnchor::MiddleLeft, true);
    // The description may take two lines in its box of 54, so wrapping is switched on.
    setsumei->setWrap(true);
    h.skillBarSetsumeiTexts[i] = Txt(setsumei);
    h.skillBarTimeTexts[i] = Txt(HudParts::label(b, "skillBarTimeText", "", 22, {140, 0}, {110, 54},
                                                 HudParts::kInk, TextAnchor::MiddleRight, true));
    h.skillBars[i] = Img(bar);
    // Inactive as well as out of the way, so a bar has to be activated before it can slide in.
    b->setActive(false);
  }
}

void buildPlates(Header& h, GameObject* g) {
  // Covers y = 547 to 611, so its lowest 13 units are tucked behind the bar, which ends at 560. It
  // starts inactive.
  engine::Image* mas = HudParts::panel(g, "masCount", Color::rgb255(200, 60, 60), {-20, 579}, {130, 64});
  HudParts::label(&mas->gameObject(), "caption", "のこり", 16, {0, 18}, {120, 20}, HudParts::kInk);
  h.masText = Txt(HudParts::label(&mas->gameObject(), "masText", "0", 30, {0, -8}, {120, 36}, HudParts::kInk,
                                  TextAnchor::MiddleCenter, true));
  h.masCount = Img(mas);
  mas->gameObject().setActive(false);
  // Waits well above the bar, from 732 to 788, and unlike the count plate stays active: here the
  // position alone keeps it out of the way.
  engine::Image* bank = HudParts::panel(g, "bankYokinzandaka", kGroupPlate, {-215, 760}, {200, 56});
  GameObject* b = &bank->gameObject();
  HudParts::label(b, "caption", "よきん", 16, {-72, 0}, {50, 40}, HudParts::kInk);
  moneyTexts(b, "zandakaText", 34, -4, 24, kCoin, h.zandakaText1, h.zandakaText2, h.zandakaText3);
  h.bankYokinzandaka = engine::Ref<GameObject>(b);
}

// The bar's background is made first, so the icons, amounts and buttons that follow lie on top of
// it. They are children of the group, not of the bar.
void buildBar(Header& h, GameObject* g) {
  engine::Image* bar = ui::image(g, "header", Color(1, 1, 1), {0, 495}, {HudParts::kBarWidth, 130},
                                 HudParts::sprite("ヘッダー_背景"));
  HudParts::edgeStrip(&bar->gameObject(), HudParts::kBarEdge, true);
  h.header = Img(bar);
  token(g, "moneyIcon", "ヘッダー_コイン", {-296, 532});
  moneyTexts(g, "headerMoneyText", -150, 532, 30, kCoin, h.headerMoneyText1, h.headerMoneyText2,
             h.headerMoneyText3);
  moneyTexts(g, "totalSpecText", 10, 532, 24, HudParts::kInk, h.totalSpecText1, h.totalSpecText2,
             h.totalSpecText3);
  HudParts::label(g, "totalSpecCaption", "/秒", 18, {84, 530}, {40, 24}, HudParts::kInk,
                  TextAnchor::MiddleLeft, true);
  token(g, "heartIcon", "ヘッダー_ハート", {-296, 494});
  // The box is 120 wide around -220 and so starts at -280, 3 units after the icon's right edge at
  // -283. The screws use the same spacing around -140 and -64.
  h.heartText = Txt(HudParts::label(g, "heartText", "0", 26, {-220, 494}, {120, 32}, HudParts::kInk,
                                    TextAnchor::MiddleLeft, true));
  token(g, "nejiIcon", "ヘッダー_ねじ", {-140, 494});
  h.nejiText = Txt(HudParts::label(g, "nejiText", "0", 26, {-64, 494}, {120, 32}, HudParts::kInk,
                                   TextAnchor::MiddleLeft, true));
  // The three buttons are 62 apart and 56 wide, which leaves 6 between them; the last one ends at
  // x = 316.
  h.jishaWallButton = Img(
      HudParts::button(g, "jishaWallButton", "PR", Color::rgb255(120, 90, 200), {164, 505}, {56, 56}, 20));
  h.jissekiButton =
      Img(HudParts::button(g, "jissekiButton", "実績", HudParts::kButton, {226, 505}, {56, 56}, 20));
  h.menuButton =
      Img(HudParts::button(g, "menuButton", "設定", Color::rgb255(90, 160, 90), {288, 505}, {56, 56}, 20));
  // Needs h.jissekiButton, so it must follow the assignment above. As a child of that button, the
  // badge is placed at (22, 22) and sticks out 5 units beyond the button's upper right corner.
  GameObject* badge = &HudParts::panel(&h.jissekiButton->gameObject(), "jissekiButtonNotice",
                                       Color::rgb255(230, 40, 40), {22, 22}, {22, 22})
                           ->gameObject();
  HudParts::label(badge, "label", "!", 18, {0, 0}, {22, 22}, HudParts::kInk);
  h.jissekiButtonNotice = engine::Ref<Notice>(badge->addComponent<Notice>());
  badge->setActive(false);
  engine::Image* penguin = HudParts::plate(g, "penguinIcon", Color(1, 1, 1), {-296, 449}, {30, 30});
  penguin->setSprite(HudParts::sprite("ヘッダー_ペンギン"));
  h.penguinIcon = Img(penguin);
  // The mask cuts the tip off at the strip's edges, from x = -275 to 295, so a text that is too
  // long does not run over the penguin icon.
  GameObject* strip = ui::node(g, "tsuuchiMask", {10, 449}, {570, 32});
  strip->addComponent<engine::RectMask>();
  engine::Text* tip = HudParts::label(strip, "tsuuchiText", "", 19, {0, 0}, {560, 30}, HudParts::kInk,
                                      TextAnchor::MiddleLeft, true);
  // Keeps the tip on one line; a second line would fall outside the 32 unit high strip and be cut
  // away.
  tip->setWrap(false);
  h.tsuuchiText = Txt(tip);
}

}  // namespace

void BoardLayout::buildHeader(GameScene& scene, GameObject* uiRoot) {
  // The header's widgets all hang from this group, so its CanvasGroup acts on the whole header.
  GameObject* g = HudParts::stageGroup(uiRoot, "header");
  g->addComponent<engine::CanvasGroup>();
  auto* header = g->addComponent<Header>();
  header->gameScene = engine::Ref<GameScene>(&scene);
  // Drawn behind the bar, so the groups and plates slide out from under it.
  buildSkillBars(*header, g);
  buildPlates(*header, g);
  buildGroups(*header, g);
  buildBar(*header, g);
  // Set last, when the helpers have filled the component's references.
  scene.header = engine::Ref<Header>(header);
}
