/*
 * Builds the depot's interface tree: a full-screen touch layer holding the header, the footer and
 * the hidden parts list. Each builder creates the objects, adds the controlling component and
 * stores references in it, and those references are how the controllers later reach their texts,
 * buttons and pictures. buildHud runs the steps in order and finally hands the finished list to
 * the layer. Positions are fixed stage units here; uiPositionSet shifts the bars afterwards for
 * tall screens.
 */
#include "depot/layout/DepotLayout.h"

#include <string>

#include "board/hud/Notice.h"
#include "board/layout/HudParts.h"
#include "depot/PartsChild.h"
#include "depot/PartsList.h"
#include "depot/PartsListNode.h"
#include "depot/PartsListScroll.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/SyaryoukichiSceneFooter.h"
#include "depot/SyaryoukichiSceneHeader.h"
#include "depot/SyaryoukichiSceneUILayerController.h"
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
const Color kRowPanel = Color::rgb255(255, 248, 232);
const Color kRowInk = Color::rgb255(80, 56, 36);

// Lays out one figure as three labels that meet at the x given as right. With right -150, the
// first is centred at -210 and 120 wide, so its right-aligned text ends at -150; the second is
// centred at -136 and 28 wide, so its left-aligned text starts there. The second is 70 percent of
// the size and sits 2 units lower. The labels come back through t1 to t3.
void moneyTexts(GameObject* parent, const std::string& name, float right, float y, float size, Color color, Txt& t1,
                Txt& t2, Txt& t3) {
  t1 = Txt(HudParts::label(parent, name + "1", "0.", size, {right - 60, y}, {120, size + 6}, color,
                           TextAnchor::MiddleRight, true));
  t2 = Txt(HudParts::label(parent, name + "2", "00", size * 0.7f, {right + 14, y - 2}, {28, size}, color,
                           TextAnchor::MiddleLeft, true));
  t3 = Txt(HudParts::label(parent, name + "3", "", size, {right + 40, y}, {30, size + 6}, color,
                           TextAnchor::MiddleLeft, true));
}

void token(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 at) {
  HudParts::plate(parent, name, Color(1, 1, 1), at, {26, 26})->setSprite(HudParts::sprite(sprite));
}

void buildHeader(SyaryoukichiScene& scene, GameObject* root) {
  GameObject* g = HudParts::stageGroup(root, "syaryoukichiSceneHeader");
  g->addComponent<engine::CanvasGroup>();
  auto* h = g->addComponent<SyaryoukichiSceneHeader>();
  h->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  engine::Image* bar = ui::image(g, "header", Color(1, 1, 1), {0, 495}, {HudParts::kBarWidth, 130},
                                 HudParts::sprite("ヘッダー_背景"));
  HudParts::edgeStrip(&bar->gameObject(), HudParts::kBarEdge, true);
  h->header = Img(bar);
  token(g, "moneyIcon", "ヘッダー_コイン", {-296, 532});
  moneyTexts(g, "headerMoneyText", -150, 532, 30, kCoin, h->headerMoneyText1, h->headerMoneyText2,
             h->headerMoneyText3);
  moneyTexts(g, "totalSpecText", 10, 532, 24, HudParts::kInk, h->totalSpecText1, h->totalSpecText2,
             h->totalSpecText3);
  HudParts::label(g, "totalSpecCaption", "/秒", 18, {84, 530}, {40, 24}, HudParts::kInk, TextAnchor::MiddleLeft, true);
  token(g, "heartIcon", "ヘッダー_ハート", {-296, 494});
  h->heartText = Txt(HudParts::label(g, "heartText", "0", 26, {-220, 494}, {120, 32}, HudParts::kInk,
                                     TextAnchor::MiddleLeft, true));
  token(g, "nejiIcon", "ヘッダー_ねじ", {-140, 494});
  h->nejiText = Txt(HudParts::label(g, "nejiText", "0", 26, {-64, 494}, {120, 32}, HudParts::kInk,
                                    TextAnchor::MiddleLeft, true));
  HudParts::label(g, "title", "車両基地", 26, {230, 512}, {160, 36}, HudParts::kInk, TextAnchor::MiddleCenter, true);
  engine::Image* penguin = HudParts::plate(g, "penguinIcon", Color(1, 1, 1), {-296, 449}, {30, 30});
  penguin->setSprite(HudParts::sprite("ヘッダー_ペンギン"));
  h->penguinIcon = Img(penguin);
  // The strip clips the tip while it slides. It reaches 285 units to each side of its centre, and
  // the tip's resting x of 0 is measured from that centre, which is where the header's slide ends.
  GameObject* strip = ui::node(g, "tsuuchiMask", {10, 449}, {570, 32});
  strip->addComponent<engine::RectMask>();
  engine::Text* tip = HudParts::label(strip, "tsuuchiText", "", 19, {0, 0}, {560, 30}, HudParts::kInk,
                                      TextAnchor::MiddleLeft, true);
  // The strip is 32 units high, room for one line, so a long tip must not break into a second.
  tip->setWrap(false);
  h->tsuuchiText = Txt(tip);
  scene.syaryoukichiSceneHeader = engine::Ref<SyaryoukichiSceneHeader>(h);
}

