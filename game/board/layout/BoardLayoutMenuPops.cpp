/*
 * Builds the menu, help, play log, three-dice notice and ending popups, all of them hidden at
 * first. Menu, help and dice popups start from popRoot, which supplies the dimmed backdrop, the
 * component and the frame; the ending and the log set up their own full-screen root. Each builder
 * then creates the widgets, stores them in the popup component, registers its buttons with
 * addButton under a number of their own, switches the popup off and stores it in GameScene. From
 * there on the scene's field is the way to reach it.
 */
#include "board/layout/BoardLayout.h"

#include <string>

#include "board/events/Dice3RensyaPop.h"
#include "board/events/EndingEnsyutsu.h"
#include "board/hud/HelpPop.h"
#include "board/hud/LogList.h"
#include "board/hud/LogListNode.h"
#include "board/hud/LogPop.h"
#include "board/hud/MenuPop.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/render/ScreenCover.h"
#include "engine/core/World.h"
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

const Color kToggleInk = Color(1, 1, 1);

// A hidden popup's root over a dimmed screen, its component and its frame.
template <class T>
T* popRoot(GameScene& scene, GameObject* layer, const std::string& name, glm::vec2 wakuSize, float wakuY = 20) {
  // T must be a component with gameScene and waku members. The popup comes back still active and
  // without buttons, so the caller has to fill it, register its buttons and switch it off.
  GameObject* root = ui::fill(layer, name);
  root->addComponent<engine::CanvasGroup>();
  T* p = root->addComponent<T>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  // Far larger than the frame, so it covers the screen at any shape. As a raycast target it
  // catches taps beside the frame, which would otherwise reach what lies behind the popup. The
  // name matters too: bgOf looks it up.
  ui::image(root, "bg", Color(0, 0, 0, 0.45f), {0, 0}, {4000, 4000})->setRaycastTarget(true);
  p->waku = engine::Ref<GameObject>(&HudParts::frame(root, "waku", {0, wakuY}, wakuSize)->gameObject());
  return p;
}

engine::Image* bgOf(BoardPop& p) {
  // Works only for popups made by popRoot, since it relies on a child called "bg" that carries an
  // Image.
  return p.gameObject().find("bg")->getComponent<engine::Image>();
}

// An image button showing an atlas sprite, with a caption of its own over the sprite's free part.
engine::Image* spriteButton(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 at,
                            glm::vec2 size, const std::string& caption, glm::vec2 captionAt, float fontSize) {
  // White is the neutral tint, so the sprite keeps its own colours.
  engine::Image* image = ui::image(parent, name, Color(1, 1, 1), at, size);
  image->setSprite(HudParts::sprite(sprite));
  image->setRaycastTarget(true);
  // The caption's box is as large as the button and is shifted by captionAt. With {22, 3} on the
  // sound buttons the text moves right and slightly up from the middle. An empty caption creates
  // no label at all.
  if (!caption.empty())
    HudParts::label(&image->gameObject(), "label", caption, fontSize, captionAt, {size.x, size.y}, kToggleInk,
                    TextAnchor::MiddleCenter, true);
  return image;
}

engine::Image* qualityButton(GameObject* parent, const std::string& name, const char* sprite, float x,
                             const char* caption) {
  engine::Image* image = ui::image(parent, name, Color(1, 1, 1), {x, 0}, {150, 56});
  // These sprites come from the footer atlas and not through HudParts::sprite. Without the atlas
  // the button stays a plain white plate, still with its caption and still able to take taps.
  if (const engine::SpriteAtlas* footer = Pro::spriteAtlasResources_mainFooter())
    image->setSprite(footer->find(sprite));
  image->setRaycastTarget(true);
  HudParts::label(&image->gameObject(), "label", caption, 24, {0, 2}, {150, 56}, HudParts::kDarkInk);
  return image;
}

