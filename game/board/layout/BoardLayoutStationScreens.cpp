#include <string>

#include "app/MyScroll.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/UILayerController.h"
#include "board/layout/BoardLayout.h"
#include "board/layout/BoardModels.h"
#include "board/layout/HudParts.h"
#include "board/progression/StationArt.h"
#include "board/progression/StationChild.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationList.h"
#include "board/progression/StationSyousaiPop.h"
#include "board/progression/StationZouchikuPop.h"
#include "board/scene/GameScene.h"
#include "engine/render/ScreenCover.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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

const Color kRow = Color::rgb255(255, 252, 240);
const Color kInkBlue = Color::rgb255(20, 62, 92);
const Color kMoney = Color::rgb255(180, 90, 20);
const Color kSpec = Color::rgb255(40, 130, 60);
/// The row's height in the list, stage units.
constexpr float kRowHeight = 210;
// Handed to the scroll as its item count. Seven rows of 210 make 1470 units, while the scroll area
// is 1000 high and can touch at most six stacked rows (four whole and two cut), so one is left to
// spare. Raise this if the area grows or the rows get lower.
constexpr int kRowCount = 7;

// Wraps HudParts::label so that the result can go straight into a component's field. It leaves out
// label's last argument, so callers that want it, such as badge and the list's title, use
// HudParts::label themselves.
Txt text(GameObject* parent, const std::string& name, const std::string& s, float size, glm::vec2 at, glm::vec2 box,
         Color color, TextAnchor align = TextAnchor::MiddleCenter) {
  return Txt(HudParts::label(parent, name, s, size, at, box, color, align));
}

// A money amount in three texts from `at` rightwards: the whole part with its point, the
// hundredths, the unit.
void money(GameObject* parent, const std::string& prefix, glm::vec2 at, float size, Color color, Txt& t1, Txt& t2,
           Txt& t3) {
  // The whole part is right-aligned and the hundredths are left-aligned, so both meet at x + 20
  // however many digits there are. With `at` x = 120, the first box is centred on 80 and is 120
  // wide, ending at 140; the second is centred on 158 and is 36 wide, starting at 140. Change an
  // offset or a width and the seam opens or overlaps.
  t1 = text(parent, prefix + "1", "", size, at + glm::vec2{-40, 0}, {120, size + 8}, color, TextAnchor::MiddleRight);
  t2 = text(parent, prefix + "2", "", size * 0.7f, at + glm::vec2{38, -2}, {36, size}, color, TextAnchor::MiddleLeft);
  // In all, a price covers `at` - 100 to `at` + 86, so it is not centred on `at`. Count with these
  // ends when placing something beside it.
  t3 = text(parent, prefix + "3", "", size, at + glm::vec2{66, 0}, {40, size + 8}, color, TextAnchor::MiddleLeft);
}

// A picture that takes no hits, its sprite given by name.
Img picture(GameObject* parent, const std::string& name, const std::string& sprite, glm::vec2 at, glm::vec2 size) {
  engine::Image* image = HudParts::plate(parent, name, Color(1, 1, 1), at, size);
  // The sprite keeps its proportions inside the box, so `size` is an upper bound and sprites of
  // other shapes can be swapped in later without being stretched.
  image->setPreserveAspect(true);
  StationArt::setImage(image, sprite);
  return Img(image);
}

// A picture with a caption child "label" that follows its sprite (the step badge's "x5", "x10").
Img badge(GameObject* parent, const std::string& name, const std::string& sprite, glm::vec2 at, glm::vec2 size,
          float fontSize) {
  engine::Image* image = HudParts::plate(parent, name, Color(1, 1, 1), at, size);
  image->setPreserveAspect(true);
  // The caption child is made before the sprite is set, and its name has to stay "label" for the
  // caption to follow the picture.
  HudParts::label(&image->gameObject(), "label", "", fontSize, {0, 0}, size, HudParts::kInk, TextAnchor::MiddleCenter,
                  true);
  StationArt::setImage(image, sprite);
  return Img(image);
}