// Makes the badge a child of the button, so it moves and hides with it. It starts hidden, and the
// footer's noticeUpdate shows it when a part can be improved.
engine::Ref<Notice> badge(engine::Image* button) {
  engine::Image* b = ui::image(&button->gameObject(), "partsListButtonNotice", Color::rgb255(230, 40, 40), {80, 30},
                               {28, 28});
  // The badge lies over the button's upper right corner and would otherwise take touches meant for
  // the button.
  b->setRaycastTarget(false);
  HudParts::label(&b->gameObject(), "label", "!", 20, {0, 0}, {28, 28}, HudParts::kInk);
  auto* notice = b->gameObject().addComponent<Notice>();
  b->gameObject().setActive(false);
  return engine::Ref<Notice>(notice);
}

void buildFooter(SyaryoukichiScene& scene, GameObject* root) {
  GameObject* g = HudParts::stageGroup(root, "syaryoukichiSceneFooter");
  g->addComponent<engine::CanvasGroup>();
  auto* f = g->addComponent<SyaryoukichiSceneFooter>();
  f->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  engine::Image* bar = ui::image(g, "footer", Color(1, 1, 1), {0, -505}, {HudParts::kBarWidth, 110},
                                 HudParts::sprite("フッター_背景"));
  HudParts::edgeStrip(&bar->gameObject(), HudParts::kBarEdge, false);
  f->footer = Img(bar);
  engine::Image* list = HudParts::button(g, "partsListButton", "パーツリスト", HudParts::kButton, {-150, -502},
                                         {220, 76}, 26);
  f->partsListButton = Img(list);
  f->partsListButtonNotice = badge(list);
  f->returnButton = Img(HudParts::button(g, "returnButton", "もどる", HudParts::kCancel, {170, -502}, {180, 76}, 26));
  // The bar's top edge is at -505 + 55 = -450 and this picture's bottom edge at -400 - 32 = -432,
  // which leaves 18 units between them. The footer's onUpdate switches the picture on and off, so
  // its active state set elsewhere lasts until the next frame.
  engine::Image* sousa = HudParts::plate(g, "sousaImage", Color(1, 1, 1), {0, -400}, {300, 64});
  sousa->setSprite(HudParts::sprite("車両基地_操作説明"));
  HudParts::label(&sousa->gameObject(), "label", "パーツをタップしてね", 20, {24, 0}, {220, 40}, HudParts::kInk,
                  TextAnchor::MiddleCenter, true);
  f->sousaImage = Img(sousa);
  scene.syaryoukichiSceneFooter = engine::Ref<SyaryoukichiSceneFooter>(f);
}

