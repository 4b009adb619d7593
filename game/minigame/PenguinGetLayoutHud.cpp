/*
 * Builds the minigame's interface on two canvases: one gets the header, footer, touch layer and
 * banners, the other the help, result and share popups. Most helpers follow one path: make a
 * group, add its controller component, create the widgets, store those the controller works with
 * in its references, then give the controller to the scene. Fixed captions are created and not
 * kept. Siblings created later lie on top, so the order of calls and of widgets matters. Header,
 * footer, help and result start switched off.
 */
#include "minigame/PenguinGetLayout.h"

#include "board/layout/HudParts.h"
#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigame/PenguinGetHelpPop.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneFooter.h"
#include "minigame/PenguinGetSceneHeader.h"
#include "minigame/PenguinGetSceneUILayerController.h"
#include "minigame/PenguinGetUI.h"
#include "services/SharePop.h"

// The minigame's interface. Stage units from the centre, y up; the header's bar is 110 tall at
// y 505 and the footer's 130 tall at −495, so the drop band runs from −430 to 450 on a 1120 stage.

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;

namespace {

using Txt = engine::Ref<engine::Text>;
using Img = engine::Ref<engine::Image>;

// Alpha 0: the touch layer's image uses it to catch presses without being seen.
const Color kClear(0, 0, 0, 0);
const Color kWhite(1, 1, 1, 1);
const Color kGold = Color::rgb255(255, 200, 40);
const Color kGreedy = Color::rgb255(150, 70, 160);
const Color kNormal = Color::rgb255(60, 130, 230);

// Asks for the atlas load before each lookup, so callers need not care whether it has happened
// yet. With no atlas the result is null, and the image is created with a null sprite.
const engine::Sprite* mainSprite(const char* name) {
  Pro::Instance()->spriteAtlasLoad();
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

// Adds bold to the shared label. The defaults suit text on coloured bars; texts on the light
// frames pass a dark or coloured ink and turn the outline off.
engine::Text* label(GameObject* parent, const std::string& name, const std::string& s, float size, glm::vec2 pos,
                    glm::vec2 box, Color color = HudParts::kInk, TextAnchor align = TextAnchor::MiddleCenter,
                    bool outline = true) {
  engine::Text* t = HudParts::label(parent, name, s, size, pos, box, color, align, outline);
  t->setBold(true);
  return t;
}

// One count of the header: a coloured badge with its name, and the number.
engine::Text* count(GameObject* bar, const std::string& name, const std::string& caption, Color color, float x) {
  // The name is a prefix for three objects: "goldPenguinCount" yields goldPenguinCountBadge,
  // goldPenguinCountCaption and goldPenguinCountText. Only the last is returned, since the others
  // stay fixed.
  HudParts::panel(bar, name + "Badge", color, {x, 14}, {150, 34});
  label(bar, name + "Caption", caption, 20, {x, 14}, {150, 34});
  return label(bar, name + "Text", "0", 34, {x, -22}, {150, 40});
}

void header(PenguinGetScene& scene, GameObject* layer) {
  GameObject* group = HudParts::stageGroup(layer, "penguinGetSceneHeader");
  auto* h = group->addComponent<PenguinGetSceneHeader>();
  h->penguinGetScene = engine::Ref<PenguinGetScene>(&scene);
  engine::Image* bar = HudParts::plate(group, "header", HudParts::kBar, {0, 505}, {HudParts::kBarWidth, 110});
  HudParts::edgeStrip(&bar->gameObject(), HudParts::kBarEdge, true);
  h->header = Img(bar);
  // Shifted 50 to the left to clear the help button. The badges span -50 - 170 - 75 = -295 to -50
  // + 170 + 75 = 195, and the button begins at 262 - 42 = 220.
  GameObject* counts = ui::node(group, "counts", {-50, 505}, {520, 110});
  h->normalPenguinCountText = Txt(count(counts, "normalPenguinCount", "ふつう ×1", kNormal, -170));
  h->goldPenguinCountText = Txt(count(counts, "goldPenguinCount", "きん ×3", kGold, 0));
  h->yokubariPenguinCountText = Txt(count(counts, "yokubariPenguinCount", "よくばり −1", kGreedy, 170));
  h->helpButton = Img(HudParts::button(group, "helpButton", "？", HudParts::kCancel, {262, 505}, {84, 84}, 44));
  // Built hidden. The reference stored next is the scene's way to the group.
  group->setActive(false);
  scene.penguinGetSceneHeader = engine::Ref<PenguinGetSceneHeader>(h);
}

void footer(PenguinGetScene& scene, GameObject* layer) {
  GameObject* group = HudParts::stageGroup(layer, "penguinGetSceneFooter");
  auto* f = group->addComponent<PenguinGetSceneFooter>();
  engine::Image* bar = HudParts::plate(group, "footer", HudParts::kBar, {0, -495}, {HudParts::kBarWidth, 130});
  HudParts::edgeStrip(&bar->gameObject(), HudParts::kBarEdge, false);
  f->footer = Img(bar);
  engine::Button* button = ui::button(group, "itemButton1", kWhite, {0, -495}, {112, 112}, mainSprite("ペンギンゲット_札束a"));
  // Button image and count text are appended as a pair, so the same index in itemButtons and
  // itemTexts means the same lure. Index 0 is itemButton1.
  f->itemButtons.emplace_back(button->gameObject().getComponent<engine::Image>());
  // A child of the button, so it moves with it and sits at its lower right corner.
  f->itemTexts.emplace_back(label(&button->gameObject(), "itemText1", "0", 34, {44, -38}, {60, 40}, kWhite,
                                  TextAnchor::MiddleCenter, true));
  // The two captions flank the button: 220 wide at ±200, they end 90 from the middle, while the
  // button ends at 56.
  label(group, "itemCaption", "ケーキを氷の上へ", 24, {-200, -495}, {220, 40});
  label(group, "itemHint", "おして、はなす", 24, {200, -495}, {220, 40});
  group->setActive(false);
  scene.penguinGetSceneFooter = engine::Ref<PenguinGetSceneFooter>(f);
}

// Must run after the header and footer so that its clear image lies over them. That image, 4000 by
// 6000, is far larger than the stage, so presses beyond the stage's edges on tall or wide screens
// land on it as well.
void touchLayer(PenguinGetScene& scene, GameObject* layer) {
  GameObject* group = HudParts::stageGroup(layer, "penguinGetSceneUILayerController");
  auto* c = group->addComponent<PenguinGetSceneUILayerController>();
  c->penguinGetScene = engine::Ref<PenguinGetScene>(&scene);
  // Over the bars and passing touches on, so a press on the lure button reaches both.
  c->mainUI_bg = engine::Ref<GameObject>(&ui::image(group, "mainUI_bg", kClear, {0, 0}, {4000, 6000})->gameObject());
  engine::Image* icon = ui::image(group, "catchItemImage", kWhite, {0, 0}, {110, 110},
                                  mainSprite("ペンギンゲット_ショップ_アイコン1"));
  // The icon lies above the touch image and would otherwise take presses meant for it.
  icon->setRaycastTarget(false);
  icon->gameObject().setActive(false);
  c->catchItemImage = Img(icon);
  scene.penguinGetSceneUILayerController = engine::Ref<PenguinGetSceneUILayerController>(c);
}

// A banner's backdrop: a band across the screen that opens from its middle line.
GameObject* band(GameObject* parent, const std::string& name, Color color) {
  // Covers y -70 to 230. It starts hidden, so the texts built beneath it stay unseen until the
  // band is switched on.
  engine::Image* img = HudParts::plate(parent, name, color, {0, 80}, {HudParts::kBarWidth, 300});
  img->gameObject().setActive(false);
  return &img->gameObject();
}

void banners(PenguinGetScene& scene, GameObject* layer) {
  GameObject* group = HudParts::stageGroup(layer, "penguinGetUI");
  auto* u = group->addComponent<PenguinGetUI>();
  GameObject* startImage = band(group, "startImage", Color::rgb255(14, 58, 96, 220));
  // At x 640 the 600-wide node begins at 340, to the right of everything in the header, so the
  // text waits at the side and has to be moved in. The node and its band are stored separately, so
  // each can be animated by itself.
  GameObject* setsumei = ui::node(startImage, "setsumei", {640, 0}, {600, 280});
  label(setsumei, "title", "ペンギンをあつめよう！", 44, {0, 90}, {600, 60}, kGold);
  label(setsumei, "line1", "ケーキを氷の上におとすと", 30, {0, 25}, {600, 44});
  label(setsumei, "line2", "ちかくのペンギンが駅へはこびます", 30, {0, -20}, {600, 44});
  // The point values are plain text here and again in the header, help and result captions.
  // Nothing in this code ties them to the scoring, so a changed value must be edited in each
  // place.
  label(setsumei, "line3", "きん +3　ふつう +1　よくばり −1", 30, {0, -80}, {600, 44}, kWhite);
  // Shares the band and the resting place with the explanation, so the two would overlap if both
  // were moved to the middle at once.
  GameObject* start = ui::node(startImage, "start", {640, 0}, {600, 200});
  label(start, "caption", "スタート！", 96, {0, 0}, {600, 140}, kGold);
  GameObject* finishImage = band(group, "finishImage", Color::rgb255(120, 30, 50, 220));
  GameObject* finish = ui::node(finishImage, "finish", {640, 0}, {600, 200});
  label(finish, "caption", "しゅうりょう！", 90, {0, 0}, {620, 140}, kWhite);
  u->start = engine::Ref<GameObject>(start);
  u->setsumei = engine::Ref<GameObject>(setsumei);
  u->finish = engine::Ref<GameObject>(finish);
  u->startImage = engine::Ref<GameObject>(startImage);
  u->finishImage = engine::Ref<GameObject>(finishImage);
  scene.penguinGetUI = engine::Ref<PenguinGetUI>(u);
}

}  // namespace

// Calling order is stacking order: the touch layer has to follow the bars, and the banners come
// last to show above everything else on this layer.
void PenguinGetLayout::buildHud(PenguinGetScene& scene, GameObject* layer) {
  header(scene, layer);
  footer(scene, layer);
  touchLayer(scene, layer);
  banners(scene, layer);
}

namespace {

void helpPop(PenguinGetScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "penguinGetHelpPop");
  // Lets the whole popup be faded as one.
  root->addComponent<engine::CanvasGroup>();
  auto* pop = root->addComponent<PenguinGetHelpPop>();
  // Created before the frame, so it lies behind it, and as its sibling, so scaling or moving the
  // frame leaves the dimmed background alone.
  pop->bg = engine::Ref<GameObject>(&ui::image(root, "bg", Color(0, 0, 0, 0.55f), {0, 0}, {4000, 6000})->gameObject());
  engine::Image* waku = HudParts::frame(root, "waku", {0, 0}, {560, 660});
  GameObject* w = &waku->gameObject();
  label(w, "title", "あそびかた", 40, {0, 270}, {500, 60}, HudParts::kDarkInk, TextAnchor::MiddleCenter, false);
  engine::Image* pic = ui::image(w, "picture", kWhite, {0, 170}, {110, 110}, mainSprite("ペンギンゲット_ショップ_アイコン1"));
  pic->setRaycastTarget(false);
  const char* lines[] = {"下のケーキボタンをおしたまま", "氷の上までうごかして、はなします。", "ちかくのペンギンが見つけて食べ、",
                         "のこりを駅へはこびます。", "ケーキがなくなったらおしまい。"};
  // Lines step down by 46 from y 80, so the fifth is at 80 - 184 = -104 and its box ends at -124.
  // The badges below start at -158, which leaves no room for a sixth line at this spacing.
  for (int i = 0; i < 5; ++i)
    label(w, "line" + std::to_string(i + 1), lines[i], 26, {0, 80 - 46.0f * static_cast<float>(i)}, {520, 40},
          HudParts::kDarkInk, TextAnchor::MiddleCenter, false);
  const std::pair<const char*, Color> kinds[] = {{"ふつう +1", kNormal}, {"きん +3", kGold}, {"よくばり −1", kGreedy}};
  for (int i = 0; i < 3; ++i) {
    // Gives x = -170, 0 and 170; badges 150 wide leave gaps of 20.
    const float x = -170 + 170.0f * static_cast<float>(i);
    HudParts::panel(w, std::string("kind") + std::to_string(i), kinds[i].second, {x, -180}, {150, 44});
    label(w, std::string("kindLabel") + std::to_string(i), kinds[i].first, 24, {x, -180}, {150, 44});
  }
  pop->closeButton = engine::Ref<GameObject>(
      &HudParts::button(w, "closeButton", "とじる", HudParts::kCancel, {0, -270}, {220, 76})->gameObject());
  // An inherited field, unlike bg and closeButton, which the help popup declares itself.
  pop->waku = engine::Ref<GameObject>(w);
  root->setActive(false);
  scene.penguinGetHelpPop = engine::Ref<PenguinGetHelpPop>(pop);
}

engine::Text* resultLine(GameObject* frame, const std::string& name, const std::string& caption, Color badge,
                         float y) {
  // Returns the number's text, empty rather than "0", for the result component to fill. Right
  // alignment makes the digits of the three rows line up at 10 + 60 = 70.
  HudParts::panel(frame, name + "Badge", badge, {-150, y}, {190, 44});
  label(frame, name + "Caption", caption, 26, {-150, y}, {190, 44});
  engine::Text* t = label(frame, name, "", 40, {10, y}, {120, 50}, HudParts::kDarkInk, TextAnchor::MiddleRight, false);
  return t;
}

void result(PenguinGetScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "penguinGetResultEnsyutsu");
  root->addComponent<engine::CanvasGroup>();
  auto* r = root->addComponent<PenguinGetResultEnsyutsu>();
  r->penguinGetScene = engine::Ref<PenguinGetScene>(&scene);
  ui::image(root, "backdrop", Color::rgb255(150, 205, 235), {0, 0}, {4000, 6000});
  // The screen is laid out from top to bottom on the 1120 stage: this frame spans y 558 to 58, the
  // lower frame 60 to -460, and the OK button -460 to -550. Making one taller pushes it into its
  // neighbour.
  engine::Image* waku = HudParts::frame(root, "resultWaku", {0, 308}, {580, 500});
  GameObject* w = &waku->gameObject();
  r->resultWaku = Img(waku);
  label(w, "title", "けっか", 44, {0, 205}, {400, 60}, HudParts::kDarkInk, TextAnchor::MiddleCenter, false);
  r->normalPenguinCountText = Txt(resultLine(w, "normalPenguinCountText", "ふつう ×1", kNormal, 140));
  r->goldPenguinCountText = Txt(resultLine(w, "goldPenguinCountText", "きん ×3", kGold, 85));
  r->yokubariPenguinCountText = Txt(resultLine(w, "yokubariPenguinCountText", "よくばり −1", kGreedy, 30));
  label(w, "totalCaption", "とくてん", 30, {-150, -30}, {190, 50}, HudParts::kDarkInk, TextAnchor::MiddleCenter, false);
  r->totalPointText = Txt(label(w, "totalPointText", "", 56, {10, -30}, {160, 64}, Color::rgb255(220, 60, 40),
                                TextAnchor::MiddleRight, false));
  // The caption is a child of the badge, so switching the stored image's object off hides both.
  engine::Image* best = HudParts::panel(w, "bestPointImage", Color::rgb255(240, 70, 90), {-150, -70}, {130, 32});
  label(&best->gameObject(), "label", "ベスト更新！", 20, {0, 0}, {130, 32});
  r->bestPointImage = Img(best);
  const Color money = Color::rgb255(200, 120, 0);
  // The texts from here to totalMoneyText3 read as a calculation: points times one minute's
  // earnings, and on the next row the amount of money for those points.
  r->timePointText1 = Txt(label(w, "timePointText1", "", 30, {-200, -115}, {90, 44}, Color::rgb255(220, 60, 40),
                                TextAnchor::MiddleRight, false));
  label(w, "timeCaption", "てん × 1分の収益", 26, {-40, -115}, {230, 44}, HudParts::kDarkInk, TextAnchor::MiddleLeft,
        false);
  r->timePointText2 = Txt(label(w, "timePointText2", "", 22, {-200, -160}, {90, 34}, HudParts::kDarkInk,
                                TextAnchor::MiddleRight, false));
  label(w, "timeCaption2", "てんぶん =", 22, {-90, -160}, {130, 34}, HudParts::kDarkInk, TextAnchor::MiddleCenter, false);
  // The amount is split over three texts so that the middle one can be smaller, 24 against 34, and
  // sit slightly lower. Their boxes run -15 to 155, 154 to 198 and 196 to 236, so they read as one
  // line; move them together.
  r->totalMoneyText1 = Txt(label(w, "totalMoneyText1", "", 34, {70, -160}, {170, 44}, money, TextAnchor::MiddleRight, false));
  r->totalMoneyText2 = Txt(label(w, "totalMoneyText2", "", 24, {176, -164}, {44, 34}, money, TextAnchor::MiddleLeft, false));
  r->totalMoneyText3 = Txt(label(w, "totalMoneyText3", "", 34, {216, -160}, {40, 44}, money, TextAnchor::MiddleLeft, false));
  label(w, "bestCaption", "ベストスコア", 26, {-100, -210}, {200, 44}, HudParts::kDarkInk, TextAnchor::MiddleCenter, false);
  r->bestPointText = Txt(label(w, "bestPointText", "", 36, {80, -210}, {140, 44}, HudParts::kDarkInk,
                               TextAnchor::MiddleRight, false));
  engine::Image* rectan = HudParts::frame(root, "rectanWaku", {0, -200}, {620, 520});
  r->rectanWaku = Img(rectan);
  // An empty node marking a 600 by 500 area, which leaves a margin of 10 inside the frame.
  r->rectanDummy = engine::Ref<GameObject>(ui::node(&rectan->gameObject(), "rectanDummy", {0, 0}, {600, 500}));
  // Attached to the root, so its position is in stage units although it appears inside the result
  // frame, at 247 - 308 = -61 from that frame's centre. Moving the frame leaves the button where
  // it is.
  r->shareButton = Img(HudParts::button(root, "shareButton", "シェア", HudParts::kCancel, {200, 247}, {130, 60}, 26));
  r->okButton = Img(HudParts::button(root, "okButton", "OK", HudParts::kButton, {0, -505}, {260, 90}, 40));
  root->setActive(false);
  scene.penguinGetResultEnsyutsu = engine::Ref<PenguinGetResultEnsyutsu>(r);
}

}  // namespace

// The share popup is made last and so lies over the result screen, which carries the share button.
void PenguinGetLayout::buildPops(PenguinGetScene& scene, GameObject* layer) {
  helpPop(scene, layer);
  result(scene, layer);
  scene.sharePop = engine::Ref<SharePop>(buildSharePop(layer));
}
