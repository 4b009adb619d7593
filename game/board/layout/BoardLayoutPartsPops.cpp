/*
 * Builds two popups for train parts: the customise list and the notice shown when a part has been
 * attached. The list is nested: the popup's frame carries PartsCustomList, which refers to a
 * scroll whose rows come from buildRowTemplate, and each row pairs a PartsCustomListNode with the
 * PartsCustomChild that holds its texts and images. The small helpers at the top use a sprite when
 * it is found and a flat colour when it is not. Both popups end up inactive, with the scene
 * holding a reference to each.
 */
#include "board/layout/BoardLayout.h"

#include <algorithm>
#include <string>

#include "board/hud/PartsCustomChild.h"
#include "board/hud/PartsCustomList.h"
#include "board/hud/PartsCustomListNode.h"
#include "board/hud/PartsCustomListScroll.h"
#include "board/hud/PartsCustomPop.h"
#include "board/hud/PartsToritsukePop.h"
#include "board/layout/HudParts.h"
#include "board/layout/ListScrollParts.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "train/TrainPartModels.h"
#include "train/TrainPartSprites.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;

namespace {

using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;

// Row height of the list and the number of row objects (four show at a time).
constexpr float kRowHeight = 130;
// The scroll area is 520 high, so 520 / 130 = 4 rows fit exactly. Partway through a row five are
// in view, and the sixth object is a spare.
constexpr int kRowObjects = 6;

// With a sprite the tint is white, which leaves the artwork's colours alone; the fallback colour
// is used only when the sprite is missing. Raycasts are off so that a tap on a picture reaches the
// button it lies on.
engine::Image* picture(GameObject* parent, const std::string& name, const std::string& spriteName,
                       Color fallback, glm::vec2 pos, glm::vec2 size) {
  const engine::Sprite* s = HudParts::sprite(spriteName);
  engine::Image* i = ui::image(parent, name, s ? Color(1, 1, 1) : fallback, pos, size, s);
  i->setRaycastTarget(false);
  return i;
}

// Picks its tint as picture() does. It returns the Image rather than the Button because callers
// keep or parent to the image.
engine::Image* spriteButton(GameObject* parent, const std::string& name, const std::string& spriteName,
                            Color fallback, glm::vec2 pos, glm::vec2 size) {
  const engine::Sprite* s = HudParts::sprite(spriteName);
  return ui::button(parent, name, s ? Color(1, 1, 1) : fallback, pos, size, s)
      ->gameObject()
      .getComponent<engine::Image>();
}

engine::Text* text(GameObject* parent, const std::string& name, const std::string& s, float size, Color color,
                   glm::vec2 pos, glm::vec2 box, TextAnchor align = TextAnchor::MiddleCenter) {
  return HudParts::label(parent, name, s, size, pos, box, color, align);
}

// One row: the part's number on a badge and its name on the left, the three variant buttons on
// the right, each a frame with the variant's icon inside.
GameObject* buildRowTemplate(GameScene& scene, GameObject* content) {
  GameObject* row = buildListRow(content, kRowHeight);
  auto* node = row->addComponent<PartsCustomListNode>();
  auto* child = row->addComponent<PartsCustomChild>();
  node->gameScene = engine::Ref<GameScene>(&scene);
  node->partsCustomChild = engine::Ref<PartsCustomChild>(child);
  // Ten less than the row height, which leaves a gap of 10 between the plates of neighbouring
  // rows.
  GameObject* plate = &HudParts::panel(row, "plate", Color::rgb255(250, 246, 232), {0, 0},
                                       {590, kRowHeight - 10})
                           ->gameObject();
  engine::Image* badge = HudParts::panel(plate, "badge", Color::rgb255(58, 138, 216), {-250, 22}, {62, 46});
  child->partsNoText = Txt(text(&badge->gameObject(), "partsNoText", "", 26, HudParts::kInk, {0, 0}, {60, 44}));
  engine::Text* name = text(plate, "partsNameText", "", 24, HudParts::kDarkInk, {-170, -22}, {220, 60},
                            TextAnchor::MiddleLeft);
  name->setWrap(true);
  child->partsNameText = Txt(name);
  // Buttons sit at x = 0, 112 and 224 and are 108 wide, so 4 stays free between them. The first
  // starts at -54, just right of the name box that ends at -60, and the last ends at 278, inside
  // the plate's edge at 295. Object names count from 1, the arrays from 0.
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    engine::Image* button = spriteButton(plate, "partsCustomButton" + n, TrainPartSprites::FRAME_LOCKED,
                                         Color::rgb255(184, 184, 188), {0 + 112 * static_cast<float>(i), 0},
                                         {108, 108});
    // The locked frame and the grey icon are only the starting look. The child keeps both images,
    // so frame and icon can be changed separately for each variant.
    child->partsCustomButtons[i] = Img(button);
    child->partsCustomImages[i] = Img(picture(&button->gameObject(), "partsCustomImage",
                                              TrainPartSprites::greyIcon(1), Color(1, 1, 1, 0.5f), {0, 0},
                                              {88, 88}));
  }
  return row;
}

