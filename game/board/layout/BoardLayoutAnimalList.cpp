/*
 * Builds the animal list screen and the two animal popups in code, and leaves all three inactive.
 * Each builder adds the component first, then creates the pictures, texts and buttons and stores
 * references to the ones that change later in the component's fields. The small helpers at the top
 * choose between a sprite and a fallback colour, so the layout also stands without the atlas.
 * Creation order matters as well as position, because later elements lie over earlier ones where
 * they overlap.
 */
#include "board/layout/BoardLayout.h"

#include <string>

#include "board/layout/HudParts.h"
#include "board/layout/ListScrollParts.h"
#include "board/progression/AnimalChild.h"
#include "board/progression/AnimalGetPop.h"
#include "board/progression/AnimalList.h"
#include "board/progression/AnimalListNode.h"
#include "board/progression/AnimalListScroll.h"
#include "board/progression/AnimalRankUpPop.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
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

// Mostly a fallback for the heart and rank-up sprites, but also the real colour of the price text
// in the rank-up popup.
const Color kPink = Color::rgb255(202, 48, 84);

// Null while the atlas is missing; picture() and spriteButton() then draw a plain box in their
// fallback colour.
const engine::Sprite* sprite(const std::string& name) {
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

// An image drawn by its sprite (the fallback colour while the atlas is missing); no hits.
engine::Image* picture(GameObject* parent, const std::string& name, const std::string& spriteName,
                       Color fallback, glm::vec2 pos, glm::vec2 size) {
  const engine::Sprite* s = sprite(spriteName);
  // White leaves the sprite's own colours unchanged; the fallback would tint it.
  engine::Image* i = ui::image(parent, name, s ? Color(1, 1, 1) : fallback, pos, size, s);
  i->setRaycastTarget(false);
  return i;
}

// Returns the button's Image rather than the button, because the components keep Image references
// and the callers reach the object through it to add captions. Unlike picture(), it leaves hits
// on.
engine::Image* spriteButton(GameObject* parent, const std::string& name, const std::string& spriteName,
                            Color fallback, glm::vec2 pos, glm::vec2 size) {
  const engine::Sprite* s = sprite(spriteName);
  return ui::button(parent, name, s ? Color(1, 1, 1) : fallback, pos, size, s)
      ->gameObject()
      .getComponent<engine::Image>();
}

engine::Text* text(GameObject* parent, const std::string& name, const std::string& s, float size, Color color,
                   glm::vec2 pos, glm::vec2 box, bool outline = false) {
  // The label takes position and box before the colour, while this helper takes the colour first.
  // Position and box are both vec2, so swapping them still compiles.
  return HudParts::label(parent, name, s, size, pos, box, color, TextAnchor::MiddleCenter, outline);
}

// Builds three stars from left to right, each over a dark slot. With first x = -150 and step 50
// they stand at -150, -100 and -50.
std::vector<Img> starRow(GameObject* parent, const std::string& name, glm::vec2 first, float step,
                         float size) {
  std::vector<Img> stars;
  for (int k = 0; k < 3; ++k) {
    const glm::vec2 at = first + glm::vec2(step * static_cast<float>(k), 0);
    // The slot is made before its star, so it lies beneath, and it isn't returned: hiding a
    // returned star uncovers the empty slot.
    picture(parent, name + "Slot" + std::to_string(k + 1), "生き物リスト_星枠", Color(0, 0, 0, 0.3f), at,
            {size, size});
    stars.emplace_back(picture(parent, name + std::to_string(k + 1), "生き物リスト_星",
                               Color::rgb255(255, 206, 64), at, {size, size}));
  }
  return stars;
}

// The selected animal: name, stars and effect on a plate, the rank-up button with its price.
void buildInfo(AnimalList& list, GameObject* g) {
  GameObject* plate =
      &picture(g, "infoPlate", "生き物リスト_情報わく", Color::rgb255(250, 246, 232), {0, -20}, {620, 176})
           ->gameObject();
  // Name and effect start empty, and the price below starts with a sample figure; the real values
  // are set through the stored references.
  list.nameText = Txt(text(plate, "nameText", "", 30, HudParts::kDarkInk, {-100, 50}, {380, 44}));
  list.stars = starRow(plate, "star", {-150, 6}, 50, 40);
  engine::Text* spec = text(plate, "specText", "", 21, HudParts::kDarkInk, {-100, -50}, {400, 64});
  // The effect text must wrap to stay clear of the button: its box ends at x = -100 + 200 = 100,
  // and the button begins at 205 - 95 = 110.
  spec->setWrap(true);
  list.specText = Txt(spec);
  // Caption, heart and price are children of the button, so they move and hide with it. The heart
  // takes no hits, which leaves the press to the button.
  engine::Image* rankUp =
      spriteButton(plate, "rankUpButton", "リスト画面_なかよし度ボタンa", kPink, {205, 0}, {190, 130});
  GameObject* b = &rankUp->gameObject();
  text(b, "caption", "なかよし度\nアップ", 22, HudParts::kInk, {0, 24}, {180, 60}, true);
  picture(b, "heartIcon", "アイテムポップ用アイコン_ハート", kPink, {-38, -34}, {40, 40});
  list.rankUpPriceText =
      Txt(text(b, "rankUpPriceText", "600", 28, HudParts::kInk, {22, -34}, {90, 40}, true));
  list.rankUpButton = Img(rankUp);
}

// One row: four cells, each a button with the animal's picture and a max badge over it.
GameObject* buildRowTemplate(GameScene& scene, GameObject* content) {
  GameObject* row = buildListRow(content, 140);
  // Both components sit on the row's own object and the node refers to its AnimalChild, so a row
  // carries all that it needs.
  auto* node = row->addComponent<AnimalListNode>();
  auto* child = row->addComponent<AnimalChild>();
  node->gameScene = child->gameScene = engine::Ref<GameScene>(&scene);
  node->animalChild = engine::Ref<AnimalChild>(child);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    // Cells are centred at x = -225, -75, 75 and 225. At 136 wide they leave gaps of 14 and end at
    // 293 on either side, inside the 600-wide scroll area.
    engine::Image* cell =
        spriteButton(row, "thumbnailButton" + n, "生き物リスト_ボタンa", Color::rgb255(120, 200, 240),
                     {-225 + 150 * static_cast<float>(i), 0}, {136, 128});
    GameObject* c = &cell->gameObject();
    child->thumbnailButtons[i] = Img(cell);
    // Each cell starts with the same key picture; which animal it shows isn't decided here.
    child->animalImages[i] =
        Img(picture(c, "animalImage", "生き物リスト_カギ", Color(1, 1, 1, 0.6f), {0, -4}, {100, 100}));
    engine::Image* max = picture(c, "maxIcon", "生き物リスト_MAX", Color::rgb255(255, 190, 40),
                                 {36, AnimalChild::MAX_ICON_Y}, {64, 30});
    text(&max->gameObject(), "label", "MAX", 18, HudParts::kInk, {0, 0}, {64, 30}, true);
    child->maxIcons[i] = Img(max);
    // The badge starts hidden, and its label goes with it as its child.
    max->gameObject().setActive(false);
  }
  return row;
}