// A button whose picture (and its caption child "label") follows a sprite.
Img artButton(GameObject* parent, const std::string& name, const std::string& sprite, glm::vec2 at, glm::vec2 size,
              float fontSize = 26) {
  // The button is given a single space as its caption, because the real one comes with the sprite
  // set on the next line.
  engine::Image* b = HudParts::button(parent, name, " ", Color(1, 1, 1), at, size, fontSize);
  StationArt::setImage(b, sprite, true);
  return Img(b);
}

// The level-up flash: four rings over the button, fading.
std::vector<Img> flash(GameObject* parent, glm::vec2 at, glm::vec2 size) {
  std::vector<Img> frames;
  for (int k = 0; k < 4; ++k) {
    // The rings grow as they fade: scales 1, 1.12, 1.24 and 1.36 with alphas 0.6, 0.48, 0.36 and
    // 0.24. Over a 150 x 64 button the last ring is 204 x 87.
    const float grow = 1.0f + 0.12f * static_cast<float>(k);
    engine::Image* f = HudParts::plate(parent, "lvupAnimationImage" + std::to_string(k + 1),
                                       Color(1, 1, 0.75f, 0.6f - 0.12f * static_cast<float>(k)), at, size * grow);
    // The rings start hidden, so the button looks normal until an owner of the returned list
    // switches them on. The list keeps the order from inner to outer.
    f->gameObject().setActive(false);
    frames.emplace_back(f);
  }
  return frames;
}

// `at` is the centre of the first star, not of the row, and the others follow to the right one
// star width apart. To centre a row on x, pass x - 2 * size: the popup gives -64 with size 32,
// which puts the stars at -64, -32, 0, 32 and 64.
std::vector<Img> starRow(GameObject* parent, glm::vec2 at, float size) {
  std::vector<Img> stars;
  for (int k = 0; k < 5; ++k)
    stars.push_back(picture(parent, "star" + std::to_string(k + 1), "ランクの星", at + glm::vec2{size * k, 0},
                            {size, size}));
  return stars;
}

// The experience bar: a dark track and the filled bar on it.
Img bar(GameObject* parent, glm::vec2 at, glm::vec2 size) {
  HudParts::plate(parent, "expBarBack", Color::rgb255(60, 80, 100), at, size);
  // The fill is 4 units smaller than the track in both directions, which leaves a dark border of 2
  // units all round.
  engine::Image* fill = HudParts::plate(parent, "expBar", Color::rgb255(90, 200, 110), at, size - glm::vec2{4, 4});
  // Filled mode is what lets the fill amount cut the bar, from 0 for empty to 1 for full. Without
  // it the bar would show at its whole width.
  fill->setFilled(true);
  fill->setFillAmount(0);
  return Img(fill);
}

