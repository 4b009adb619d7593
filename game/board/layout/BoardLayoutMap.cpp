/*
 * Builds the map screen once, hidden, and hands it to the scene. buildMap loads the atlas, creates
 * the root with its drag and map components, and has the helpers add the layers from back to
 * front: backdrop, map sheet, header, footer, then the templates. The covers and station badges
 * are worked out here from Pro's grid and station data, so those must be filled beforehand. The
 * helpers share one MapUI and fill its fields with references to what they make. A last pass puts
 * the map's own objects on the layer that can be dragged, so it must follow the building.
 */
#include "board/layout/BoardLayout.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/hud/MapStation.h"
#include "board/hud/MapUI.h"
#include "board/hud/MasCountFukidashi.h"
#include "board/hud/MultiDraggable.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/render/ScreenCover.h"
#include "engine/assets/Sprite.h"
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

const Color kSea = Color::rgb255(12, 40, 74);
const Color kSheet = Color::rgb255(26, 92, 132);
const Color kBubble = Color::rgb255(255, 251, 236);
const Color kPanelInk = Color::rgb255(60, 40, 20);

// The whole map: every cell of the grid, with a margin of half a cell around.
constexpr glm::vec2 kContentSize{18 * (Pro::MAP_X + 1), 18 * (Pro::MAP_Y + 1) + 18};

// Looks in the board's atlas and gives null when that isn't loaded, which is why buildMap loads it
// before calling the helpers.
const engine::Sprite* sprite(const std::string& name) {
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

// The map's own layer: a finger that starts on the map drags it; one that starts on the interface
// (the "UI" layer of every other interface object) does not.
void mapLayer(GameObject* g) {
  // This reaches the children present at the moment of the call; an object added below g later
  // needs its layer set separately.
  g->setLayer("Default");
  for (const auto& child : g->children())
    mapLayer(child.get());
}

// Makes x the position of the left edge instead of the middle, and returns the image so that the
// call can wrap the one that creates it.
engine::Image* pivotLeft(engine::Image* image) {
  image->gameObject().rectTransform()->setPivot({0, 0.5f});
  return image;
}

void buildMapTemplates(MapUI& map, GameObject* root) {
  // The templates hang under one node that is switched off at the end, so they don't show
  // themselves while MapUI holds references to them.
  GameObject* t = ui::node(root, "mapTemplates");
  engine::Image* mas = HudParts::plate(t, "mapMasPrefab", Color(1, 1, 1), {0, 0}, {18, 18});
  mas->setSprite(sprite("アイコン_線路"));
  map.mapMasPrefab = Img(mas);
  engine::Image* mark =
      ui::image(t, "masMarkImagePrefab", Color(1, 1, 1), {0, 0}, {44, 60}, sprite("地図_行き先マーク"));
  map.masMarkImagePrefab = Img(mark);
  engine::Image* gate = HudParts::plate(t, "lockMasGatePrefab", Color(1, 1, 1), {0, 0}, {30, 30});
  gate->setSprite(sprite("地図_扉ロック"));
  // Replaces the 30 by 30 given above with the sprite's own size.
  gate->setNativeSize();
  map.lockMasGatePrefab = Img(gate);
  // Fully transparent, and at 40 a side more than twice as wide as an 18-unit cell, which makes a
  // small cell easier to hit.
  map.hitAreaPrefab = Img(ui::image(t, "hitAreaPrefab", Color(0, 0, 0, 0), {0, 0}, {40, 40}));
  t->setActive(false);
}

// Covers over the areas behind each gate: the cells that open with that gate, as one rectangle.
void buildCovers(MapUI& map, GameObject* content) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  for (int32_t k = 1; k <= 6; ++k) {
    // The minimums start high so that the first match replaces them, and maxX stays -1 when
    // nothing matches, which is tested below. Cells with a railType below 1 are left out even if
    // they carry level k.
    int32_t minX = INT32_MAX, maxX = -1, minY = INT32_MAX, maxY = -1;
    for (std::size_t y = 0; y < grid.size(); ++y)
      for (std::size_t x = 0; x < grid[y].size(); ++x)
        if (grid[y][x].railType() >= 1 && grid[y][x].kaihouLevel() == k) {
          minX = std::min(minX, static_cast<int32_t>(x));
          maxX = std::max(maxX, static_cast<int32_t>(x));
          minY = std::min(minY, static_cast<int32_t>(y));
          maxY = std::max(maxY, static_cast<int32_t>(y));
        }
    // Without a match both corners stay zero and the cover has no size. It is still added to the
    // list, so that secretImages[k - 1] belongs to gate k.
    glm::vec2 a{0}, b{0};
    if (maxX >= 0) {
      // Rows count downwards while y grows upwards, so the lower left corner takes the largest
      // row. The 27 is half a cell plus one whole cell of 18. For columns 10 to 14 and rows 3 to 5
      // the centres span 72 by 36, and the cover becomes 126 by 90.
      a = MapUI::cellCenter(minX, maxY) - glm::vec2(27);
      b = MapUI::cellCenter(maxX, minY) + glm::vec2(27);
    }
    // This is a bounding rectangle, so where areas interlock it can also lie over cells that
    // belong to another gate.
    engine::Image* cover = HudParts::plate(content, "secretImage" + std::to_string(k),
                                           Color(0.02f, 0.05f, 0.12f, 0.62f), (a + b) * 0.5f, b - a);
    HudParts::label(&cover->gameObject(), "label", "？", 90, {0, 0}, {200, 120}, Color(1, 1, 1, 0.5f));
    map.secretImages.emplace_back(cover);
  }
}

