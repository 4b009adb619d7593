/*
 * Builds the board from the map grid and passes updates on to what stands on it. Laying walks the
 * grid, picks a rail shape from the cell's type and its neighbours, clones a template under
 * dorvalin and hangs an unlock mark on straight rails. Rails are laid before the train surface
 * bake starts, because the bake works on dorvalin, their parent. A started bake comes back as a
 * job, which finishBake later completes. The lists of rails, stations and animals are walked from
 * index 1, so slot 0 stays out of use.
 */
#include "board/scene/GameScene.h"

#include "board/world/Animal.h"
#include "board/world/MasFish.h"
#include "board/world/Rail.h"
#include "board/world/Station.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "board/world/UnlockMas.h"
#include "data/MapData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

namespace {

constexpr float W = MapData::WORLD_BLOCK_WIDTH_HEIGHT;

// Cells outside the grid count as type 0, no rail. The shape tests below can thus ask for
// neighbours at x - 1 or y + 2 without checking the edges themselves.
int32_t typeAt(int32_t x, int32_t y) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  if (y < 0 || x < 0 || static_cast<std::size_t>(y) >= grid.size() ||
      static_cast<std::size_t>(x) >= grid[y].size())
    return 0;
  return grid[y][x].railType();
}

bool hasRail(int32_t x, int32_t y) {
  return typeAt(x, y) > 0;
}

// The cell's local position under the seabed root.
glm::vec3 cellPosition(float rx, float rz) {
  return {W * rx, 0, W * rz};
}

}  // namespace

// Cell (MAP_X / 2, MAP_Y / 2) lies at x = z = 0. Rows count downwards on the map while z grows
// upwards, hence the swapped subtraction: three columns right and two rows down gives x = 3W, z =
// -2W.
glm::vec3 GameScene::cellWorldPosition(int32_t x, int32_t y, float height) {
  return {W * static_cast<float>(x - Pro::MAP_X / 2), height, W * static_cast<float>(Pro::MAP_Y / 2 - y)};
}

engine::NavBakeJob GameScene::setRails() {
  // Starts over with the one empty entry that keeps slot 0 free; layRails appends behind it.
  rails.assign(1, {});
  layRails(1, Pro::Instance()->mapDatas.size());
  return startTrainSurfaceBake();
}