void buildMenuPop(GameScene& scene, GameObject* layer) {
  // The frame is 760 high, so its contents run from y 380 down to -380: title and sound buttons at
  // the top, then picture quality, then the wide buttons in steps of 90.
  auto* p = popRoot<MenuPop>(scene, layer, "menuPop", {560, 760});
  GameObject* waku = p->waku.get();
  HudParts::label(waku, "title", "メニュー", 38, {0, 330}, {480, 56}, HudParts::kDarkInk);
  // The backdrop is kept as a button as well and gets number 1 below, so a tap beside the frame is
  // reported to the popup like any other.
  p->bg = Img(bgOf(*p));
  p->bgmButton = Img(spriteButton(waku, "bgmButton", "メニュー_BGMボタンa", {-130, 240}, {240, 78}, "BGM",
                                  {22, 3}, 28));
  p->seButton =
      Img(spriteButton(waku, "seButton", "メニュー_SEボタンa", {130, 240}, {240, 78}, "SE", {22, 3}, 28));
  HudParts::label(waku, "gashitsuTitle", "画質", 26, {0, 160}, {480, 36}, HudParts::kDarkInk);
  // The row node holds the height, so the three buttons only differ in x. At -165, 0 and 165 with
  // a width of 150 they leave gaps of 15 and take up 480 of the 500.
  GameObject* quality = ui::node(waku, "gashitsu", {0, 110}, {500, 60});
  p->gashitsuHighButton = Img(qualityButton(quality, "gashitsuHighButton", "画質設定_高いボタンa", -165, "高い"));
  p->gashitsuNormalButton =
      Img(qualityButton(quality, "gashitsuNormalButton", "画質設定_中くらいボタンa", 0, "ふつう"));
  p->gashitsuLowButton = Img(qualityButton(quality, "gashitsuLowButton", "画質設定_低いボタンa", 165, "低い"));
  p->helpButton = Img(HudParts::button(waku, "helpButton", "あそびかた", HudParts::kButton, {0, 20}, {400, 76}));
  p->lineButton = Img(HudParts::button(waku, "lineButton", "LINEでともだち", Color::rgb255(40, 180, 80),
                                       {0, -70}, {400, 76}, 26));
  p->reviewButton = Img(HudParts::button(waku, "reviewButton", "レビューを書く", Color::rgb255(240, 150, 40),
                                         {0, -160}, {400, 76}, 26));
  p->shareButton = Img(HudParts::button(waku, "shareButton", "シェアする", Color::rgb255(70, 140, 220),
                                        {0, -250}, {400, 76}, 26));
  p->okButton = Img(HudParts::button(waku, "okButton", "とじる", HudParts::kCancel, {0, -335}, {240, 70}));
  // Every button has a bit of its own, so several can be combined in one int32_t; the next free
  // one is 0x800. The table reads the references with get(), so it has to come after all the
  // assignments above.
  const std::pair<engine::Image*, int32_t> bits[] = {
      {p->bg.get(), 1},          {p->bgmButton.get(), 2},           {p->seButton.get(), 4},
      {p->helpButton.get(), 8},  {p->gashitsuHighButton.get(), 0x10}, {p->gashitsuNormalButton.get(), 0x20},
      {p->gashitsuLowButton.get(), 0x40}, {p->lineButton.get(), 0x80}, {p->reviewButton.get(), 0x100},
      {p->shareButton.get(), 0x200}, {p->okButton.get(), 0x400}};
  // The pointers are used unchecked, so each entry in the table must already point to an image.
  for (const auto& [button, bit] : bits)
    p->addButton(&button->gameObject(), bit);
  p->gameObject().setActive(false);
  scene.menuPop = engine::Ref<MenuPop>(p);
}

// One help page: a picture and its text.
GameObject* helpPage(GameObject* waku, const std::string& name, const char* sprite, glm::vec2 pictureSize,
                     const std::string& text) {
  // Picture and text share the page's 520 units of height. The text box is 260 high around y -100
  // and so begins at y 30; a picture 200 high around y 130 ends there as well. A taller picture
  // would run into the text.
  GameObject* page = ui::node(waku, name, {0, -40}, {500, 520});
  // When the sprite is not found the page goes without a picture, and the text keeps its place.
  if (const engine::Sprite* s = HudParts::sprite(sprite)) {
    engine::Image* picture = HudParts::plate(page, "picture", Color(1, 1, 1), {0, 130}, pictureSize);
    picture->setSprite(s);
    // Makes pictureSize a box to fit into, so the sprite is not stretched to its proportions.
    picture->setPreserveAspect(true);
  }
  // Aligned to the upper left, so that longer texts grow downwards from the picture.
  engine::Text* body = HudParts::label(page, "text", text, 24, {0, -100}, {470, 260}, HudParts::kDarkInk,
                                       TextAnchor::UpperLeft);
  body->setWrap(true);
  return page;
}

void buildHelpPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<HelpPop>(scene, layer, "helpPop", {560, 800});
  GameObject* waku = p->waku.get();
  HudParts::label(waku, "title", "あそびかた", 36, {0, 350}, {480, 54}, HudParts::kDarkInk);
  p->bg = Img(bgOf(*p));
  // Each row ties a button's name, sprite and caption to the HelpPop member that will hold it. The
  // member pointer lets one loop fill four different fields.
  const struct {
    const char* name;
    const char* sprite;
    const char* caption;
    Img HelpPop::*button;
  } tabs[] = {{"asobikataButton", "あそびかた_基本ボタンa", "きほん", &HelpPop::asobikataButton},
              {"syaryoukichiButton", "あそびかた_車両基地ボタンa", "車両基地", &HelpPop::syaryoukichiButton},
              {"animalButton", "あそびかた_生き物ボタンa", "生き物", &HelpPop::animalButton},
              {"coinTaniButton", "あそびかた_単位ボタンa", "単位", &HelpPop::coinTaniButton}};
  // The tabs sit at x -195, -65, 65 and 195; at 124 wide they are 6 apart. The loop's limit has to
  // follow the number of rows in the table, and a fifth tab would also need a new spacing.
  for (int i = 0; i < 4; ++i)
    p->*(tabs[i].button) = Img(spriteButton(waku, tabs[i].name, tabs[i].sprite,
                                            {-195 + 130 * static_cast<float>(i), 280}, {124, 64}, tabs[i].caption,
                                            {0, 2}, 22));
  HudParts::plate(waku, "tabLine", Color::rgb255(224, 112, 16), {0, 246}, {520, 6});
  // All four pages lie at the same place in the frame, so only one can sensibly show at a time.
  // This builder leaves that choice open and just hands over the pages.
  p->asobikataObject = engine::Ref<GameObject>(helpPage(
      waku, "asobikataObject", "サイコロ発射ボタンa", {200, 200},
      "サイコロを撃って列車を進めよう。出た目の数だけ進めるマスから、行き先をえらべるよ。\n"
      "止まったマスでコイン・ハート・ねじがもらえたり、イベントがおこったりするよ。\n"
      "駅をひらいて大きくすると、1秒ごとの収入がふえるよ。"));
  p->syaryoukichiObject = engine::Ref<GameObject>(helpPage(
      waku, "syaryoukichiObject", "ひとやすみインステ画面_電車", {360, 160},
      "車両基地では、ねじを使って列車のパーツを整備・強化できるよ。\n"
      "パーツのレベルが上がると、列車の見た目をえらべるようになるよ。"));
  p->animalObject = engine::Ref<GameObject>(helpPage(
      waku, "animalObject", "アイテムポップ用アイコン_ハート", {160, 160},
      "マスで出会った生き物となかまになろう。\n"
      "ハートを使ってランクを上げると、収入アップなどの力で手伝ってくれるよ。"));
  p->coinTaniObject = engine::Ref<GameObject>(helpPage(
      waku, "coinTaniObject", "アイテムポップ用アイコン_コイン", {160, 160},
      "お金は1000ごとに単位が上がるよ。\n"
      "1000A = 1B、1000B = 1C … 1000Z = 1AA\n"
      "1000AA = 1AB … とつづくよ。"));
  p->closeButton = Img(HudParts::button(waku, "closeButton", "とじる", HudParts::kCancel, {0, -350}, {240, 70}));
  // Numbers are counted afresh for each popup: 2 is the first tab here but the BGM button in the
  // menu. As there, the backdrop is registered as number 1.
  const std::pair<engine::Image*, int32_t> bits[] = {{p->bg.get(), 1},
                                                     {p->asobikataButton.get(), 2},
                                                     {p->syaryoukichiButton.get(), 4},
                                                     {p->animalButton.get(), 8},
                                                     {p->coinTaniButton.get(), 0x10},
                                                     {p->closeButton.get(), 0x20}};
  for (const auto& [button, bit] : bits)
    p->addButton(&button->gameObject(), bit);
  p->gameObject().setActive(false);
  scene.helpPop = engine::Ref<HelpPop>(p);
}

void buildDice3RensyaPop(GameScene& scene, GameObject* layer) {
  // Unlike in the menu and help popups, the backdrop is not registered as a button here. It still
  // stops taps, but only OK is reported to the popup.
  auto* p = popRoot<Dice3RensyaPop>(scene, layer, "dice3RensyaPop", {540, 560});
  GameObject* waku = p->waku.get();
  HudParts::label(waku, "title", "サイコロ3れんしゃ", 38, {0, 220}, {480, 56}, Color::rgb255(200, 80, 20));
  engine::Image* picture = HudParts::plate(waku, "picture", Color(1, 1, 1), {0, 90}, {220, 160});
  picture->setSprite(HudParts::sprite("サイコロ発射ボタン_3つ_R"));
  picture->setPreserveAspect(true);
  engine::Text* text = HudParts::label(waku, "text",
                                       "駅が3つひらいたので、サイコロを3つまとめて撃てるようになったよ！\n"
                                       "サイコロをえらぶ画面で使ってみよう。",
                                       26, {0, -70}, {470, 150}, HudParts::kDarkInk);
  text->setWrap(true);
  // The raw pointer is kept because the image is needed twice, for the component's field and for
  // addButton.
  engine::Image* ok = HudParts::button(waku, "okButton", "OK", HudParts::kButton, {0, -210}, {240, 76});
  p->okButton = Img(ok);
  p->addButton(&ok->gameObject(), 1);
  p->gameObject().setActive(false);
  scene.dice3RensyaPop = engine::Ref<Dice3RensyaPop>(p);
}