// Builds one list row and returns its two components through the reference parameters. The outer
// object carries StationListNode and is what the scroll moves; its child "body" carries
// StationChild and the visible parts. Three groups, "kaihou", "kaihouJoukenTassei" and "mikaihou",
// cover the same area for different station states, so they are meant to be shown one at a time.
// The thumbnail and the name sit outside them and serve every state.
void buildRow(GameScene& scene, GameObject* content, StationListNode*& nodeOut, StationChild*& childOut) {
  // A fully clear image gives the row its rectangle. It takes no hits, so it cannot swallow a
  // touch meant for something else.
  engine::Image* rowImage = ui::image(content, "row", Color(0, 0, 0, 0), {0, 0}, {600, kRowHeight});
  rowImage->setRaycastTarget(false);
  GameObject* row = &rowImage->gameObject();
  // Anchor and pivot are both at the top centre, so a row's y is the distance of its top edge from
  // the top of the content: 0 for the first, -210 for the next when stacked. The body is then
  // shifted down half a row to bring its origin back to the middle.
  row->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  row->rectTransform()->setPivot({0.5f, 1});
  auto* node = row->addComponent<StationListNode>();
  node->gameScene = engine::Ref<GameScene>(&scene);
  // The row's parts are placed from its centre.
  GameObject* body = ui::node(row, "body", {0, -kRowHeight * 0.5f}, {600, kRowHeight});
  auto* c = body->addComponent<StationChild>();
  c->gameScene = engine::Ref<GameScene>(&scene);
  node->stationChild = engine::Ref<StationChild>(c);
  // The panel is 12 lower than the row, 198 of 210, so rows stacked without a gap still show a
  // strip of 12 between their panels.
  HudParts::plate(body, "panel", kRow, {0, 0}, {590, kRowHeight - 12});
  c->thumbnailButton = artButton(body, "thumbnailButton", "駅アイコン枠a", {-218, 0}, {150, 150});
  // The icon is a child of the button's picture, so it moves, scales and hides together with its
  // frame.
  c->stationImage = picture(&c->thumbnailButton->gameObject(), "stationImage", "各駅のアイコン1a", {0, 0}, {128, 128});
  c->nameText = text(body, "nameText", "", 28, {60, 74}, {400, 36}, kInkBlue, TextAnchor::MiddleLeft);

  GameObject* kaihou = ui::node(body, "kaihou", {0, 0}, {600, kRowHeight});
  c->kaihou = engine::Ref<GameObject>(kaihou);
  c->stars = starRow(kaihou, {160, 74}, 24);
  c->kaihouPenguinImage = picture(kaihou, "kaihouPenguinImage", "ペンギンアイコン_1", {-105, 26}, {56, 56});
  c->kaihouPenguinNameText = text(kaihou, "kaihouPenguinNameText", "", 16, {-105, -14}, {90, 22}, kInkBlue);
  text(kaihou, "lvLabel", "Lv.", 22, {-30, 30}, {40, 30}, kInkBlue, TextAnchor::MiddleRight);
  c->lvText = text(kaihou, "lvText", "", 30, {28, 30}, {70, 34}, kInkBlue, TextAnchor::MiddleLeft);
  money(kaihou, "kaihouSpecText", {120, 30}, 24, kSpec, c->kaihouSpecText1, c->kaihouSpecText2, c->kaihouSpecText3);
  text(kaihou, "specUnit", "/秒", 18, {218, 28}, {40, 24}, kSpec, TextAnchor::MiddleLeft);
  c->expBar = bar(kaihou, {40, -8}, {220, 18});
  text(kaihou, "nextRankLevelText1", "あと", 20, {-82, -40}, {50, 26}, kInkBlue, TextAnchor::MiddleRight);
  c->nextRankLevelText2 =
      text(kaihou, "nextRankLevelText2", "", 26, {-30, -40}, {60, 30}, Color::rgb255(200, 60, 40));
  c->nextRankLevelText3 = text(kaihou, "nextRankLevelText3", "", 20, {42, -40}, {90, 26}, kInkBlue,
                               TextAnchor::MiddleLeft);
  money(kaihou, "zouchikuPriceText", {200, -22}, 22, kMoney, c->zouchikuPriceText1, c->zouchikuPriceText2,
        c->zouchikuPriceText3);
  c->zouchikuButton = artButton(kaihou, "zouchikuButton", "リスト画面_整備ボタンa", {215, -68}, {150, 64}, 20);
  // The flash repeats the button's position and size by hand. Move or resize the button and these
  // numbers have to change with it, here and in the popup below.
  c->lvupAnimationImages = flash(kaihou, {215, -68}, {150, 64});
  // Left of the price, clear of its hundredths and unit.
  c->stationLvupx10SelectImage =
      badge(kaihou, "stationLvupx10SelectImage", "ランクアップx5_mini", {128, -36}, {56, 30}, 18);
  // This button has a fixed caption and no sprite of its own, so it comes straight from HudParts
  // instead of artButton.
  engine::Image* warp = HudParts::button(kaihou, "warpButton", "ワープ", HudParts::kCancel, {40, -76}, {110, 40}, 20);
  c->warpButton = Img(warp);

  GameObject* jouken = ui::node(body, "kaihouJoukenTassei", {0, 0}, {600, kRowHeight});
  c->kaihouJoukenTassei = engine::Ref<GameObject>(jouken);
  // This group has its own penguin picture and name, apart from those in "kaihou", since a group's
  // children vanish with it when it is switched off.
  c->penguinImage = picture(jouken, "penguinImage", "ペンギンアイコン_1", {-100, 22}, {60, 60});
  c->penguinNameText = text(jouken, "penguinNameText", "", 18, {-100, -22}, {110, 24}, kInkBlue);
  text(jouken, "specLabel", "建設後の収益", 18, {60, 34}, {160, 24}, kInkBlue);
  money(jouken, "specText", {60, 8}, 24, kSpec, c->specText1, c->specText2, c->specText3);
  text(jouken, "priceLabel", "建設費", 18, {60, -30}, {160, 24}, kInkBlue);
  money(jouken, "kaihouPriceText", {60, -56}, 24, kMoney, c->kaihouPriceText1, c->kaihouPriceText2,
        c->kaihouPriceText3);
  c->kaihouButton = artButton(jouken, "kaihouButton", "リスト画面_建設ボタンa", {215, -50}, {150, 64}, 22);

  GameObject* mikaihou = ui::node(body, "mikaihou", {0, 0}, {600, kRowHeight});
  c->mikaihou = engine::Ref<GameObject>(mikaihou);
  text(mikaihou, "message", "まだ列車がとうちゃくしていません", 22, {60, -10}, {420, 30}, Color::rgb255(120, 100, 80));
  nodeOut = node;
  childOut = c;
}