void buildBadges(MapUI& map, GameObject* content) {
  // Station numbers start at 1, so the list is one longer than the number of stations and entry 0
  // stays empty.
  map.mapStations.assign(Pro::STATION_DATA_LENGTH + 1, {});
  const auto& datas = Pro::Instance()->stationDatas;
  for (int32_t i = 1; i <= Pro::STATION_DATA_LENGTH; ++i) {
    const PlaceXY cell = Pro::getStationPlaceXY(i);
    constexpr glm::vec2 kBadge{150, 30};
    // The badge is centred beside its cell, not on it: stationBadgeOffset gets the cell and the
    // badge's size and returns the shift.
    GameObject* g = ui::node(content, "mapStation" + std::to_string(i),
                             MapUI::cellCenter(cell.x, cell.y) + MapUI::stationBadgeOffset(cell, kBadge), kBadge);
    auto* badge = g->addComponent<MapStation>();
    badge->stationImage =
        Img(HudParts::plate(g, "stationImage", Color(0.3f, 0.3f, 0.35f, 0.75f), {0, 0}, {150, 30}));
    engine::Image* star = HudParts::plate(g, "stationStar", Color(1, 1, 1), {-60, 0}, {28, 28});
    star->setSprite(sprite("地図_駅番号_未解放"));
    badge->stationStar = Img(star);
    badge->stationNoText =
        Txt(HudParts::label(g, "stationNoText", std::to_string(i), 15, {-60, 0}, {28, 28}, kPanelInk));
    // A station beyond the end of the data, or one with a null entry, gets an empty name; its
    // badge is built all the same.
    const std::string name = static_cast<std::size_t>(i) < datas.size() && datas[i] ? datas[i]->name() : "";
    engine::Text* nameText = HudParts::label(g, "stationNameText", name, 15, {14, 0}, {118, 28}, kPanelInk,
                                             TextAnchor::MiddleLeft, true);
    badge->stationNameText = Txt(nameText);
    // Both fields refer to the same text object, so a change made through one shows in the other.
    badge->stationNameTextOutline = Txt(nameText);
    // Transparent and 34 high against the badge's 30, so a tap 2 units above or below the badge
    // still counts.
    badge->stationHitArea = Img(ui::image(g, "stationHitArea", Color(0, 0, 0, 0), {0, 0}, {150, 34}));
    map.mapStations[static_cast<std::size_t>(i)] = engine::Ref<MapStation>(badge);
  }
}