void buildEndingEnsyutsu(GameScene& scene, GameObject* layer) {
  // Does without popRoot, as this screen has neither a frame nor a dimmed view of the board.
  // CanvasGroup, component and scene reference are therefore set up by hand.
  GameObject* root = ui::fill(layer, "endingEnsyutsu");
  root->addComponent<engine::CanvasGroup>();
  auto* p = root->addComponent<EndingEnsyutsu>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  p->setFullScreen(true);
  // Opaque, unlike popRoot's backdrop, so nothing of the board shows through; it catches the taps
  // as well.
  engine::Image* haikei = ui::image(root, "haikei", Color::rgb255(14, 52, 96), {0, 0}, {4000, 4000});
  haikei->setRaycastTarget(true);
  haikei->gameObject().addComponent<engine::ScreenCover>();
  ui::image(root, "hikari", Color::rgb255(40, 110, 170), {0, 120}, {4000, 420});
  // The two background images hang on the root, while texts, picture and buttons go into the stage
  // group. Whatever the group does to its contents leaves the backgrounds alone.
  GameObject* stage = HudParts::stageGroup(root, "stage");
  HudParts::label(stage, "title", "おめでとう！", 64, {0, 380}, {600, 90}, Color::rgb255(255, 214, 90),
                  TextAnchor::MiddleCenter, true);
  engine::Image* train = HudParts::plate(stage, "train", Color(1, 1, 1), {0, 130}, {520, 240});
  train->setSprite(HudParts::sprite("ひとやすみインステ画面_電車"));
  train->setPreserveAspect(true);
  engine::Text* text = HudParts::label(stage, "text",
                                       "20の駅がぜんぶひらいたよ！\nペンギン鉄道は、これからも\nうみのそこを走りつづけます。",
                                       32, {0, -130}, {560, 200}, Color(1, 1, 1), TextAnchor::MiddleCenter, true);
  text->setWrap(true);
  engine::Image* share = HudParts::button(stage, "shareButton", "シェアする", Color::rgb255(70, 140, 220),
                                          {0, -300}, {360, 86});
  engine::Image* close = HudParts::button(stage, "closeButton", "とじる", HudParts::kCancel, {0, -410}, {260, 76});
  p->shareButton = Img(share);
  p->closeButton = Img(close);
  // The numbers do not follow the order on screen: close is 1 although it stands below share,
  // which is 2.
  p->addButton(&close->gameObject(), 1);
  p->addButton(&share->gameObject(), 2);
  root->setActive(false);
  scene.endingEnsyutsu = engine::Ref<EndingEnsyutsu>(p);
}

// Row image, body and dividing line are all measured from this value. The number of rows created
// by buildLogPop depends on it too.
constexpr float kLogRowHeight = 56;

LogListNode* buildLogRow(GameScene& scene, GameObject* content) {
  engine::Image* rowImage = ui::image(content, "row", Color(0, 0, 0, 0), {0, 0}, {600, kLogRowHeight});
  // The invisible row must not catch touches, so that they reach the list's viewport, which does.
  rowImage->setRaycastTarget(false);
  GameObject* row = &rowImage->gameObject();
  // Anchor and pivot both lie at the top centre, so a row's y is measured from the top edge of the
  // content, and rows further down have a smaller y.
  row->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  row->rectTransform()->setPivot({0.5f, 1});
  auto* node = row->addComponent<LogListNode>();
  node->gameScene = engine::Ref<GameScene>(&scene);
  GameObject* body = ui::node(row, "body", {0, -kLogRowHeight * 0.5f}, {600, kLogRowHeight});
  // The line is 2 high and its centre is 1 above the body's lower edge, at -28 + 1 = -27, so it
  // stays inside its own row.
  HudParts::plate(body, "line", Color::rgb255(180, 200, 215), {0, -kLogRowHeight * 0.5f + 1}, {590, 2});
  using Txt = engine::Ref<engine::Text>;
  // The x positions -250, -10 and 240 are the same as those of the column titles in buildLogPop.
  // Move both together, or the columns no longer stand under their titles.
  node->skipNumText = Txt(HudParts::label(body, "skipNumText", "", 24, {-250, 0}, {90, 40}, HudParts::kDarkInk));
  node->eventNameText = Txt(HudParts::label(body, "eventNameText", "", 24, {-10, 0}, {370, 40}, HudParts::kDarkInk,
                                            TextAnchor::MiddleLeft));
  node->eventLevelText =
      Txt(HudParts::label(body, "eventLevelText", "", 24, {240, 0}, {110, 40}, HudParts::kDarkInk));
  return node;
}