engine::Image* screenImage(GameObject* parent, const std::string& name, Color color, glm::vec2 at, glm::vec2 size) {
  engine::Image* image = ui::image(parent, name, color, at, size);
  return image;
}

}  // namespace

// Assembles the list screen from back to front: backdrop, scroll area, then header and footer, so
// that the bars are added after the rows that slide under them. The components are wired to each
// other here, which means the scroll and the list need no lookups by name. The finished screen is
// reached through layer.stationList.
void BoardLayout::buildStationList(GameScene& scene, UILayerController& layer, GameObject* parent) {
  GameObject* g = HudParts::stageGroup(parent, "stationList");
  g->addComponent<engine::CanvasGroup>();
  auto* list = g->addComponent<StationList>();
  list->gameScene = engine::Ref<GameScene>(&scene);
  // The backdrop and both bars reach past the stage to every edge of a taller or wider screen.
  screenImage(g, "background", Color::rgb255(220, 238, 248), {0, 0}, {HudParts::kBarWidth, 4000})
      ->gameObject()
      .addComponent<engine::ScreenCover>();
  // The scroll area: rows start 100 under its top, under the list's header.
  engine::Image* viewport = screenImage(g, "stationListScroll", Color(0, 0, 0, 0), {0, 95}, {620, 1000});
  // The content starts with no height and hangs from the top centre of the scroll area, so rows
  // placed in it count downwards from its upper edge.
  GameObject* content = ui::node(&viewport->gameObject(), "content", {0, 0}, {600, 0});
  content->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  content->rectTransform()->setPivot({0.5f, 1});
  StationListNode* node = nullptr;
  StationChild* child = nullptr;
  // Just one row is built. It becomes the scroll's template, and the count set with it says how
  // many rows the scroll works with.
  buildRow(scene, content, node, child);
  auto* scroll = viewport->gameObject().addComponent<StationListScroll>();
  scroll->targetObj = engine::Ref<GameObject>(content);
  scroll->rowTemplate = engine::Ref<GameObject>(&node->gameObject());
  scroll->instantateItemCount = kRowCount;
  scroll->Range = 0;
  list->stationListScroll = engine::Ref<StationListScroll>(scroll);

  GameObject* head = &screenImage(g, "header", HudParts::kBar, {0, 486}, {HudParts::kBarWidth, 148})->gameObject();
  // The flag tells the two bars apart: true for the header at the top, false for the footer at the
  // bottom. Together with the extra bar width this covers the screen beyond the stage.
  HudParts::edgeStrip(head, HudParts::kBar, true);
  HudParts::label(head, "title", "駅リスト", 36, {0, 0}, {300, 60}, HudParts::kInk, TextAnchor::MiddleCenter, true);
  list->header = engine::Ref<GameObject>(head);
  list->returnButton = Img(HudParts::button(head, "returnButton", "もどる", HudParts::kCancel, {-230, 0}, {140, 64}));
  list->stationLvupx10SelectButton = artButton(head, "stationLvupx10SelectButton", "ランクアップx1", {230, 0}, {140, 60});
  GameObject* foot = &screenImage(g, "footer", HudParts::kBar, {0, -559}, {HudParts::kBarWidth, 100})->gameObject();
  HudParts::edgeStrip(foot, HudParts::kBar, false);
  list->footer = engine::Ref<GameObject>(foot);
  // Hidden as the last step, once all parts and refs are in place. The screen stays out of sight
  // until something activates it.
  g->setActive(false);
  layer.stationList = engine::Ref<StationList>(list);
}