void buildBubble(GameScene& scene, MapUI& map, GameObject* content) {
  engine::Image* bg = ui::image(content, "masCountFukidashi", kBubble, {0, 0}, {250, 156},
                                HudParts::sprite("共通_プレート"));
  // The bubble takes touches itself, so a tap on its background doesn't go through to the badges
  // and hit areas under it.
  bg->setRaycastTarget(true);
  GameObject* g = &bg->gameObject();
  auto* b = g->addComponent<MasCountFukidashi>();
  b->gameScene = engine::Ref<GameScene>(&scene);
  engine::Image* plate =
      HudParts::plate(g, "stationNoImage", Color::rgb255(230, 120, 40), {-100, 54}, {36, 30});
  b->stationNoImage = Img(plate);
  b->stationNoText =
      Txt(HudParts::label(&plate->gameObject(), "stationNoText", "", 18, {0, 0}, {36, 30}, HudParts::kInk));
  b->stationNameText = Txt(HudParts::label(g, "stationNameText", "", 19, {16, 54}, {190, 30}, kPanelInk));
  // One wrapped text holds the caption's lines; the ticks at heights 24 and 1 stand to the left of
  // it, roughly evenly about its centre at 12.
  engine::Text* caption = HudParts::label(g, "kensetsuPriceWakuText", "", 15, {0, 12}, {228, 56}, kPanelInk);
  caption->setWrap(true);
  b->kensetsuPriceWakuText = Txt(caption);
  engine::Image* frame =
      HudParts::plate(g, "kensetsuPriceWaku", Color::rgb255(255, 226, 160), {50, 15.3f}, {130, 24});
  GameObject* f = &frame->gameObject();
  b->kensetsuPriceWaku = Img(frame);
  const Color money = Color::rgb255(150, 70, 10);
  // The price is split into four texts of different sizes. The first is right-aligned and ends at
  // -22 + 30 = 8, just where the smaller second one begins (17 - 10 = 7), so longer figures grow
  // to the left and the parts stay joined.
  b->kensetsuPriceText1 = Txt(
      HudParts::label(f, "kensetsuPriceText1", "", 17, {-22, 0}, {60, 22}, money, TextAnchor::MiddleRight));
  b->kensetsuPriceText2 = Txt(
      HudParts::label(f, "kensetsuPriceText2", "", 12, {17, -1}, {20, 18}, money, TextAnchor::MiddleLeft));
  b->kensetsuPriceText3 =
      Txt(HudParts::label(f, "kensetsuPriceText3", "", 17, {34, 0}, {20, 22}, money, TextAnchor::MiddleLeft));
  b->kensetsuPriceText4 = Txt(
      HudParts::label(f, "kensetsuPriceText4", "/秒", 13, {55, 0}, {26, 22}, money, TextAnchor::MiddleLeft));
  const Color tick = Color::rgb255(40, 170, 70);
  b->check1 = Img(HudParts::plate(g, "check1", tick, {-108, 24}, {12, 12}));
  b->check2 = Img(HudParts::plate(g, "check2", tick, {-108, 1}, {12, 12}));
  // Three labels at one height read as a single phrase, "from the train, so many cells"; the
  // number between the fixed words is a text of its own, so it can be set alone.
  HudParts::label(g, "masCaption", "列車から", 14, {-70, -48}, {80, 24}, kPanelInk);
  b->masCountFukidashiText = Txt(
      HudParts::label(g, "masCountFukidashiText", "", 22, {-14, -48}, {40, 26}, Color::rgb255(200, 60, 40)));
  HudParts::label(g, "masUnit", "マス", 14, {18, -48}, {30, 24}, kPanelInk);
  b->warpButton =
      Img(HudParts::button(g, "warpButton", "ワープ", Color::rgb255(120, 90, 200), {84, -48}, {70, 32}, 15));
  g->setActive(false);
  map.masCountFukidashi = engine::Ref<MasCountFukidashi>(b);
}

GameObject* buildContent(GameScene& scene, MapUI& map, MultiDraggable& drag, GameObject* root) {
  // Scaling and moving have separate targets. The sheet moves inside the holder, so a scale on the
  // holder works about the holder's origin, in the middle of the root, wherever the sheet has been
  // dragged to.
  GameObject* holder = ui::node(root, "mapScale", {0, 0}, {1, 1});
  engine::Image* sheet = ui::image(holder, "mapContent", kSheet, {0, 0}, kContentSize);
  GameObject* content = &sheet->gameObject();
  drag.ScaleTargetObj = engine::Ref<GameObject>(holder);
  drag.MoveTargetObj = engine::Ref<GameObject>(content);
  // The order from here on is the drawing order: cells, items, covers, gates, badges, train,
  // camera mark, bubble. The covers therefore darken the cells but not the gates or station names,
  // and the bubble lies on top.
  map.mapMasParent = engine::Ref<GameObject>(ui::node(content, "mapMasParent"));
  map.mapMasItemImageParent = engine::Ref<GameObject>(ui::node(content, "mapMasItemImageParent"));
  buildCovers(map, content);
  map.lockMasGateParent = engine::Ref<GameObject>(ui::node(content, "lockMasGateParent"));
  buildBadges(map, content);
  GameObject* train = ui::node(content, "trainObject", {0, 0}, {40, 40});
  map.trainObject = engine::Ref<GameObject>(train);
  map.trainImage = Img(ui::image(train, "trainImage", Color(1, 1, 1), {0, 6}, {40, 28}, sprite("地図_列車")));
  // Lets a tap on the train reach what lies under it, such as a station's hit area.
  map.trainImage->setRaycastTarget(false);
  // Without a sprite there is no size to take over, and the image keeps its 40 by 28.
  if (map.trainImage->sprite()) map.trainImage->setNativeSize();
  map.cameraImage = Img(HudParts::plate(content, "cameraImage", Color(1, 1, 1), {0, 0}, {36, 36}));
  map.cameraImage->setSprite(sprite("地図_カメラ"));
  buildBubble(scene, map, content);
  return content;
}

