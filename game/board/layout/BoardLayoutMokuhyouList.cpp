/*
 * Builds the goal list screen, hidden at first: a background, a scrolling list, a header with the
 * return button and a footer. The list is made from one template row, which buildScroll passes to
 * buildListScroll as a function that calls buildRow. On that row MokuhyouListNode points to
 * MokuhyouChild, which in turn holds the widgets that show a goal. The finished screen is stored
 * in the UILayerController and not in GameScene.
 */
#include "board/layout/BoardLayout.h"

#include <string>

#include "board/hud/UILayerController.h"
#include "board/layout/ListScrollParts.h"
#include "board/layout/ProgressionPopParts.h"
#include "board/progression/MokuhyouChild.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/MokuhyouListNode.h"
#include "board/progression/MokuhyouListScroll.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/render/ScreenCover.h"
#include "engine/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace ui = engine::ui;
using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;

namespace {

// The row's body is 140 high, which leaves 10 between neighbouring rows.
constexpr float kRowHeight = 150;
const Color kInk = Color::rgb255(60, 50, 40);
const Color kBarColour = Color::rgb255(255, 170, 40);

// One goal row: picture, title, bar with its counts, ten stars and the receive button.
GameObject* buildRow(GameScene& scene, GameObject* content) {
  GameObject* row = buildListRow(content, kRowHeight);
  auto* node = row->addComponent<MokuhyouListNode>();
  auto* c = row->addComponent<MokuhyouChild>();
  // Both components sit on the same object: the node knows the scene and the child component, and
  // the child has only widgets.
  node->gameScene = engine::Ref<GameScene>(&scene);
  node->mokuhyouChild = engine::Ref<MokuhyouChild>(c);
  GameObject* body =
      &ProgressionPopParts::picture(row, "body", "目標_行わく", HudParts::kPaper, {0, -kRowHeight / 2}, {600, 140})->gameObject();
  c->thumbnailImage = Img(ProgressionPopParts::picture(body, "thumbnailImage", "目標1", Color::rgb255(120, 200, 240),
                                            {-240, 0}, {100, 100}));
  c->nameText = Txt(ProgressionPopParts::text(body, "nameText", "", 22, kInk, {55, 42}, {470, 34}, false, TextAnchor::MiddleLeft));
  // The back has the same place and size as the bar and is added before it, so it shows wherever
  // the bar is not filled.
  ProgressionPopParts::picture(body, "barBack", "目標_バー背景", Color::rgb255(90, 80, 70), {-50, 5}, {260, 24});
  engine::Image* bar = ProgressionPopParts::picture(body, "mokuhyouTasseiBar", "目標_バー", kBarColour, {-50, 5}, {260, 24});
  bar->setFilled(true);
  c->mokuhyouTasseiBar = Img(bar);
  // The three texts join without gaps: 90 to 166, 166 to 194 and 194 to 270. The count is aligned
  // right and the target left, so longer numbers grow away from the slash.
  c->tasseiText = Txt(ProgressionPopParts::text(body, "tasseiText", "0", 20, kInk, {128, 5}, {76, 28}, false, TextAnchor::MiddleRight));
  c->tasseiSlashText = Txt(ProgressionPopParts::text(body, "tasseiSlashText", "/", 20, kInk, {180, 5}, {28, 28}));
  c->mokuhyouText =
      Txt(ProgressionPopParts::text(body, "mokuhyouText", "0", 20, kInk, {232, 5}, {76, 28}, false, TextAnchor::MiddleLeft));
  // Stars are 30 apart and 26 wide: k = 0 lies at x -166 and k = 9 at 104, clear of the button,
  // which begins at 160. More stars would soon reach it.
  for (int k = 0; k < StatusManager::MOKUHYOU_STAR_NUM_MAX; ++k) {
    const glm::vec2 at{-166 + 30 * k, -40};
    ProgressionPopParts::picture(body, "starSlot" + std::to_string(k), "目標_星枠", Color(0, 0, 0, 0.25f), at, {26, 26});
    // Only the star is stored, at index k; the slot lies beneath it at the same place and remains
    // visible when the star is hidden.
    c->stars.emplace_back(
        ProgressionPopParts::picture(body, "star" + std::to_string(k), "目標_星", Color::rgb255(255, 206, 64), at, {26, 26}));
  }
  c->uketoruButton = Img(ProgressionPopParts::button(body, "uketoruButton", "目標_報酬受け取りボタンb", HudParts::kButton,
                                          {222, -38}, {124, 56}, "うけとる", 22));
  return row;
}

MokuhyouListScroll* buildScroll(GameScene& scene, GameObject* g) {
  auto* scroll =
      buildListScroll<MokuhyouListScroll>(g, "mokuhyouListScroll", {0, -48}, {620, 920},
                                          [&](GameObject* content) { return buildRow(scene, content); });
  // A view 920 high over rows of 150 can touch up to 8 rows when both ends are cut, so 9 leaves
  // one spare. Changing kRowHeight or the view's height means checking both numbers.
  scroll->Range = 9;
  scroll->instantateItemCount = 9;
  return scroll;
}

}  // namespace

void BoardLayout::buildMokuhyouList(GameScene& scene, UILayerController& layer, GameObject* parent) {
  GameObject* g = HudParts::stageGroup(parent, "mokuhyouList");
  g->addComponent<engine::CanvasGroup>();
  auto* list = g->addComponent<MokuhyouList>();
  list->gameScene = engine::Ref<GameScene>(&scene);
  ui::image(g, "background", Color::rgb255(230, 244, 250), {0, 0}, {4000, 4000})
      ->gameObject()
      .addComponent<engine::ScreenCover>();
  // The list fits between the bars: it runs from y 412, the header's lower edge, to -508, and the
  // footer begins at -509. Changing the height of one bar means resizing the list.
  list->mokuhyouListScroll = engine::Ref<MokuhyouListScroll>(buildScroll(scene, g));
  engine::Image* head = ui::image(g, "header", Color(1, 1, 1), {0, 486}, {HudParts::kBarWidth, 148},
                                  HudParts::sprite("ヘッダー_背景"));
  HudParts::edgeStrip(&head->gameObject(), HudParts::kBarEdge, true);
  HudParts::label(&head->gameObject(), "title", "もくひょう", 36, {0, 0}, {600, 60}, HudParts::kInk,
                  TextAnchor::MiddleCenter, true);
  list->header = engine::Ref<GameObject>(&head->gameObject());
  engine::Image* foot = ui::image(g, "footer", Color(1, 1, 1), {0, -559}, {HudParts::kBarWidth, 100},
                                  HudParts::sprite("フッター_背景"));
  HudParts::edgeStrip(&foot->gameObject(), HudParts::kBarEdge, false);
  list->footer = engine::Ref<GameObject>(&foot->gameObject());
  // A child of the header, so it moves along when the header does.
  list->returnButton =
      Img(HudParts::button(&head->gameObject(), "returnButton", "もどる", HudParts::kCancel, {-230, 0}, {140, 64}));
  g->setActive(false);
  layer.mokuhyouList = engine::Ref<MokuhyouList>(list);
}