AnimalListScroll* buildScroll(GameScene& scene, GameObject* g) {
  // The row template is built through a callback because its parent, the content object, is handed
  // over by buildListScroll.
  auto* scroll = buildListScroll<AnimalListScroll>(
      g, "animalListScroll", {0, -330}, {600, 420},
      [&](GameObject* content) { return buildRowTemplate(scene, content); });
  // Five rows of four cells hold the twenty animals. At 140 a row they need 700 units, more than
  // the 420-high window, so the list scrolls. Both counts have to be looked at again if the number
  // of animals or of cells in a row changes.
  scroll->Range = 5;
  scroll->instantateItemCount = 5;
  return scroll;
}

}  // namespace

// Returns the list without storing it in the scene, unlike the popup builders below, so the caller
// has to keep the result.
AnimalList* BoardLayout::buildAnimalList(GameScene& scene, GameObject* parent) {
  GameObject* g = HudParts::stageGroup(parent, "animalList");
  // One group on the root covers the whole screen, so it can be faded as a unit.
  g->addComponent<engine::CanvasGroup>();
  auto* list = g->addComponent<AnimalList>();
  list->gameScene = engine::Ref<GameScene>(&scene);
  // The upper part stays open: the camera shows the selected animal there. The bars and the grid's
  // panel reach the sides of a wide screen and past its top and bottom edges on a tall one.
  GameObject* head =
      &ui::image(g, "header", HudParts::kBar, {0, 500}, {HudParts::kBarWidth, 160})->gameObject();
  HudParts::edgeStrip(head, HudParts::kBar, true);
  list->header = engine::Ref<GameObject>(head);
  HudParts::label(head, "title", "なかま", 36, {0, -20}, {600, 60}, HudParts::kInk, TextAnchor::MiddleCenter,
                  true);
  // Made before the info plate and the scroll so that it lies behind them: it reaches up to y =
  // -480 + 380 = -100, while the plate reaches down to -20 - 88 = -108. It takes no hits.
  ui::image(g, "gridPanel", Color::rgb255(214, 236, 246), {0, -480}, {HudParts::kBarWidth, 760})
      ->setRaycastTarget(false);
  buildInfo(*list, g);
  // The window ends at y = -330 - 210 = -540, below the footer bar's top edge at -509. The footer
  // is therefore built afterwards, to cover the rows that slide under it.
  list->animalListScroll = engine::Ref<AnimalListScroll>(buildScroll(scene, g));
  // The bar's lower half lies past the stage's bottom edge: the return button sits on its upper half.
  GameObject* footer =
      &ui::image(g, "footer", HudParts::kBar, {0, -559}, {HudParts::kBarWidth, 100})->gameObject();
  HudParts::edgeStrip(footer, HudParts::kBar, false);
  // At 38 up and 76 high, the button's lower edge lies exactly on the bar's middle line, and its
  // upper edge stands 26 above the bar.
  engine::Image* back =
      spriteButton(footer, "returnButton", "サイコロ_もどるボタン", HudParts::kCancel, {-220, 38}, {150, 76});
  text(&back->gameObject(), "label", "もどる", 26, HudParts::kInk, {14, 0}, {110, 60}, true);
  list->returnButton = Img(back);
  list->footer = engine::Ref<GameObject>(footer);
  g->setActive(false);
  return list;
}

