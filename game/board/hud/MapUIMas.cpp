#include "board/hud/MapUI.h"

#include <algorithm>
#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/hud/MasCountFukidashi.h"
#include "board/hud/MultiDraggable.h"
#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "board/world/MasMark.h"
#include "board/world/Rail.h"
#include "board/world/Train1.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

using SM = StatusManager;
constexpr const char* kStationIcon = "地図アイコン_駅";
constexpr const char* kPlainRail = "アイコン_線路";

void show(const MapUI::ImageRef& image, bool on) {
  if (engine::Image* i = image.get()) i->gameObject().setActive(on);
}

void setText(const MapUI::TextRef& text, const std::string& s) {
  if (engine::Text* t = text.get()) t->setText(s);
}

engine::CanvasGroup& groupOf(engine::GameObject& g) {
  auto* group = g.getComponent<engine::CanvasGroup>();
  return group ? *group : *g.addComponent<engine::CanvasGroup>();
}

const MapData* cellAt(int32_t x, int32_t y) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  if (y < 0 || static_cast<std::size_t>(y) >= grid.size() || x < 0 ||
      static_cast<std::size_t>(x) >= grid[y].size())
    return nullptr;
  return &grid[y][x];
}

int32_t railTypeAt(int32_t x, int32_t y) {
  const MapData* d = cellAt(x, y);
  return d ? d->railType() : 0;
}

int32_t flagAt(const std::vector<int32_t>& flags, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() ? flags[index] : 0;
}

const engine::Sprite* sprite(const std::string& name) {
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

// A copy of a template image under a parent, shown.
engine::Image* copyOf(const MapUI::ImageRef& prefab, engine::GameObject* parent) {
  engine::Image* original = prefab.get();
  if (!original || !parent) return nullptr;
  engine::GameObject* g = parent->world().instantiate(original->gameObject(), parent);
  g->setActive(true);
  return g->getComponent<engine::Image>();
}

// The sprite of a square icon, or "" to keep the template's.
std::string squareSprite(const MapData& d, bool taken) {
  const int32_t n = d.itemNo();
  switch (d.masType()) {
    case 0:
    case 2:
      return kPlainRail;
    case 1:
      return kStationIcon;
    case 3: {
      static const char* const kSmall[] = {"アイコン_小アイテム_コイン", "アイコン_小アイテム_ハート",
                                           "アイコン_小アイテム_ねじ", "アイコン_小アイテム_火薬"};
      if (n >= 51 && n <= 54) return kSmall[n - 51];
      if (n <= SM::TAKARA_ITEM_INDEX_ADD) return "";
      // A warp square keeps its icon once taken.
      const bool warp = n > SM::WARP_EVENT_ITEM_INDEX_ADD && n <= 338;
      if (taken && !warp) return n <= SM::WARP_EVENT_ITEM_INDEX_ADD ? kPlainRail : "";
      // Gates stand on squares of their own type.
      if (n > SM::OJAMA_ITEM_INDEX_ADD && n <= SM::PENGUIN_GET_ITEM_INDEX_ADD) return "";
      return ItemSetsumeiPop::iconSpriteName(n);
    }
    case 4:
      return taken ? kPlainRail : "地図アイコン_お邪魔";
    default:
      return "";
  }
}

// Where a branch mark sits beside its square, by the heading on arrival: its place from the cell's
// (18 dx, 18 dy) corner (h the mark's own height), its turn, and the axis and offset of its bob
// towards the square.
struct MarkPlace {
  glm::vec2 at;
  float angle;
  bool xAxis;
  float bobBy;
};

bool markPlace(SM::TrainHoukou houkou, glm::vec2 corner, float h, MarkPlace& out) {
  using H = SM::TrainHoukou;
  switch (houkou) {
    case H::Top:
      out = {{corner.x - 9, corner.y + 18 + h / 2}, 0, false, -10};
      return true;
    case H::Right:
      out = {{corner.x + h / 2, corner.y + 9}, 270, true, -10};
      return true;
    case H::Bottom:
      out = {{corner.x - 9, corner.y + 9 - h / 2}, 180, false, 10};
      return true;
    case H::Left:
      out = {{corner.x - 18 - h / 2, corner.y + 9}, 90, true, 10};
      return true;
    default:
      return false;
  }
}

}  // namespace