namespace {

// Makes the shared frame of a popup: a root filling the layer, a dimming backdrop "bg" and the
// panel "waku", with component T on the root. T needs the fields gameScene and waku. The root is
// returned still active; each caller fills the panel, hides the root and puts the ref on the
// scene.
template <class T>
T* popRoot(GameScene& scene, GameObject* layer, const std::string& name, glm::vec2 wakuSize) {
  GameObject* root = ui::fill(layer, name);
  root->addComponent<engine::CanvasGroup>();
  T* p = root->addComponent<T>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  // The half-transparent backdrop is far larger than the panel and takes hits, so touches beside
  // the panel do not reach the screen below while the popup is open.
  ui::image(root, "bg", Color(0, 0, 0, 0.5f), {0, 0}, {4000, 4000})->setRaycastTarget(true);
  // The panel sits 20 above the centre. Its contents are children of it and are placed from its
  // middle, so they move along if that offset changes.
  p->waku = engine::Ref<GameObject>(&ui::image(root, "waku", HudParts::kPaper, {0, 20}, wakuSize)->gameObject());
  return p;
}

// The detail popup for one station. It repeats the three state groups of a list row at a larger
// size, with icon, number, name and penguin placed directly on the panel because they are needed
// in more than one state.
void buildSyousaiPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<StationSyousaiPop>(scene, layer, "stationSyousaiPop", {580, 880});
  // Found by name, so it depends on popRoot calling the backdrop "bg". The same holds for the two
  // other popups that keep this ref.
  p->bg = Img(p->gameObject().find("bg")->getComponent<engine::Image>());
  GameObject* w = p->waku.get();
  p->stationImageWaku = picture(w, "stationImageWaku", "駅アイコン枠a", {0, 245}, {190, 190});
  p->stationImage = picture(&p->stationImageWaku->gameObject(), "stationImage", "各駅のアイコン1a", {0, 0}, {160, 160});
  engine::Image* no = HudParts::plate(w, "stationNoImage", HudParts::kBar, {-200, 244}, {72, 72});
  p->stationNoImage = Img(no);
  p->stationNoText = text(&no->gameObject(), "stationNoText", "", 34, {0, 0}, {70, 60}, HudParts::kInk);
  p->stationNameText = text(w, "stationNameText", "", 34, {0, 124}, {520, 44}, kInkBlue);
  // The icon ends above the master's name, whose y the popup sets by the station's state.
  p->penguinImage = picture(w, "penguinImage", "ペンギンアイコン_1", {-190, -39}, {62, 62});
  // At this starting height the name's box ends at -83.5 + 13 = -70.5, and the icon above reaches
  // down to -39 - 31 = -70, so they sit half a unit apart.
  p->penguinNameText = text(w, "penguinNameText", "", 20, {-190, -83.5f}, {150, 26}, kInkBlue);