void buildLogPop(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "logPop");
  root->addComponent<engine::CanvasGroup>();
  // Like the ending, a full screen with a root of its own and no frame.
  auto* p = root->addComponent<LogPop>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  p->setFullScreen(true);
  GameObject* g = HudParts::stageGroup(root, "stage");
  engine::Image* background = ui::image(g, "background", Color::rgb255(232, 242, 250), {0, 0}, {HudParts::kBarWidth, 4000});
  background->setRaycastTarget(true);
  background->gameObject().addComponent<engine::ScreenCover>();
  GameObject* head = &ui::image(g, "header", HudParts::kBar, {0, 486}, {HudParts::kBarWidth, 148})->gameObject();
  HudParts::edgeStrip(head, HudParts::kBar, true);
  HudParts::label(head, "title", "プレイログ", 34, {60, 22}, {300, 50}, HudParts::kInk, TextAnchor::MiddleCenter, true);
  using Txt = engine::Ref<engine::Text>;
  // The column titles belong to the fixed header, so they stay in place while the rows scroll.
  p->skipNumText = Txt(HudParts::label(head, "skipNumText", "スキップ", 22, {-250, -44}, {110, 30}, HudParts::kInk));
  p->eventNameText = Txt(HudParts::label(head, "eventNameText", "イベント", 22, {-10, -44}, {370, 30}, HudParts::kInk,
                                         TextAnchor::MiddleLeft));
  p->eventLevelText = Txt(HudParts::label(head, "eventLevelText", "レベル", 22, {240, -44}, {110, 30}, HudParts::kInk));
  engine::Image* back = HudParts::button(head, "returnButton", "もどる", HudParts::kCancel, {-230, 22}, {140, 60});
  p->returnButton = Img(back);
  p->addButton(&back->gameObject(), 1);

  // Its colour is fully transparent, yet it is needed as the surface that takes the touches. At
  // 880 high around y -50 it begins at y 390, 22 below the header, whose lower edge is at 412.
  engine::Image* viewport = ui::image(g, "logList", Color(0, 0, 0, 0), {0, -50}, {620, 880});
  viewport->setRaycastTarget(true);
  // Created with no height and anchored at the top, like the rows, so that it can only extend
  // downwards from the viewport's upper edge.
  GameObject* content = ui::node(&viewport->gameObject(), "content", {0, 0}, {600, 0});
  content->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  content->rectTransform()->setPivot({0.5f, 1});
  LogListNode* row = buildLogRow(scene, content);
  auto* scroll = viewport->gameObject().addComponent<MyInfiniteScroll>();
  scroll->targetObj = engine::Ref<GameObject>(content);
  scroll->rowTemplate = engine::Ref<GameObject>(&row->gameObject());
  // The viewport shows 880 / 56 = 15.7 rows, which can touch 17 rows when both ends are cut. 18
  // leaves one spare; a higher viewport or lower rows need more.
  scroll->instantateItemCount = 18;
  auto* list = viewport->gameObject().addComponent<LogList>();
  // The references form a chain from popup to list to scroll to row template, built from the inner
  // end outwards.
  list->logListScroll = engine::Ref<MyInfiniteScroll>(scroll);
  p->logList = engine::Ref<LogList>(list);
  root->setActive(false);
  scene.logPop = engine::Ref<LogPop>(p);
}

}  // namespace

void BoardLayout::buildMenuPops(GameScene& scene, GameObject* popLayer) {
  // All five go into the same layer, and the order of the calls is the order in which they are
  // added to it.
  buildDice3RensyaPop(scene, popLayer);
  buildEndingEnsyutsu(scene, popLayer);
  buildMenuPop(scene, popLayer);
  buildHelpPop(scene, popLayer);
  buildLogPop(scene, popLayer);
}