engine::SequenceHandle MapUI::bob(engine::GameObject& g, bool xAxis, float from, float by, float seconds) {
  engine::SequenceHandle s = engine::tweens::sequence(g.world(), &g);
  engine::RectTransform& r = *g.rectTransform();
  const auto leg = [&](float to) {
    return xAxis ? engine::tweens::anchorPosX(r, to, seconds) : engine::tweens::anchorPosY(r, to, seconds);
  };
  s->append(leg(from + by));
  s->append(leg(from));
  s->setLoops(-1);
  return s;
}

void MapUI::addMasMarkImages() {
  GameScene* scene = gameScene.get();
  MultiDraggable* drag = multiDraggable.get();
  engine::GameObject* content = drag ? drag->MoveTargetObj.get() : nullptr;
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t i = 0; scene && i < scene->masMarks.size(); ++i) {
    engine::Image* image = copyOf(masMarkImagePrefab, content);
    if (!image) break;
    masMarkImages.emplace_back(image);
    engine::GameObject& g = image->gameObject();
    engine::SequenceHandle bobbing;
    MarkPlace place;
    if (const MasMark* mark = scene->masMarks[i].get()) {
      const glm::vec2 corner = cellCenter(mark->placeX, mark->placeY) + glm::vec2{9, -9};
      if (markPlace(mark->houkou, corner, g.rectTransform()->size().y, place)) {
        g.rectTransform()->setAnchoredPosition(place.at);
        g.transform().setEulerAngles({0, 0, place.angle});
        bobbing = bob(g, place.xAxis, place.xAxis ? place.at.x : place.at.y, place.bobBy, 0.5f);
      }
    }
    masMarkImageSequences.push_back(bobbing);
    g.transform().setLocalScale(glm::vec3(0.8f, 0.8f, 1));
    BoardTap::listen(&g, {masMarkImageButtonDownFlg, downTime, downXY},
                     [this](const MouseEvent& e) { onMasMarkImageTap(e); });
    cm->setKey(&g, static_cast<int32_t>(i));
  }
  markControls();
}

void MapUI::markControls() {
  show(returnButton, false);
  show(cameraImage, false);
  if (engine::Image* plate = masCount.get()) {
    plate->gameObject().setActive(true);
    engine::CanvasGroup& group = groupOf(plate->gameObject());
    group.setAlpha(1);
    PopAnimation::kill(masCountSequence);
    masCountSequence = engine::tweens::sequence(world(), &plate->gameObject());
    masCountSequence->append(engine::tweens::fade(group, 0.2f, 1));
    masCountSequence->append(engine::tweens::fade(group, 1, 1));
    masCountSequence->setLoops(-1);
  }
  const GameScene* scene = gameScene.get();
  setText(masCountText, std::to_string(scene ? scene->masCount : 0));
  if (engine::Image* marker = cameraImage.get(); marker && scene && scene->train1)
    marker->gameObject().rectTransform()->setAnchoredPosition(
        worldToMap(scene->train1->transform().position()));
}

void MapUI::cellsInit() {
  const GameScene* scene = gameScene.get();
  addList.clear();
  if (scene)
    for (std::size_t k = 1; k < scene->rails.size(); ++k)
      if (const Rail* rail = scene->rails[k].get()) addList.push_back({rail->placeX, rail->placeY});
  // Nearest the camera marker first, so the map fills outward from where the player looks.
  const glm::vec2 marker = cameraImage ? glm::vec2(cameraImage->transform().localPosition()) : glm::vec2(0);
  std::vector<std::pair<float, PlaceXY>> byDistance;
  byDistance.reserve(addList.size());
  for (const PlaceXY& c : addList)
    byDistance.emplace_back(glm::distance(cellCenter(c.x, c.y), marker), c);
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < byDistance.size(); ++i)
    addList[i] = byDistance[i].second;
  const std::size_t now = std::min<std::size_t>(addList.size(), GameScene::ADD_RAIL_NUM_INIT);
  for (std::size_t i = 0; i < now; ++i)
    addMapMas(addList[i].x, addList[i].y);
  addList.erase(addList.begin(), addList.begin() + static_cast<std::ptrdiff_t>(now));
  stopRoutine(addRoutine_);
  addRoutine_ = startRoutine(addMapMasCoroutine());
}