  GameObject* kaihou = ui::node(w, "kaihou", {0, 0}, {580, 880});
  p->kaihou = engine::Ref<GameObject>(kaihou);
  p->stars = starRow(kaihou, {-64, 84}, 32);
  text(kaihou, "lvLabel", "Lv.", 26, {-40, 40}, {50, 34}, kInkBlue, TextAnchor::MiddleRight);
  p->lvText = text(kaihou, "lvText", "", 36, {46, 40}, {90, 40}, kInkBlue, TextAnchor::MiddleLeft);
  p->expBar = bar(kaihou, {0, 4}, {420, 22});
  text(kaihou, "nextRankLevelText1", "あと", 22, {-80, -30}, {60, 30}, kInkBlue, TextAnchor::MiddleRight);
  p->nextRankLevelText2 = text(kaihou, "nextRankLevelText2", "", 30, {-20, -30}, {70, 34}, Color::rgb255(200, 60, 40));
  p->nextRankLevelText3 = text(kaihou, "nextRankLevelText3", "", 22, {60, -30}, {110, 30}, kInkBlue,
                               TextAnchor::MiddleLeft);
  text(kaihou, "specLabel", "収益", 22, {10, -78}, {80, 30}, kInkBlue, TextAnchor::MiddleRight);
  money(kaihou, "kaihouSpecText", {110, -78}, 28, kSpec, p->kaihouSpecText1, p->kaihouSpecText2, p->kaihouSpecText3);
  text(kaihou, "specUnit", "/秒", 20, {220, -80}, {50, 26}, kSpec, TextAnchor::MiddleLeft);
  money(kaihou, "zouchikuPriceText", {90, -150}, 28, kMoney, p->zouchikuPriceText1, p->zouchikuPriceText2,
        p->zouchikuPriceText3);
  p->zouchikuButton = artButton(kaihou, "zouchikuButton", "ポップ画面_ランクアップボタンa", {100, -225}, {220, 84}, 30);
  p->lvupAnimationImages = flash(kaihou, {100, -225}, {220, 84});
  p->stationLvupx10SelectImage =
      badge(kaihou, "stationLvupx10SelectImage", "ランクアップx5_mini", {190, -186}, {70, 36}, 22);
  p->stationLvupx10SelectButton =
      artButton(kaihou, "stationLvupx10SelectButton", "ランクアップx1", {-170, -225}, {150, 64});
  p->warpButton = Img(HudParts::button(kaihou, "warpButton", "ワープ", HudParts::kCancel, {-170, -150}, {150, 56}, 24));

  GameObject* jouken = ui::node(w, "kaihouJoukenTassei", {0, 0}, {580, 880});
  p->kaihouJoukenTassei = engine::Ref<GameObject>(jouken);
  text(jouken, "specLabel", "建設後の収益", 22, {60, 0}, {220, 30}, kInkBlue);
  money(jouken, "specText", {60, -36}, 28, kSpec, p->specText1, p->specText2, p->specText3);
  text(jouken, "priceLabel", "建設費", 22, {60, -90}, {220, 30}, kInkBlue);
  money(jouken, "kaihouPriceText", {60, -126}, 28, kMoney, p->kaihouPriceText1, p->kaihouPriceText2,
        p->kaihouPriceText3);
  p->kaihouButton = artButton(jouken, "kaihouButton", "ポップ画面_建設ボタンa", {0, -230}, {220, 84}, 30);

  // Unlike the row's version of this group, this one also shows the price, in texts of its own.
  GameObject* mikaihou = ui::node(w, "mikaihou", {0, 0}, {580, 880});
  p->mikaihou = engine::Ref<GameObject>(mikaihou);
  text(mikaihou, "message", "列車がとうちゃくすると建てられます", 22, {0, -40}, {520, 30}, Color::rgb255(120, 100, 80));
  text(mikaihou, "priceLabel", "建設費", 22, {0, -100}, {220, 30}, kInkBlue);
  money(mikaihou, "mikaihouPriceText", {0, -136}, 28, kMoney, p->mikaihouPriceText1, p->mikaihouPriceText2,
        p->mikaihouPriceText3);

  // The return button hangs on the panel and not in a state group, so it can be used whichever
  // group is shown.
  p->returnButton = Img(HudParts::button(w, "returnButton", "もどる", HudParts::kCancel, {0, -365}, {220, 70}));
  // The number given with a button has meaning within its own popup only: the return button is 2
  // here but 4 in buildEnjoPop. Changing one means changing the popup class that reads it.
  p->addButton(&p->returnButton->gameObject(), 2);
  p->addButton(&p->kaihouButton->gameObject(), 8);
  p->gameObject().setActive(false);
  scene.stationSyousaiPop = engine::Ref<StationSyousaiPop>(p);
}