void buildCompletion(MapUI& map, GameObject* bar) {
  HudParts::label(bar, "title", "ちず", 34, {-262, 16}, {100, 50}, HudParts::kInk, TextAnchor::MiddleCenter,
                  true);
  HudParts::label(bar, "railTasseiCaption", "線路の開通", 16, {-262, -24}, {110, 22}, HudParts::kInk);
  // The bar and its bubble are placed from the bar's left end, so the bubble rides the fill's edge.
  GameObject* edge = ui::node(bar, "railTassei", {-150, -24}, {0, 0});
  pivotLeft(HudParts::plate(edge, "railTasseiPercentBarBack", Color::rgb255(6, 28, 50), {0, 0}, {420, 18}));
  engine::Image* fill = pivotLeft(
      HudParts::plate(edge, "railTasseiPercentBar", Color::rgb255(90, 210, 120), {0, 0}, {420, 18}));
  fill->setFilled(true);
  map.railTasseiPercentBar = Img(fill);
  // Placed by its left edge at -70 with a width of 140, the bubble is centred on the bar's left
  // end, the place for 0 percent. To centre it over a half-full bar, at 210, its x has to be 140.
  engine::Image* bubble = pivotLeft(HudParts::panel(edge, "railTasseiPercentFukidashi",
                                                    Color::rgb255(255, 251, 236), {-70, 30}, {140, 30}));
  map.railTasseiPercentFukidashi = Img(bubble);
  GameObject* b = &bubble->gameObject();
  // Right-aligned, with its right edge at -6 + 35 = 29, next to the percent sign's left edge at 40
  // - 12 = 28. The gap to the sign thus stays the same for one digit or three.
  map.railTasseiPercentText = Txt(HudParts::label(b, "railTasseiPercentText", "0", 22, {-6, 0}, {70, 28},
                                                  Color::rgb255(30, 120, 60), TextAnchor::MiddleRight));
  HudParts::label(b, "percent", "%", 18, {40, 0}, {24, 28}, Color::rgb255(30, 120, 60),
                  TextAnchor::MiddleLeft);
}

void buildPanel(MapUI& map, GameObject* header) {
  // The holder's -140 and the panel's 564 add up to 424 in the header. The panel thus spans 376 to
  // 472 and overlaps the header bar, whose lower edge is at 450; change the two values together.
  GameObject* holder = ui::node(header, "mokutekichiHolder", {0, -140}, {10, 10});
  engine::Image* panel =
      HudParts::panel(holder, "mokutekichiImage", Color::rgb255(255, 246, 220), {0, 564}, {440, 96});
  GameObject* p = &panel->gameObject();
  map.mokutekichiImage = Img(panel);
  HudParts::label(p, "caption", "つぎの目的地", 16, {-130, 32}, {160, 24}, kPanelInk);
  engine::Image* number =
      HudParts::panel(p, "stationNoPlate", Color::rgb255(230, 120, 40), {-180, -8}, {50, 40});
  map.mokutekichiStationNoText =
      Txt(HudParts::label(&number->gameObject(), "mokutekichiStationNoText", "", 24, {0, 0}, {50, 40},
                          HudParts::kInk, TextAnchor::MiddleCenter, true));
  // The icon has a slot of its own, from -141 to -107, between the number plate that ends at -155
  // and the name that starts at -100, so the name needn't shift for it.
  map.tobiraImage = Img(HudParts::plate(p, "tobiraImage", Color(1, 1, 1), {-124, -8}, {34, 40}));
  map.tobiraImage->setSprite(sprite("地図アイコン_お邪魔"));
  map.mokutekichiStationNameText = Txt(HudParts::label(p, "mokutekichiStationNameText", "", 24, {-10, -8},
                                                       {180, 40}, kPanelInk, TextAnchor::MiddleLeft));
  HudParts::label(p, "nokoriCaption", "あと", 16, {110, -8}, {40, 24}, kPanelInk);
  map.nokoriMasText =
      Txt(HudParts::label(p, "nokoriMasText", "", 28, {154, -8}, {50, 36}, Color::rgb255(200, 60, 40)));
  HudParts::label(p, "nokoriUnit", "マス", 16, {196, -8}, {40, 24}, kPanelInk);
  // The panel itself is switched off, not its holder, so showing it goes through mokutekichiImage.
  p->setActive(false);
}