engine::Routine MapUI::addMapMasCoroutine() {
  while (!addList.empty()) {
    co_await engine::NextFrame{};
    const std::size_t now = std::min<std::size_t>(addList.size(), GameScene::ADD_RAIL_NUM);
    for (std::size_t i = 0; i < now; ++i)
      addMapMas(addList[i].x, addList[i].y);
    addList.erase(addList.begin(), addList.begin() + static_cast<std::ptrdiff_t>(now));
  }
  stationPulse();
}

void MapUI::stationPulse() {
  const engine::Sprite* station = sprite(kStationIcon);
  for (const ImageRef& ref : mapMasItemImages) {
    engine::Image* icon = ref.get();
    if (!icon || !station || icon->sprite() != station) continue;
    engine::Transform& t = icon->transform();
    engine::SequenceHandle s = engine::tweens::sequence(world(), &icon->gameObject());
    for (float k : {1.0f, 0.7f, 1.0f, 0.7f})
      s->append(engine::tweens::scale(t, glm::vec3(k, k, 1), 0.2f));
    s->appendInterval(2);
    s->setLoops(-1);
    mapMasItemImageSequences.push_back(s);
  }
}

void MapUI::addMapMas(int32_t x, int32_t y) {
  const MapData* d = cellAt(x, y);
  if (!d) return;
  const StatusManager* st = StatusManager::Instance();
  const bool opened = flagAt(st->railKaihouFlg, d->railIndex()) >= 1;
  const bool taken = flagAt(st->railItemGetFlg, d->railIndex()) > 0;
  addRailIcon(*d, x, y, opened);
  if (d->railType() == 1 && d->masType() <= 8) addSquareIcon(*d, x, y, taken);
}

void MapUI::addRailIcon(const MapData& d, int32_t x, int32_t y, bool opened) {
  engine::Image* icon = copyOf(mapMasPrefab, mapMasParent.get());
  if (!icon) return;
  mapMasImages.emplace_back(icon);
  engine::Transform& t = icon->transform();
  t.setLocalScale(glm::vec3(1, 1, 1));
  const glm::vec2 corner = cellCenter(x, y) + glm::vec2{9, -9};  // (18 dx, 18 dy)
  const auto straight = [](int32_t cx, int32_t cy) { return railTypeAt(cx, cy) == 1; };
  std::string name;
  glm::vec2 at{0};
  float angle = -1;
  if (d.railType() == 1) {
    name = "アイコン_線路9";
    angle = railTypeAt(x + 1, y) >= 1 || railTypeAt(x - 1, y) >= 1 ? 0 : 90;
    at = cellCenter(x, y);
  } else if (d.railType() == 2) {
    name = "アイコン_線路カーブ";
    if (straight(x + 1, y + 2))
      angle = 0;
    else if (straight(x + 2, y))
      angle = 90;
    else if (straight(x, y - 1))
      angle = 180;
    else if (straight(x + 1, y - 1))
      angle = 270;
    at = corner;
  } else if (d.railType() == 3) {
    name = "アイコン_線路分岐";
    const bool wide = railTypeAt(x + 2, y) == 3;
    if (wide)
      angle = straight(x + 1, y - 1) ? 0 : 180;
    else
      angle = straight(x + 2, y + 1) ? 270 : 90;
    at = wide ? corner + glm::vec2{9, 0} : corner + glm::vec2{0, -9};
  } else {
    return;
  }
  if (const engine::Sprite* s = sprite(opened ? name : name + "_b")) icon->setSprite(s);
  icon->setNativeSize();
  icon->gameObject().rectTransform()->setAnchoredPosition(at);
  if (angle >= 0) t.setLocalEulerAngles({0, 0, angle});
}