// Announces that a station can now be built and offers to do it at once or later. Its backdrop
// gets neither a field nor a button number, so it dims and blocks the screen but gives no answer.
void buildJoukenTasseiPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<StationKaihouJoukenTasseiPop>(scene, layer, "stationKaihouJoukenTasseiPop", {560, 660});
  GameObject* w = p->waku.get();
  text(w, "title", "駅をたてられるようになった！", 32, {0, 280}, {520, 44}, kInkBlue);
  p->stationIcon = picture(w, "stationIcon", "各駅のアイコン1a", {-150, 160}, {140, 140});
  p->stationNameText = text(w, "stationNameText", "", 30, {80, 170}, {300, 40}, kInkBlue);
  p->penguinIcon = picture(w, "penguinIcon", "ペンギンアイコン_1", {-150, 30}, {90, 90});
  text(w, "penguinLabel", "駅長", 20, {80, 50}, {200, 26}, kInkBlue);
  p->penguinNameText = text(w, "penguinNameText", "", 26, {80, 20}, {300, 34}, kInkBlue);
  text(w, "specLabel", "建設後の収益", 22, {0, -50}, {300, 30}, kInkBlue);
  money(w, "specText", {0, -84}, 28, kSpec, p->specText1, p->specText2, p->specText3);
  text(w, "priceLabel", "建設費", 22, {0, -130}, {300, 30}, kInkBlue);
  money(w, "priceText", {0, -164}, 28, kMoney, p->priceText1, p->priceText2, p->priceText3);
  // The yes button uses the same sprite and size as the build button of the detail popup, while
  // the other is a plain captioned button. They lie at x 125 and -125, each 220 wide, which leaves
  // 30 between them.
  p->yesButton = artButton(w, "yesButton", "ポップ画面_建設ボタンa", {125, -260}, {220, 84}, 30);
  p->noButton = Img(HudParts::button(w, "noButton", "あとで", HudParts::kCancel, {-125, -260}, {220, 84}, 30));
  p->addButton(&p->yesButton->gameObject(), 1);
  p->addButton(&p->noButton->gameObject(), 2);
  p->gameObject().setActive(false);
  scene.stationKaihouJoukenTasseiPop = engine::Ref<StationKaihouJoukenTasseiPop>(p);
}

// A short yes-or-no question with the price. The texts are few because the popup shows neither the
// station's name nor its income.
void buildEnjoPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<StationKaihouEnjoPop>(scene, layer, "stationKaihouEnjoPop", {500, 380});
  p->bg = Img(p->gameObject().find("bg")->getComponent<engine::Image>());
  GameObject* w = p->waku.get();
  text(w, "message", "この駅を建設しますか？", 30, {0, 120}, {460, 44}, kInkBlue);
  text(w, "priceLabel", "建設費", 22, {0, 50}, {300, 30}, kInkBlue);
  money(w, "priceText", {0, 10}, 32, kMoney, p->priceText1, p->priceText2, p->priceText3);
  p->yesButton = Img(HudParts::button(w, "yesButton", "はい", HudParts::kButton, {115, -110}, {200, 76}, 30));
  p->returnButton = Img(HudParts::button(w, "returnButton", "もどる", HudParts::kCancel, {-115, -110}, {200, 76}, 30));
  // The backdrop is registered as a button too, so a touch beside the panel counts as an input of
  // its own, with a number different from the return button's.
  p->addButton(&p->bg->gameObject(), 1);
  p->addButton(&p->yesButton->gameObject(), 2);
  p->addButton(&p->returnButton->gameObject(), 4);
  p->gameObject().setActive(false);
  scene.stationKaihouEnjoPop = engine::Ref<StationKaihouEnjoPop>(p);
}