void buildFooter(MapUI& map, GameObject* root) {
  engine::Image* footer = ui::image(root, "mapFooter", Color(1, 1, 1), {0, -510}, {HudParts::kBarWidth, 100},
                                    HudParts::sprite("フッター_背景"));
  HudParts::edgeStrip(&footer->gameObject(), HudParts::kBarEdge, false);
  GameObject* f = &footer->gameObject();
  map.footer = Img(footer);
  map.returnButton =
      Img(HudParts::button(f, "returnButton", "もどる", HudParts::kCancel, {220, 0}, {160, 70}));
  engine::Image* plate = HudParts::panel(f, "masCount", Color::rgb255(200, 60, 60), {-60, 0}, {260, 70});
  // The group lets the plate and its labels fade as one. No field is set for it here, so code that
  // needs it has to look it up on the masCount object.
  plate->gameObject().addComponent<engine::CanvasGroup>();
  HudParts::label(&plate->gameObject(), "caption", "すすむマス", 20, {-50, 0}, {130, 40}, HudParts::kInk,
                  TextAnchor::MiddleCenter, true);
  map.masCountText = Txt(HudParts::label(&plate->gameObject(), "masCountText", "", 40, {70, 0}, {80, 60},
                                         HudParts::kInk, TextAnchor::MiddleCenter, true));
  map.masCount = Img(plate);
  plate->gameObject().setActive(false);
}

}  // namespace

void BoardLayout::buildMap(GameScene& scene, GameObject* uiRoot) {
  // The markers' sprites are set here, so the board's atlas is loaded with the layout.
  Pro::Instance()->spriteAtlasLoad();
  GameObject* root = ui::fill(uiRoot, "mapUI");
  root->addComponent<engine::CanvasGroup>();
  // Clips the sheet to the root's rectangle when it is dragged or enlarged beyond it.
  root->addComponent<engine::RectMask>();
  auto* drag = root->addComponent<MultiDraggable>();
  auto* map = root->addComponent<MapUI>();
  map->gameScene = engine::Ref<GameScene>(&scene);
  // Created before everything else under the root, so it lies behind the sheet and fills the view
  // where the sheet doesn't reach.
  engine::Image* backdrop = ui::image(root, "mapImage", kSea, {0, 0}, {4000, 4000});
  backdrop->gameObject().addComponent<engine::ScreenCover>();
  map->mapImage = engine::Ref<GameObject>(&backdrop->gameObject());
  // Also sets the drag's two targets, one of which the layer pass below relies on.
  buildContent(scene, *map, *drag, root);
  GameObject* header = HudParts::stageGroup(root, "mapHeader");
  map->header = engine::Ref<GameObject>(header);
  engine::Image* bar = ui::image(header, "mapHeaderBar", Color(1, 1, 1), {0, 505}, {HudParts::kBarWidth, 110},
                                 HudParts::sprite("ヘッダー_背景"));
  HudParts::edgeStrip(&bar->gameObject(), HudParts::kBarEdge, true);
  buildCompletion(*map, &bar->gameObject());
  buildPanel(*map, header);
  buildFooter(*map, root);
  buildMapTemplates(*map, root);
  // The header and footer are left out on purpose, so a finger that starts on them doesn't drag
  // the map. The templates hang under the root and not under the sheet, so they need a pass of
  // their own.
  mapLayer(&backdrop->gameObject());
  mapLayer(drag->ScaleTargetObj.get());
  // Found by name, so this must match the name given in buildMapTemplates.
  mapLayer(root->find("mapTemplates"));
  root->setActive(false);
  scene.mapUI = engine::Ref<MapUI>(map);
}