void MapUI::addSquareIcon(const MapData& d, int32_t x, int32_t y, bool taken) {
  engine::Image* icon = copyOf(mapMasPrefab, mapMasItemImageParent.get());
  if (!icon) return;
  const auto index = static_cast<int32_t>(mapMasItemImages.size());
  mapMasItemImages.emplace_back(icon);
  mapMasItemImagesX.push_back(x);
  mapMasItemImagesY.push_back(y);
  engine::GameObject& g = icon->gameObject();
  g.transform().setLocalScale(glm::vec3(0.7f, 0.7f, 1));
  g.rectTransform()->setAnchoredPosition(cellCenter(x, y));
  const std::string name = squareSprite(d, taken);
  if (!name.empty())
    if (const engine::Sprite* s = sprite(name)) icon->setSprite(s);
  if (d.masType() == 4 && !taken)
    if (engine::Image* plate = copyOf(lockMasGatePrefab, lockMasGateParent.get())) {
      lockMasGates.emplace_back(plate);
      plate->transform().setPosition(g.transform().position() + glm::vec3(0, 15, 0));
      plate->transform().setLocalScale(glm::vec3(1, 1, 1));
    }
  const int32_t n = d.itemNo();
  const bool tappable = d.masType() >= 1 && d.masType() != 2 && (d.masType() == 1 || !taken) &&
                        (n <= SM::TSUUKA_ITEM_INDEX_ADD || n > SM::TAKARA_ITEM_INDEX_ADD) &&
                        d.kaihouLevel() <= StatusManager::Instance()->ojamaKaihouLevel;
  if (tappable)
    if (engine::Image* area = copyOf(hitAreaPrefab, &g)) {
      engine::GameObject& a = area->gameObject();
      a.rectTransform()->setAnchoredPosition({0, 0});
      a.transform().setLocalScale(glm::vec3(1, 1, 1));
      BoardTap::listen(&a, {mapMasItemImageButtonDownFlg, downTime, downXY},
                       [this](const MouseEvent& e) { onMapMasItemImageTap(e); });
      MyClickManager::Instance()->setKey(&a, index);
    }
  icon->setNativeSize();
}

void MapUI::removeMasMarkImages() {
  MyClickManager* cm = MyClickManager::Instance();
  for (const ImageRef& ref : masMarkImages)
    if (engine::Image* image = ref.get()) {
      cm->removeEventListener(&image->gameObject());
      world().destroy(&image->gameObject());
    }
  masMarkImages.clear();
  for (engine::SequenceHandle& s : masMarkImageSequences)
    PopAnimation::kill(s);
  masMarkImageSequences.clear();
}

void MapUI::removeMapMasImages() {
  for (const ImageRef& ref : mapMasImages)
    if (engine::Image* image = ref.get()) world().destroy(&image->gameObject());
  mapMasImages.clear();
}

void MapUI::removeMapMasItemImages() {
  MyClickManager* cm = MyClickManager::Instance();
  for (const ImageRef& ref : mapMasItemImages)
    if (engine::Image* image = ref.get()) {
      // The tap areas' listeners go with them, so the dispatcher keeps no entries of dead icons.
      for (const auto& child : image->gameObject().children())
        cm->removeEventListener(child.get());
      world().destroy(&image->gameObject());
    }
  mapMasItemImages.clear();
  mapMasItemImagesX.clear();
  mapMasItemImagesY.clear();
  for (engine::SequenceHandle& s : mapMasItemImageSequences)
    PopAnimation::kill(s);
  mapMasItemImageSequences.clear();
  for (const ImageRef& ref : lockMasGates)
    if (engine::Image* plate = ref.get()) world().destroy(&plate->gameObject());
  lockMasGates.clear();
}

void MapUI::removeMapMases() {
  // A teardown while cells are still coming also stops the drawing.
  stopRoutine(addRoutine_);
  addRoutine_ = 0;
  addList.clear();
  removeMapMasImages();
  removeMapMasItemImages();
  removeMasMarkImages();
  PopAnimation::kill(trainImageSequence);
  PopAnimation::kill(mokutekichiImageSequence);
}

void MapUI::_remove() {
  removeMapMases();
  PopAnimation::kill(thisSequence);
  PopAnimation::kill(masCountSequence);
  if (MasCountFukidashi* bubble = masCountFukidashi.get()) bubble->_remove();
}