namespace {

// A hidden popup: a dimming background and its frame; returns the frame.
GameObject* popFrame(BoardPop& pop, GameObject* root, const std::string& spriteName, glm::vec2 size) {
  // Expects the caller to have made the dimming background already, so that the frame lies over
  // it. The group on the root fades both together.
  root->addComponent<engine::CanvasGroup>();
  GameObject* waku = &picture(root, "waku", spriteName, HudParts::kPaper, {0, 20}, size)->gameObject();
  pop.waku = engine::Ref<GameObject>(waku);
  return waku;
}

void buildAnimalGetPop(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "animalGetPop");
  auto* pop = root->addComponent<AnimalGetPop>();
  pop->gameScene = engine::Ref<GameScene>(&scene);
  // Far larger than the stage, to cover screens of other shapes. It isn't registered as a button,
  // so a press beside the frame chooses nothing here.
  ui::image(root, "dim", Color(0, 0, 0, 0.5f), {0, 0}, {4000, 4000});
  GameObject* waku = popFrame(*pop, root, "生き物ゲットポップ_わく", {520, 480});
  text(waku, "title", "海の生き物を見つけた！", 34, HudParts::kDarkInk, {0, 170}, {480, 50});
  picture(waku, "bottle", "生き物ポップ_ボトル", Color::rgb255(150, 220, 230), {0, 30}, {180, 180});
  text(waku, "message", "ボトルの中に何かいるみたい", 24, HudParts::kDarkInk, {0, -90}, {480, 40});
  engine::Image* yes =
      spriteButton(waku, "yesButton", "生き物ポップ_はいボタン", HudParts::kButton, {0, -170}, {220, 84});
  text(&yes->gameObject(), "label", "あけてみる", 30, HudParts::kInk, {0, 0}, {220, 84}, true);
  pop->yesButton = engine::Ref<GameObject>(&yes->gameObject());
  // Button numbers belong to one popup: 1 is the yes button here but the background in the rank-up
  // popup.
  pop->addButton(&yes->gameObject(), 1);
  root->setActive(false);
  scene.animalGetPop = engine::Ref<AnimalGetPop>(pop);
}