// Covers rows fromRow up to but not including toRow, so the grid can be laid in portions; a range
// given twice would be laid twice. The outermost rows and columns are left out: of 10 rows, 1 to 8
// are laid. Writing y + 1 < size instead of y < size - 1 keeps the unsigned arithmetic from
// wrapping on an empty grid.
void GameScene::layRails(std::size_t fromRow, std::size_t toRow) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  for (std::size_t y = std::max<std::size_t>(fromRow, 1); y < toRow && y + 1 < grid.size(); ++y)
    for (std::size_t x = 1; x + 1 < grid[y].size(); ++x)
      if (grid[y][x].railType() > 0) addRail(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

engine::NavBakeJob GameScene::startTrainSurfaceBake() {
  return world().module<engine::Navigation>().startBake(TRAIN_NAV_SURFACE, navMeshSurface_train, dorvalin.get());
}

// A failed bake is logged under the caller's message and the game goes on; nothing is returned to
// the caller.
void GameScene::finishBake(engine::NavBakeJob& job, const char* failure) {
  const engine::NavBakeReport report = world().module<engine::Navigation>().finishBake(job);
  if (!report.ok) engine::Log::error(failure, report.error);
}

void GameScene::addRail(int32_t x, int32_t y) {
  switch (typeAt(x, y)) {
    case 1:
      addRailStraight(x, y);
      break;
    case 2:
      addRailCurve(x, y);
      break;
    case 3:
      addRailJunction(x, y);
      break;
    default:
      break;
  }
}

// Position and yaw are local to dorvalin. A missing template gives null, which callers must check;
// a template that exists must carry a Rail, since its fields are written at once. For shapes wider
// than one cell, placeX and placeY hold the top-left cell, not the cell of the position. Entries
// in rails follow laying order, so an index says nothing about the place on the map.
Rail* GameScene::placeRail(const engine::Ref<engine::GameObject>& railTemplate, int32_t x, int32_t y,
                           glm::vec3 position, float yaw) {
  const engine::GameObject* original = railTemplate.get();
  if (!original) return nullptr;
  engine::GameObject* g = world().instantiate(*original, dorvalin.get());
  g->setActive(true);
  g->transform().setLocalPosition(position);
  g->transform().setLocalEulerAngles({0, yaw, 0});
  Rail* rail = g->getComponent<Rail>();
  rail->placeX = x;
  rail->placeY = y;
  rails.emplace_back(rail);
  return rail;
}

void GameScene::addRailStraight(int32_t x, int32_t y) {
  // A straight cell with no rail on its four sides builds nothing. Otherwise a neighbour above or
  // below gives yaw 0, even if there is one at the side too; side neighbours alone give 90.
  if (!hasRail(x, y - 1) && !hasRail(x, y + 1) && !hasRail(x + 1, y) && !hasRail(x - 1, y)) return;
  const float yaw = hasRail(x, y - 1) || hasRail(x, y + 1) ? 0.0f : 90.0f;
  const float rx = static_cast<float>(x - Pro::MAP_X / 2), rz = static_cast<float>(Pro::MAP_Y / 2 - y);
  Rail* rail = placeRail(rail1Template, x, y, cellPosition(rx, rz), yaw);
  if (!rail) return;
  setUnlockMas(*rail, Pro::Instance()->mapDatas[y][x], yaw);
  rail->setEventListener();
}

// The tests look at four cells just outside the 2 x 2 block: above its left column, above its
// right column, right of its top row and below its right column. The match sets both the turn and
// the cell of the block used as position; rz - 1 is the lower row. With no match, the template's
// own position and yaw are used. A block directly below or right of another curve cell is taken
// for part of that curve and is not built.
void GameScene::addRailCurve(int32_t x, int32_t y) {
  // Only the top-left cell of a 2 x 2 curve builds; the first straight end found sets the turn.
  if (typeAt(x, y - 1) == 2 || typeAt(x - 1, y) == 2) return;
  const float rx = static_cast<float>(x - Pro::MAP_X / 2), rz = static_cast<float>(Pro::MAP_Y / 2 - y);
  Rail* rail = nullptr;
  if (typeAt(x, y - 1) == 1)
    rail = placeRail(rail2Template, x, y, cellPosition(rx + 1, rz), 90);
  else if (typeAt(x + 1, y - 1) == 1)
    rail = placeRail(rail2Template, x, y, cellPosition(rx, rz), 0);
  else if (typeAt(x + 2, y) == 1)
    rail = placeRail(rail2Template, x, y, cellPosition(rx + 1, rz - 1), 180);
  else if (typeAt(x + 1, y + 2) == 1)
    rail = placeRail(rail2Template, x, y, cellPosition(rx, rz - 1), 270);
  else if (const engine::GameObject* t = rail2Template.get())
    rail =
        placeRail(rail2Template, x, y, t->transform().localPosition(), t->transform().localEulerAngles().y);
  if (rail) rail->setEventListener();
}

// As with curves, only the top-left cell builds. The position is the middle cell of the long side
// facing the branch: for a block three wide with a straight above its middle, that is (x + 1, y)
// with yaw 90.
void GameScene::addRailJunction(int32_t x, int32_t y) {
  if (typeAt(x, y - 1) == 3 || typeAt(x - 1, y) == 3) return;
  const float rx = static_cast<float>(x - Pro::MAP_X / 2), rz = static_cast<float>(Pro::MAP_Y / 2 - y);
  Rail* rail = nullptr;
  if (typeAt(x + 2, y) == 3) {
    // Three wide: the through track runs along the row away from the branch.
    if (typeAt(x + 1, y - 1) == 1)
      rail = placeRail(rail3Template, x, y, cellPosition(rx + 1, rz), 90);
    else
      rail = placeRail(rail3Template, x, y, cellPosition(rx + 1, rz - 1), 270);
  } else {
    // Otherwise the block is taken as two wide and three high, and the row y + 1 is the middle
    // one. A straight to its right means the branch goes right; without one it is assumed to go
    // left.
    if (typeAt(x + 2, y + 1) == 1)
      rail = placeRail(rail3Template, x, y, cellPosition(rx + 1, rz - 1), 180);
    else
      rail = placeRail(rail3Template, x, y, cellPosition(rx, rz - 1), 0);
  }
  if (rail) rail->setEventListener();
}

const engine::Ref<engine::GameObject>* GameScene::unlockMasTemplate(const MapData& cell, float railYaw,
                                                                    float& yaw) const {
  // The mark becomes a child of the rail, so the two yaws add up: 0 + 180 and 90 + 90 both give
  // 180, and the mark faces the same way on either track. The value is set even when null is
  // returned.
  yaw = railYaw == 0 ? 180.0f : 90.0f;
  switch (cell.masType()) {
    case 1:
      yaw = railYaw == 0 ? 36.0f : 18.0f;
      return &unlockMasStationTemplate;
    case 4:
      return &unlockMasLockTemplate;
    case 3:
      break;
    default:
      return nullptr;
  }
  const int32_t item = cell.itemNo();
  // These four exact numbers must be tested before the open-ended range below, which would
  // otherwise swallow those that fall inside it.
  if (item == 51) return &unlockMasCoinMiniTemplate;
  if (item == 52) return &unlockMasHeartMiniTemplate;
  if (item == 53) return &unlockMasNejiMiniTemplate;
  if (item == 54) return &unlockMasKayakuMiniTemplate;
  // No lower limit: zero and negative item numbers on a masType 3 cell end up here too.
  if (item <= StatusManager::ANIMAL_ITEM_INDEX_ADD) return &unlockMasTakaraTemplate;
  if (item > StatusManager::ANIMAL_ITEM_INDEX_ADD && item <= StatusManager::OJAMA_ITEM_INDEX_ADD)
    return &unlockMasFishTemplate;
  if (item >= 301 && item <= 303) return &unlockMasHatenaEventTemplate;
  switch (item) {
    case 311:
      return &unlockMasRouletteTemplate;
    case 312:
      return &unlockMasCoinTemplate;
    case 313:
      return &unlockMasHeartTemplate;
    case 314:
      return &unlockMasNejiTemplate;
    case 315:
      return &unlockMasRewardTemplate;
    case 316:
      return &unlockMasKansyasaiTemplate;
    case 317:
      return &unlockMasPenguinBankTemplate;
    case 318:
      return &unlockMasMiniGameTemplate;
    default:
      break;
  }
  // Two neighbouring numbers share a template through integer division: 331 and 332 give index 0,
  // 337 and 338 give index 3.
  if (item >= 331 && item <= 338) return &unlockMasWarpTemplates[static_cast<std::size_t>((item - 331) / 2)];
  return nullptr;
}

// A cell without a matching template, or with an empty one, leaves the rail without a mark and
// unlock_mas2 untouched.
void GameScene::setUnlockMas(Rail& rail, const MapData& cell, float railYaw) {
  float yaw = 0;
  const engine::Ref<engine::GameObject>* t = unlockMasTemplate(cell, railYaw, yaw);
  const engine::GameObject* original = t ? t->get() : nullptr;
  if (!original) return;
  engine::GameObject* g = world().instantiate(*original, &rail.gameObject());
  g->setActive(true);
  g->transform().setLocalPosition(glm::vec3(0));
  g->transform().setLocalEulerAngles({0, yaw, 0});
  auto* marker = g->getComponent<UnlockMas>();
  rail.unlock_mas2 = engine::Ref<UnlockMas>(marker);
  // The animal square's bottle stands beside the track, whichever way the track runs.
  if (auto* fish = dynamic_cast<MasFish*>(marker))
    if (engine::GameObject* bottle = fish->bottle.get())
      bottle->transform().setLocalPosition(railYaw == 0 ? glm::vec3(-4.79f, -0.05f, -0.02f)
                                                        : glm::vec3(-0.02f, -0.05f, -4.79f));
}

void GameScene::railUpdate() {
  for (std::size_t k = 1; k < rails.size(); ++k)
    if (Rail* r = rails[k].get()) r->railUpdate();
  railKaihouMokuhyouUpdate();
}

// Stores the share of opened rails as a whole percentage in goal 9. Multiplying before dividing
// keeps the fraction: 3 of 8 gives 300 / 8 = 37, rounded down, so 100 appears only when the last
// flag is set. An empty flag list gives 0 instead of a division by zero.
void GameScene::railKaihouMokuhyouUpdate() {
  const std::vector<int32_t>& flags = statusManager->railKaihouFlg;
  std::size_t opened = 0;
  for (int32_t f : flags)
    opened += f > 0;
  std::vector<int32_t>& goals = statusManager->mokuhyouTasseiJoukyous;
  if (goals.size() > 9) goals[9] = flags.empty() ? 0 : static_cast<int32_t>(100 * opened / flags.size());
}

void GameScene::stationUpdate() {
  for (std::size_t n = 1; n < stations.size(); ++n)
    if (Station* s = stations[n].get()) s->stationUpdate();
}

engine::NavBakeJob GameScene::setStationSites() {
  return world().module<engine::Navigation>().startBake(Station::NAV_SURFACE, engine::NavBakeSettings{},
                                                        dorvalin.get());
}

void GameScene::trainUpdate() {
  if (Train1* t = train1.get()) t->trainUpdate();
  if (Train2* t = train2.get()) t->trainUpdate();
}

// Creates animals on demand: the template is cloned the first time the animal's item count is
// above zero, and the clone is kept under the animal's number. Calling it again does not clone
// twice, but it does put owned animals back at their first end point and sends them off anew.
void GameScene::animalUpdate() {
  const std::vector<int32_t>& items = statusManager->items;
  const std::size_t count = Pro::Instance()->animalDatas.size();
  if (animals.size() < count) animals.resize(count);
  for (std::size_t n = 1; n < count; ++n) {
    const std::size_t item = StatusManager::ANIMAL_ITEM_INDEX_ADD + n;
    if (item >= items.size() || items[item] <= 0) continue;
    if (!animals[n] && n < animalTemplates.size() && animalTemplates[n])
      animals[n] = engine::Ref<Animal>(
          world().instantiate(*animalTemplates[n], dorvalin.get())->getComponent<Animal>());
    Animal* a = animals[n].get();
    if (!a) continue;
    a->gameObject().setActive(true);
    a->gameObject().setParent(dorvalin.get());
    if (!a->endPoints.empty() && a->endPoints[0])
      a->transform().setPosition(a->endPoints[0]->transform().position());
    a->nextTargetPoint();
  }
}

// The saved place changes even when there is no train to move. houkou is cast unchecked, so it
// must be a valid TrainHoukou value.
void GameScene::trainWarp(int32_t x, int32_t y, int32_t houkou) {
  statusManager->trainPlaceX = x;
  statusManager->trainPlaceY = y;
  statusManager->trainHoukou = static_cast<StatusManager::TrainHoukou>(houkou);
  if (Train1* t = train1.get()) t->setTargetPositionWarp(cellWorldPosition(x, y), statusManager->trainHoukou);
}