PartsCustomListScroll* buildScroll(GameScene& scene, GameObject* list) {
  // The row builder is passed as a callback because the content object it needs as a parent is
  // supplied by buildListScroll.
  auto* scroll = buildListScroll<PartsCustomListScroll>(
      list, "partsCustomListScroll", {0, -10}, {600, 520},
      [&](GameObject* content) { return buildRowTemplate(scene, content); });
  // One row per part of the master data, never more than the models the cars have.
  const Pro* pro = Pro::Instance();
  // One entry of the table is not counted, so 31 entries give 30 rows. The cast comes before the
  // subtraction: an empty table gives -1, which the clamp turns into 0, where unsigned arithmetic
  // would wrap to a huge number. Without master data the list is empty too.
  const int parts = pro ? static_cast<int>(pro->trainPartsDatas.size()) - 1 : 0;
  scroll->Range = std::clamp(parts, 0, TrainPartModels::PARTS);
  scroll->instantateItemCount = kRowObjects;
  return scroll;
}

// The customise popup: the list's frame (which pops) in the lower part of the screen, under the
// train lifted into the showroom, with its title and the return button.
void buildPartsCustomPop(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "partsCustomPop");
  root->addComponent<engine::CanvasGroup>();
  auto* pop = root->addComponent<PartsCustomPop>();
  pop->gameScene = engine::Ref<GameScene>(&scene);
  GameObject* frame = &HudParts::frame(root, "partsCustomList", {0, -200}, {620, 700})->gameObject();
  // This popup has no dimming image behind it, so the frame itself must catch taps that fall
  // between the rows; otherwise they would go on to whatever lies beneath.
  frame->getComponent<engine::Image>()->setRaycastTarget(true);
  auto* list = frame->addComponent<PartsCustomList>();
  pop->partsCustomList = engine::Ref<PartsCustomList>(list);
  // The frame is both the list's object and the popup's waku, so title, rows and return button
  // move with it as one.
  pop->waku = engine::Ref<GameObject>(frame);
  GameObject* title = &HudParts::panel(frame, "titlePlate", HudParts::kBar, {0, 312}, {360, 56})->gameObject();
  text(title, "title", "パーツカスタマイズ", 30, HudParts::kInk, {0, 0}, {340, 50});
  list->partsCustomListScroll = engine::Ref<PartsCustomListScroll>(buildScroll(scene, frame));
  engine::Image* back =
      spriteButton(frame, "returnButton", "サイコロ_もどるボタン", HudParts::kCancel, {0, -305}, {180, 76});
  text(&back->gameObject(), "label", "もどる", 28, HudParts::kInk, {26, 0}, {120, 60});
  pop->returnButton = engine::Ref<GameObject>(&back->gameObject());
  pop->addButton(&back->gameObject(), 1);
  // Switched off only after the whole tree has been built and wired.
  root->setActive(false);
  scene.partsCustomPop = engine::Ref<PartsCustomPop>(pop);
}

// The part-attached notice: the part's picture, its name in a sentence, its description and its
// effect, with a return button.
void buildPartsToritsukePop(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "partsToritsukePop");
  root->addComponent<engine::CanvasGroup>();
  auto* pop = root->addComponent<PartsToritsukePop>();
  pop->gameScene = engine::Ref<GameScene>(&scene);
  // Far larger than the frame, so that it covers the screen at any aspect ratio.
  ui::image(root, "dim", Color(0, 0, 0, 0.35f), {0, 0}, {4000, 4000});
  GameObject* waku = &HudParts::frame(root, "waku", {0, -150}, {560, 620})->gameObject();
  pop->waku = engine::Ref<GameObject>(waku);
  engine::Image* stage = HudParts::panel(waku, "partsImageBack", Color::rgb255(255, 241, 200), {0, 170}, {210, 210});
  // The grey icon stands in until the popup shows a part; its fallback is a half-transparent
  // white, so a missing sprite leaves a pale square.
  pop->partsImage = Img(picture(&stage->gameObject(), "partsImage", TrainPartSprites::greyIcon(1),
                                Color(1, 1, 1, 0.5f), {0, 0}, {190, 190}));
  engine::Text* name = text(waku, "partsNameText", "", 30, HudParts::kDarkInk, {0, 10}, {500, 90});
  name->setWrap(true);
  pop->partsNameText = Txt(name);
  // The blocks are stacked by hand: the name spans y = 55 to -35, this text -40 to -120, the
  // effect plate -132 to -184 and the button starts at -207. Making one taller means moving those
  // below it.
  engine::Text* setsumei = text(waku, "setsumeiText", "", 21, HudParts::kDarkInk, {0, -80}, {480, 80});
  setsumei->setWrap(true);
  pop->setsumeiText = Txt(setsumei);
  engine::Image* effect = HudParts::panel(waku, "skillPlate", Color::rgb255(255, 250, 236), {0, -158}, {440, 52});
  // Left without wrapping, unlike the two texts above: the plate is 52 high, enough for one line
  // at this size.
  pop->skillText = Txt(text(&effect->gameObject(), "skillText", "", 24, HudParts::kDarkInk, {0, 0}, {420, 48}));
  engine::Image* back =
      spriteButton(waku, "returnButton", "サイコロ_もどるボタン", HudParts::kCancel, {0, -245}, {180, 76});
  text(&back->gameObject(), "label", "もどる", 28, HudParts::kInk, {26, 0}, {120, 60});
  pop->returnButton = engine::Ref<GameObject>(&back->gameObject());
  pop->addButton(&back->gameObject(), 1);
  root->setActive(false);
  scene.partsToritsukePop = engine::Ref<PartsToritsukePop>(pop);
}

}  // namespace

void BoardLayout::buildPartsPops(GameScene& scene, GameObject* popLayer) {
  // The notice is built second, which puts it after the list popup in the layer and so in front
  // when both are open.
  buildPartsCustomPop(scene, popLayer);
  buildPartsToritsukePop(scene, popLayer);
}