void buildAnimalRankUpPop(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "animalRankUpPop");
  auto* pop = root->addComponent<AnimalRankUpPop>();
  pop->gameScene = engine::Ref<GameScene>(&scene);
  engine::Image* bg = ui::image(root, "bg", Color(0, 0, 0, 0.5f), {0, 0}, {4000, 4000});
  pop->bg = Img(bg);
  // Here the background is itself a choice with its own number, so a press beside the frame is
  // reported to the popup.
  pop->addButton(&bg->gameObject(), 1);
  GameObject* waku = popFrame(*pop, root, "生き物ポップ_わく", {560, 640});
  // Animal 1's picture merely fills the place until the popup shows a particular animal.
  pop->animalImage =
      Img(picture(waku, "animalImage", "海底の仲間_1a", Color(1, 1, 1, 0.4f), {0, 220}, {100, 100}));
  engine::Text* name = text(waku, "animalNameText", "", 24, HudParts::kDarkInk, {0, 90}, {500, 96});
  name->setWrap(true);
  pop->animalNameText = Txt(name);
  // The two star rows mirror each other about the arrow at x = 0: this one stands at -210, -174
  // and -138, the other at 138, 174 and 210.
  pop->stars1 = starRow(waku, "stars1_", {-210, 10}, 36, 30);
  picture(waku, "arrow", "生き物ポップ_矢印", kPink, {0, 10}, {50, 40});
  pop->stars2 = starRow(waku, "stars2_", {138, 10}, 36, 30);
  // Makes one of the two effect texts. At x = -140 and 140 with a width of 240 they leave 40 units
  // between them and stay inside the 560-wide frame, provided they wrap.
  const auto kouka = [&](const char* nameTemp, float x) {
    engine::Text* t = text(waku, nameTemp, "", 18, HudParts::kDarkInk, {x, -60}, {240, 70});
    t->setWrap(true);
    return Txt(t);
  };
  pop->koukaText1 = kouka("koukaText1", -140);
  pop->koukaText2 = kouka("koukaText2", 140);
  picture(waku, "heartIcon", "アイテムポップ用アイコン_ハート", kPink, {-50, -140}, {44, 44});
  pop->priceText = Txt(text(waku, "priceText", "600", 32, kPink, {20, -140}, {100, 44}));
  engine::Image* yes =
      spriteButton(waku, "yesButton", "生き物ポップ_はいボタン", HudParts::kButton, {110, -240}, {220, 84});
  text(&yes->gameObject(), "label", "はい", 30, HudParts::kInk, {0, 0}, {220, 84}, true);
  pop->yesButton = Img(yes);
  pop->addButton(&yes->gameObject(), 2);
  engine::Image* back =
      spriteButton(waku, "returnButton", "サイコロ_もどるボタン", HudParts::kCancel, {-110, -240}, {150, 76});
  text(&back->gameObject(), "label", "もどる", 26, HudParts::kInk, {14, 0}, {110, 60}, true);
  pop->returnButton = Img(back);
  // The numbers in this popup are 1 for the background, 2 for yes and 4 for return. Code that
  // handles the presses depends on them, so don't renumber them by position.
  pop->addButton(&back->gameObject(), 4);
  // Hidden last, once the fields are filled; the scene's reference is how the board reaches the
  // inactive popup.
  root->setActive(false);
  scene.animalRankUpPop = engine::Ref<AnimalRankUpPop>(pop);
}

}  // namespace

void BoardLayout::buildAnimalPops(GameScene& scene, GameObject* popLayer) {
  buildAnimalGetPop(scene, popLayer);
  buildAnimalRankUpPop(scene, popLayer);
}