// One row: number, name and, on the maintained panel, the three pictures with a button each; the
// not-maintained panel says so.
GameObject* rowTemplate(SyaryoukichiScene& scene, GameObject* content) {
  GameObject* row = ui::node(content, "partsListRow", {0, 0}, {600, 200});
  if (engine::RectTransform* r = row->rectTransform()) {
    // Anchors and pivot are at the top centre, so a row's y is the distance of its top edge from
    // the top of the content, negative going down.
    r->setAnchorMin({0.5f, 1});
    r->setAnchorMax({0.5f, 1});
    r->setPivot({0.5f, 1});
  }
  auto* node = row->addComponent<PartsListNode>();
  node->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  auto* child = row->addComponent<PartsChild>();
  child->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  // Both components sit on the same row object; the node keeps a reference to the child that holds
  // the row's texts, pictures and buttons.
  node->partsChild = engine::Ref<PartsChild>(child);
  GameObject* panel = &HudParts::panel(row, "panel", kRowPanel, {0, -100}, {590, 190})->gameObject();
  child->partsNoText = Txt(HudParts::label(panel, "partsNoText", "1", 30, {-262, 62}, {50, 40}, kRowInk));
  child->nameText = Txt(HudParts::label(panel, "nameText", "", 26, {-40, 62}, {380, 40}, kRowInk, TextAnchor::MiddleLeft));
  // Two groups of equal size share the panel. The buttons hang under kaihou and the message under
  // mikaihou, so switching a group takes its contents along. Pictures, letters, number and name
  // hang on the panel itself and do not depend on either group.
  GameObject* kaihou = ui::node(panel, "kaihou", {0, 0}, {590, 190});
  GameObject* mikaihou = ui::node(panel, "mikaihou", {0, 0}, {590, 190});
  child->kaihou = engine::Ref<GameObject>(kaihou);
  child->mikaihou = engine::Ref<GameObject>(mikaihou);
  static const char* const kLetters[] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) {
    // The three columns stand at x -170, 0 and 170.
    const float x = -170.0f + 170.0f * static_cast<float>(k);
    engine::Image* picture = HudParts::plate(panel, std::string("partsImage") + kLetters[k], Color(1, 1, 1), {x, 4}, {84, 84});
    // A picture that is not square keeps its proportions inside the 84 by 84 box.
    picture->setPreserveAspect(true);
    // Pictures, buttons and price texts are appended once per pass, so index 0 is A, 1 is B and 2
    // is C in each of the three lists. Skipping an append would shift the later columns against
    // each other.
    child->partsImages.emplace_back(picture);
    HudParts::label(panel, std::string("letter") + kLetters[k], kLetters[k], 18, {x - 50, 34}, {24, 24}, kRowInk);
    engine::Image* button = HudParts::button(kaihou, std::string("kyoukaButton") + kLetters[k], "", HudParts::kButton,
                                             {x, -62}, {120, 56});
    button->setSprite(HudParts::sprite("パーツリスト_整備ボタンd"));
    child->kyoukaButtons.emplace_back(button);
    GameObject* b = &button->gameObject();
    HudParts::plate(b, "neji", Color(1, 1, 1), {-36, 0}, {24, 24})->setSprite(HudParts::sprite("ヘッダー_ねじ"));
    child->kyoukaPriceTexts.emplace_back(HudParts::label(b, "kyoukaPriceText", "500", 22, {10, 0}, {70, 30},
                                                         HudParts::kInk, TextAnchor::MiddleCenter, true));
  }
  // Stands at y -62, the height of the buttons, so the message takes their place on a part that is
  // not maintained.
  HudParts::label(mikaihou, "mikaihouText", "まだ整備されていません", 22, {0, -62}, {400, 40}, Color::rgb255(150, 130, 110));
  return row;
}

}  // namespace

