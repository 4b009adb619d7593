/*
 * Builds three popups of the board: the list of items received, the explanation of one item, and
 * the event question with its yes and no. popRoot makes what they share, a full-screen root with
 * its component, a dimmed backdrop and the frame, and the builders then place their contents
 * relative to that frame. Most texts start empty, because the component holds references through
 * which they can be filled. A popup is switched off and stored in the scene once its parts are
 * linked.
 */
#include "board/layout/BoardLayout.h"

#include <string>

#include "board/events/EventPop.h"
#include "board/events/ItemGetPop.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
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
using Txt = engine::Ref<engine::Text>;

// A hidden popup's root over a dimmed screen, with its component and its frame.
template <class T>
T* popRoot(GameScene& scene, GameObject* layer, const std::string& name, glm::vec2 wakuSize,
           float wakuY = 40) {
  // T has to offer the fields gameScene and waku, which are set here. The caller still has to
  // switch the popup off and store it in the scene.
  GameObject* root = ui::fill(layer, name);
  root->addComponent<engine::CanvasGroup>();
  T* p = root->addComponent<T>();
  p->gameScene = engine::Ref<GameScene>(&scene);
  // Reaches 2000 units from the centre on each side, far past the stage, and takes part in hit
  // tests so that presses beside the frame stop here instead of reaching the board.
  ui::image(root, "dim", Color(0, 0, 0, 0.45f), {0, 0}, {4000, 4000})->setRaycastTarget(true);
  p->waku = engine::Ref<GameObject>(&HudParts::frame(root, "waku", {0, wakuY}, wakuSize)->gameObject());
  return p;
}

// A money amount in three texts: the whole part with its point, the hundredths, the unit.
void moneyLine(GameObject* parent, const std::string& prefix, glm::vec2 at, float size, Color color, Txt& t1,
               Txt& t2, Txt& t3) {
  // The whole part ends at at.x + 80, where the hundredths begin (98 - 18), and the unit starts at
  // at.x + 110. With at.x = -40 these are 40 and 70. The boxes are fixed, so a much larger font
  // size needs wider ones.
  t1 = Txt(
      HudParts::label(parent, prefix + "1", "", size, at, {160, size + 8}, color, TextAnchor::MiddleRight));
  t2 = Txt(HudParts::label(parent, prefix + "2", "", size * 0.75f, at + glm::vec2{98, -2}, {36, size}, color,
                           TextAnchor::MiddleLeft));
  t3 = Txt(HudParts::label(parent, prefix + "3", "", size, at + glm::vec2{130, 0}, {40, size + 8}, color,
                           TextAnchor::MiddleLeft));
}

void itemSlot(ItemGetPop& p, GameObject* waku, int32_t i) {
  const auto s = static_cast<std::size_t>(i);
  // Slots are created on the same spot, the middle of the popup's frame; this function gives them
  // no places of their own.
  engine::Image* frame = HudParts::panel(waku, "itemWaku" + std::to_string(i + 1),
                                         Color::rgb255(255, 236, 190), {0, 0}, {208, 156});
  GameObject* f = &frame->gameObject();
  p.itemWakus[s] = Img(frame);
  // The name on top; below it a row of the icon on the left and the amount on the right. The popup
  // puts the amount's first text at x -22 for money (its hundredths and unit follow) and at x 27
  // for the other kinds (alone): a right-aligned box 120 wide ends both rows at x 87, so that the
  // row of a three-digit sum sits in the slot's middle beside the icon.
  engine::Image* icon = HudParts::plate(f, "itemImage", Color(1, 1, 1), {-58, -23}, {128, 128});
  // Shrinks the 128 square to about 58, so the icon covers x -87 to -29 and its left edge mirrors
  // the row's right end at 87.
  icon->gameObject().transform().setLocalScale(glm::vec3(0.45f, 0.45f, 1));
  p.itemImages[s] = Img(icon);
  p.itemNameTexts[s] =
      Txt(HudParts::label(f, "itemNameText", "", 22, {0, 40}, {200, 30}, HudParts::kDarkInk));
  // The popup keeps its money texts in four separate fields, and this table turns the slot index
  // into the matching one. The index must stay from 0 to 3; more slots need another field and
  // another entry here.
  ItemGetPop::MoneyTexts* lists[] = {&p.moneyTexts1, &p.moneyTexts2, &p.moneyTexts3, &p.moneyTexts4};
  ItemGetPop::MoneyTexts& m = *lists[s];
  const Color ink = Color::rgb255(150, 70, 10);
  m[0] = Txt(HudParts::label(f, "moneyText1", "", 30, {-22, -23}, {120, 36}, ink, TextAnchor::MiddleRight));
  m[1] = Txt(HudParts::label(f, "moneyText2", "", 20, {56, -25}, {36, 26}, ink, TextAnchor::MiddleLeft));
  m[2] = Txt(HudParts::label(f, "moneyText3", "", 30, {86, -23}, {40, 36}, ink, TextAnchor::MiddleLeft));
  // A slot stays hidden until it is switched on, so unused slots leave no empty frame.
  f->setActive(false);
}

void buildItemGetPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<ItemGetPop>(scene, layer, "itemGetPop", {500, 520}, 20);
  GameObject* waku = p->waku.get();
  HudParts::label(waku, "title", "アイテムゲット！", 36, {0, 210}, {460, 50}, HudParts::kDarkInk);
  for (int32_t i = 0; i < ItemGetPop::SLOT_NUM; ++i)
    itemSlot(*p, waku, i);
  engine::Image* close =
      HudParts::button(waku, "closeButton", "とじる", HudParts::kCancel, {0, -215}, {200, 70});
  p->closeButton = Img(close);
  p->addButton(&close->gameObject(), 1);
  p->gameObject().setActive(false);
  scene.itemGetPop = engine::Ref<ItemGetPop>(p);
}

void buildItemSetsumeiPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<ItemSetsumeiPop>(scene, layer, "itemSetsumeiPop", {500, 400});
  // Looks up the backdrop by the name popRoot gave it. The result is used without a test, so the
  // two names must change together.
  engine::Image* bg = p->gameObject().find("dim")->getComponent<engine::Image>();
  p->bg = Img(bg);
  // Here the backdrop is itself a button, number 1, beside the close button with number 2; in the
  // other two popups it just blocks presses.
  p->addButton(&bg->gameObject(), 1);
  GameObject* waku = p->waku.get();
  engine::Image* icon = HudParts::plate(waku, "itemIcon", Color(1, 1, 1), {-170, 110}, {84, 84});
  // Fits art of any proportions into the 84 square without distorting it.
  icon->setPreserveAspect(true);
  p->itemIcon = Img(icon);
  p->itemNameText = Txt(HudParts::label(waku, "itemNameText", "", 32, {50, 110}, {340, 80},
                                        HudParts::kDarkInk, TextAnchor::MiddleLeft));
  engine::Text* setsumei =
      HudParts::label(waku, "itemSetsumeiText", "", 24, {0, -10}, {440, 140}, HudParts::kDarkInk);
  // Breaks long explanations into lines within the 440 wide box; without it they would run on past
  // the frame.
  setsumei->setWrap(true);
  p->itemSetsumeiText = Txt(setsumei);
  engine::Image* close =
      HudParts::button(waku, "closeButton", "とじる", HudParts::kCancel, {0, -145}, {200, 70});
  p->closeButton = Img(close);
  p->addButton(&close->gameObject(), 2);
  p->gameObject().setActive(false);
  scene.itemSetsumeiPop = engine::Ref<ItemSetsumeiPop>(p);
}

void buildEventPop(GameScene& scene, GameObject* layer) {
  auto* p = popRoot<EventPop>(scene, layer, "eventPop", {560, 460});
  GameObject* waku = p->waku.get();
  // Centred at 200 in a frame whose top is at 230, so the icon stands out 5 above the edge.
  engine::Image* present = HudParts::plate(waku, "presentIcon", Color(1, 1, 1), {0, 200}, {70, 70});
  present->setSprite(HudParts::sprite("イベント_プレゼント"));
  p->presentIcon = Img(present);
  p->eventText = Txt(HudParts::label(waku, "eventText", "", 28, {0, 70}, {520, 150}, HudParts::kDarkInk));
  // The price lies on the frame itself and shares its strip with the money plate below: the price
  // covers y -40 to 0, the plate -65 to 5. Check one when moving the other.
  moneyLine(waku, "priceText", {-40, -20}, 32, Color::rgb255(180, 60, 30), p->priceText1, p->priceText2,
            p->priceText3);
  engine::Image* frame =
      HudParts::panel(waku, "moneyWaku", Color::rgb255(255, 236, 190), {0, -30}, {360, 70});
  p->moneyWaku = Img(frame);
  // The amount belongs to the plate, so showing, hiding or moving moneyWaku takes the three texts
  // along.
  moneyLine(&frame->gameObject(), "moneyText", {-40, 0}, 36, Color::rgb255(150, 70, 10), p->moneyText1,
            p->moneyText2, p->moneyText3);
  // Made without a caption, since the wording varies with the event; the labels added below are
  // the ones the popup keeps. The two buttons leave a gap of 18 about the centre, no on the left
  // and yes on the right.
  engine::Image* yes = HudParts::button(waku, "yesButton", "", HudParts::kButton, {124, -160}, {230, 76});
  engine::Image* no = HudParts::button(waku, "noButton", "", HudParts::kCancel, {-124, -160}, {230, 76});
  p->yesButtonText = Txt(HudParts::label(&yes->gameObject(), "yesButtonText", "", 26, {0, 0}, {220, 70},
                                         HudParts::kInk, TextAnchor::MiddleCenter, true));
  p->noButtonText = Txt(HudParts::label(&no->gameObject(), "noButtonText", "", 26, {0, 0}, {220, 70},
                                        HudParts::kInk, TextAnchor::MiddleCenter, true));
  p->yesButton = Img(yes);
  p->noButton = Img(no);
  // Yes is number 1 and no is number 2; the click handling depends on this pairing, so keep it
  // when rearranging the buttons.
  p->addButton(&yes->gameObject(), 1);
  p->addButton(&no->gameObject(), 2);
  p->gameObject().setActive(false);
  scene.eventPop = engine::Ref<EventPop>(p);
}

}  // namespace

void BoardLayout::buildItemPops(GameScene& scene, GameObject* popLayer) {
  buildItemGetPop(scene, popLayer);
  buildItemSetsumeiPop(scene, popLayer);
  buildEventPop(scene, popLayer);
}