// Asks before an extension is bought and shows the price with the income before and after it. The
// new income is red to stand out from the green of the old one.
void buildZouchikuPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<StationZouchikuPop>(scene, layer, "stationZouchikuPop", {560, 600});
  p->bg = Img(p->gameObject().find("bg")->getComponent<engine::Image>());
  GameObject* w = p->waku.get();
  p->stationIcon = picture(w, "stationIcon", "各駅のアイコン1a", {0, 200}, {140, 140});
  p->stationZouchikuText = text(w, "stationZouchikuText", "", 28, {0, 105}, {520, 40}, kInkBlue);
  p->stationNameText = text(w, "stationNameText", "", 26, {0, 62}, {520, 36}, kInkBlue);
  text(w, "priceLabel", "増築費", 22, {0, 20}, {300, 30}, kInkBlue);
  money(w, "zouchikuPriceText", {0, -14}, 30, kMoney, p->zouchikuPriceText1, p->zouchikuPriceText2,
        p->zouchikuPriceText3);
  text(w, "specLabel", "収益（毎秒）", 22, {0, -60}, {300, 30}, kInkBlue);
  // Both amounts are set 130 from the arrow. By money's extent the left one covers -230 to -44 and
  // the right one 30 to 216, so neither touches the arrow's box from -20 to 20.
  money(w, "specBeforeText", {-130, -100}, 28, kSpec, p->specBeforeText1, p->specBeforeText2, p->specBeforeText3);
  text(w, "arrow", "→", 30, {0, -100}, {40, 36}, kInkBlue);
  money(w, "specAfterText", {130, -100}, 28, Color::rgb255(200, 60, 40), p->specAfterText1, p->specAfterText2,
        p->specAfterText3);
  p->yesButton = Img(HudParts::button(w, "yesButton", "増築する", HudParts::kButton, {125, -220}, {220, 80}, 30));
  p->returnButton = Img(HudParts::button(w, "returnButton", "もどる", HudParts::kCancel, {-125, -220}, {220, 80}, 30));
  p->addButton(&p->bg->gameObject(), 1);
  p->addButton(&p->yesButton->gameObject(), 2);
  p->gameObject().setActive(false);
  scene.stationZouchikuPop = engine::Ref<StationZouchikuPop>(p);
}

// Makes a white sheet over the whole layer, above which nothing is placed here. The CanvasGroup
// sits on the root, so one alpha value covers the image below it.
void buildWhiteOut(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "whiteOutEnsyutsu");
  // The size of zero is only a start: stretch() on the next line ties the image to its parent's
  // edges, and ScreenCover is added for the area beyond.
  engine::Image* image = ui::image(root, "image", Color(1, 1, 1), {0, 0}, {0, 0});
  image->gameObject().rectTransform()->stretch();
  image->gameObject().addComponent<engine::ScreenCover>();
  // While the sheet is active it catches touches, so nothing underneath can be pressed during the
  // effect.
  image->setRaycastTarget(true);
  root->addComponent<engine::CanvasGroup>();
  auto* w = root->addComponent<WhiteOutEnsyutsu>();
  w->bg = Img(image);
  root->setActive(false);
  scene.whiteOutEnsyutsu = engine::Ref<WhiteOutEnsyutsu>(w);
}

}  // namespace

// The four popups do not depend on one another, as each stores its own ref on the scene. The order
// of the calls only sets the order in which they are added to the layer.
void BoardLayout::buildStationPops(GameScene& scene, GameObject* popLayer) {
  buildJoukenTasseiPop(scene, popLayer);
  buildSyousaiPop(scene, popLayer);
  buildEnjoPop(scene, popLayer);
  buildZouchikuPop(scene, popLayer);
}

// The leading :: picks the helper in the unnamed namespace above. Without it the name would
// resolve to this member function, which would then call itself without end.
void BoardLayout::buildWhiteOut(GameScene& scene, GameObject* popLayer) {
  ::buildWhiteOut(scene, popLayer);
}

// Hangs the particle system on a new child of scene.dorvalin, so that object has to exist before
// this runs, and the stars follow it.
void BoardLayout::buildStarField(GameScene& scene) {
  GameObject* g = BoardModels::node(scene.dorvalin.get(), "starFieldParticle");
  // The node is switched off before the component is added, so the system does not run while its
  // settings are still the defaults.
  g->setActive(false);
  auto* p = g->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = p->settings();
  s.looping = true;
  // Activating the node does not start the stars by itself; whoever uses scene.starFieldParticle
  // has to play it as well.
  s.playOnEnable = false;
  s.duration = 1;
  // With 30 new stars a second living 1 to 2 seconds each, about 45 are in the air at once.
  // Raising the rate or the lifetime raises that number in proportion.
  s.rate = 30;
  s.lifetimeMin = 1.0f;
  s.lifetimeMax = 2.0f;
  s.speedMin = 1;
  s.speedMax = 3;
  s.sizeMin = 0.3f;
  s.sizeMax = 0.7f;
  s.sizeAtEnd = 0.2f;
  s.coneAngle = 70;
  s.radius = 3;
  s.gravity = -0.5f;
  s.colorOverLife = engine::ColorGradient::fadeOut(Color::rgb255(255, 240, 150));
  scene.starFieldParticle = engine::Ref<engine::ParticleSystem>(p);
}