void DepotLayout::buildPartsList(SyaryoukichiScene& scene, GameObject* parent) {
  GameObject* root = HudParts::stageGroup(parent, "partsList");
  root->addComponent<engine::CanvasGroup>();
  auto* list = root->addComponent<PartsList>();
  list->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  // At 3000 units high the backdrop still covers the stage on tall screens, and as a raycast
  // target it catches touches that would otherwise fall through to the depot.
  ui::image(root, "bg", Color(0.05f, 0.12f, 0.2f, 0.88f), {0, 0}, {HudParts::kBarWidth, 3000})->setRaycastTarget(true);
  // Fully transparent but still a raycast target, so a touch in the gap between two rows also
  // lands on the scroll area.
  GameObject* scrollArea = &ui::image(root, "partsListScroll", Color(0, 0, 0, 0), {0, 0}, {620, 860})->gameObject();
  scrollArea->getComponent<engine::Image>()->setRaycastTarget(true);
  scrollArea->addComponent<engine::RectMask>();
  GameObject* content = ui::node(scrollArea, "content", {0, 0}, {620, 0});
  if (engine::RectTransform* r = content->rectTransform()) {
    // The content begins with no height. With its pivot at the top, any height given to it later
    // extends downward and the first row stays in place.
    r->setAnchorMin({0.5f, 1});
    r->setAnchorMax({0.5f, 1});
    r->setPivot({0.5f, 1});
  }
  auto* scroll = scrollArea->addComponent<PartsListScroll>();
  scroll->targetObj = engine::Ref<GameObject>(content);
  scroll->rowTemplate = engine::Ref<GameObject>(rowTemplate(scene, content));
  scroll->Range = 20;
  // Twenty entries share seven recycled rows. At 200 units a row, the 860 high area can touch six
  // at once: starting 180 into the first row it ends at 1040, inside the sixth. uiPositionSet adds
  // 2 x adjY to that height; up to 1200, which is adjY 170, seven rows are still enough.
  scroll->instantateItemCount = 7;
  list->partsListScroll = engine::Ref<PartsListScroll>(scroll);
  // The bars are centred on the stage's edges: their lower (upper) half shows. The header reaches
  // below the depot's header, tip line included.
  GameObject* header = &ui::image(root, "header", HudParts::kBar, {0, 556}, {HudParts::kBarWidth, 270})->gameObject();
  HudParts::edgeStrip(header, HudParts::kBarEdge, true);
  // Measured from the bar's centre, which puts the title at 556 - 60 = 496, in the half that
  // shows.
  HudParts::label(header, "title", "パーツリスト", 34, {0, -60}, {400, 50}, HudParts::kInk, TextAnchor::MiddleCenter, true);
  list->header = engine::Ref<GameObject>(header);
  GameObject* footer = &ui::image(root, "footer", HudParts::kBar, {0, -559}, {HudParts::kBarWidth, 220})->gameObject();
  HudParts::edgeStrip(footer, HudParts::kBarEdge, false);
  // The button lands at -559 + 58 = -501, in the bar's visible upper half and almost level with
  // the depot footer's own buttons at -502.
  list->returnButton = Img(HudParts::button(footer, "returnButton", "もどる", HudParts::kCancel, {0, 58}, {200, 76}, 26));
  list->footer = engine::Ref<GameObject>(footer);
  // The list stays inactive until it is opened, which matters to the search at the end of
  // buildHud.
  root->setActive(false);
}

void DepotLayout::buildHud(SyaryoukichiScene& scene, GameObject* uiLayer) {
  GameObject* root = ui::fill(uiLayer, "syaryoukichiSceneUILayerController");
  auto* layer = root->addComponent<SyaryoukichiSceneUILayerController>();
  layer->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  engine::Image* bg = ui::image(root, "mainUI_bg", Color(0, 0, 0, 0), {0, 0}, {0, 0});
  // The zero size above is replaced here: the background fills its parent whatever the screen's
  // shape.
  bg->gameObject().rectTransform()->stretch();
  layer->mainUI_bg = engine::Ref<GameObject>(&bg->gameObject());
  scene.syaryoukichiSceneUILayerController = engine::Ref<SyaryoukichiSceneUILayerController>(layer);
  buildHeader(scene, root);
  buildFooter(scene, root);
  // Built after the two bars so that the open list lies over them.
  buildPartsList(scene, root);
  // Needs the list to exist already. The true argument includes inactive objects; without it the
  // hidden list would not be found and uiPositionSet would skip its bars and scroll area.
  layer->partsList = engine::Ref<PartsList>(root->getComponentInChildren<PartsList>(true));
}
