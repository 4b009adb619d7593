/*
 * Loads the game's tables into a grid and record lists, hands out sprites and fixed map places,
 * and counts the steps from the train to a cell. Loading either takes the checked tables or, on a
 * fault, fills everything with empty records and asks the application to quit. Step counts come
 * from a prepared search; if it reports ambiguity, the rail is walked instead with every set of
 * junction choices, which also rebuilds the routes in rootPlaceX and rootPlaceY. Those two lists
 * run in parallel, with one entry per route and one coordinate per cell.
 */
#include "data/Pro.h"

#include <algorithm>

#include "data/MasCountSearch.h"
#include "data/RailNumbering.h"
#include "data/StatusManager.h"
#include "data/TableCheck.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"

namespace {

// Indexed by station number; entry 0 is a filler. getStationPlaceXY checks against
// STATION_DATA_LENGTH, so the table has to reach that index.
constexpr PlaceXY kStationPlaces[21] = {
    {0, 0},    {7, 95},    {46, 106},  {92, 154},  {42, 156},  {56, 70},  {36, 12},
    {118, 61}, {121, 103}, {143, 166}, {148, 187}, {160, 122}, {176, 84}, {210, 72},
    {163, 40}, {218, 55},  {243, 106}, {214, 160}, {262, 189}, {281, 78}, {279, 17},
};

struct Ojama {
  PlaceXY place;
  int32_t priceStation;  // the price is 4 x this station's unlock price
};
// Entry 0 belongs to item 201 and entry 5 to item 206. Item 203 reads entry 2: place (165, 127),
// priced from station 10.
constexpr Ojama kOjamas[6] = {
    {{81, 94}, 4}, {{113, 66}, 7}, {{165, 127}, 10}, {{141, 57}, 13}, {{259, 130}, 16}, {{286, 113}, 18},
};

// The fewest counted steps after which a walk, choosing each junction the first time it enters it
// and keeping that choice, ends on the target; limit + 1 when none does within limit. A walk of
// budget b moves as a longer walk with the same choices does until its b-th counted step, and one
// that runs out of rail stays there for every larger budget, so a single depth-first pass over the
// choices, cut at the best count found so far, finds what walking every budget finds.
class FirstArrival {
 public:
  FirstArrival(const RailWalk& walk, PlaceXY target, int32_t limit)
      : walk_(walk), target_(target), limit_(limit), best_(limit + 1) {}

  // best_ carries over between calls, so a second start can only lower the count. Starting on the
  // target sets it to 0, and follow then ends at once.
  void from(RailPos start) {
    if (start.x == target_.x && start.y == target_.y) best_ = 0;
    memory_.clear();
    follow(start, 0);
  }
  int32_t best() const { return best_; }

 private:
  struct Choice {
    PlaceXY cell;
    int32_t choice;
  };

  // pos and counted are passed by value, so each branch at a junction goes on from its own copy.
  void follow(RailPos pos, int32_t counted) {
    // The earliest arrival still possible is at counted + 1, so the walk goes on only if that
    // beats best_. With best_ at 7, a walk that has counted 6 stops.
    while (counted < limit_ && counted + 1 < best_) {
      PlaceXY entry;
      int32_t choice = 0;
      if (walk_.entersJunction(pos, entry)) {
        const auto known = std::find_if(memory_.begin(), memory_.end(),
                                        [&](const Choice& c) { return c.cell == entry; });
        if (known == memory_.end()) {
          // The recursive call starts at the same position, finds the choice just stored and steps
          // on with it. Removing it afterwards restores the memory for the other choice, and the
          // two calls together replace the rest of this walk.
          for (int32_t c = 0; c < 2; ++c) {
            memory_.push_back({entry, c});
            follow(pos, counted);
            memory_.pop_back();
          }
          return;
        }
        choice = known->choice;
      }
      const RailWalk::Outcome outcome = walk_.step(pos, choice);
      if (outcome == RailWalk::Outcome::Stay || outcome == RailWalk::Outcome::DeadEnd) {
        // Free moves made after the last counted step need one more unit of budget. If 3 steps are
        // counted and free moves then lead to the target at the end of the rail, a budget of 3
        // stops short of them and a budget of 4 gets there.
        if (arrived(pos)) best_ = counted + 1;
        return;
      }
      // Passing over the target on a free move is no arrival, because no budget runs out there.
      if (outcome == RailWalk::Outcome::Free) continue;
      ++counted;
      if (arrived(pos)) best_ = counted;
    }
  }
  bool arrived(const RailPos& pos) const { return pos.x == target_.x && pos.y == target_.y; }

  const RailWalk& walk_;
  PlaceXY target_;
  int32_t limit_;
  int32_t best_;
  std::vector<Choice> memory_;  // the choices of the junctions the walk has entered, in order
};

template <class Record>
void fillRecords(std::vector<std::unique_ptr<Record>>& list, int32_t length, int32_t lastColumn,
                 Tables* tables, const std::string& (Tables::*get)(int32_t, int32_t)) {
  // Destroys the earlier records, so pointers taken from the list do not survive a rebuild.
  list.clear();
  // Records are numbered from 1; the null at index 0 keeps index and number equal.
  list.push_back(nullptr);
  std::vector<std::string> fields;
  for (int32_t r = 1; r <= length; ++r) {
    fields.clear();
    for (int32_t c = 0; c <= lastColumn; ++c)
      fields.push_back(tables ? (tables->*get)(r, c) : std::string());
    list.push_back(std::make_unique<Record>(fields));
  }
}

}  // namespace

Pro::Pro() = default;
Pro::~Pro() = default;

void Pro::onCreate() {
  // A surplus instance stops here, before it loads any table.
  if (!keepOnlyInstance()) return;
  tables = std::make_unique<Tables>(world().module<engine::AssetManager>());
  textDataLoad();
  rootPlaceX.clear();
  rootPlaceY.clear();
}

void Pro::textDataLoad() {
  const std::string fault = TableCheck::check(*tables);
  if (!fault.empty()) {
    refuseTables(fault);
    return;
  }
  // MAP_Y and MAP_X are the last valid indices, hence the + 1 and the <= in the loops. The grid is
  // addressed row first, mapDatas[y][x].
  mapDatas.assign(MAP_Y + 1, std::vector<MapData>());
  for (int32_t y = 0; y <= MAP_Y; ++y) {
    mapDatas[y].reserve(MAP_X + 1);
    for (int32_t x = 0; x <= MAP_X; ++x)
      mapDatas[y].emplace_back(tables->getMapData(y, x));
  }
  railCount = RailNumbering::number(mapDatas);
  buildRecordLists();
  // Built last, from the grid that the rail numbering has already gone over.
  masCountSearch_ = std::make_unique<MasCountSearch>(mapDatas);
}

void Pro::buildRecordLists() {
  // refuseTables has to set loadError_ before it calls this; otherwise the refused tables would be
  // read. With a null t, every field is an empty string.
  Tables* t = loadError_.empty() ? tables.get() : nullptr;
  fillRecords(itemDatas, ITEM_DATA_LENGTH, 2, t, &Tables::getItemData);
  fillRecords(stationDatas, STATION_DATA_LENGTH, 200, t, &Tables::getStationData);
  fillRecords(animalDatas, ANIMAL_DATA_LENGTH, 2, t, &Tables::getAnimalData);
  fillRecords(trainPartsDatas, TRAIN_PARTS_DATA_LENGTH, 3, t, &Tables::getTrainPartsData);
  fillRecords(mokuhyouDatas, MOKUHYOU_DATA_LENGTH, 11, t, &Tables::getMokuhyouData);
  fillRecords(tsuuchiDatas, TSUUCHI_DATA_LENGTH, 1, t, &Tables::getTsuuchiData);
  fillRecords(tutorialDatas, TUTORIAL_DATA_LENGTH, 1, t, &Tables::getTutorialData);
}

void Pro::refuseTables(const std::string& fault) {
  engine::Log::error(fault);
  loadError_ = fault;
  // Empty records and an empty grid keep every reader in range until the application quits.
  mapDatas.assign(MAP_Y + 1, std::vector<MapData>(MAP_X + 1));
  railCount = 1;
  buildRecordLists();
  // getMasCount uses the search without a null check, so one is needed for the empty grid too.
  masCountSearch_ = std::make_unique<MasCountSearch>(mapDatas);
  world().requestQuit(kRefusedTablesExitCode);
}

engine::SpriteAtlas* Pro::spriteAtlasResources_high() {
  // The result is null both when there is no Pro and before the atlas has been loaded.
  const Pro* pro = InstanceIfAny();
  return pro ? pro->spriteAtlasHigh_ : nullptr;
}

engine::SpriteAtlas* Pro::spriteAtlasResources_mainFooter() {
  const Pro* pro = InstanceIfAny();
  return pro ? pro->spriteAtlasMainFooter_ : nullptr;
}

void Pro::spriteAtlasLoad() {
  if (!spriteAtlasHigh_)
    spriteAtlasHigh_ = world().module<engine::AssetManager>().loadAtlas("ui_sprite_atlas_high");
}

void Pro::spriteAtlasLoadTitleScene() {
  if (!spriteAtlasMainFooter_)
    spriteAtlasMainFooter_ = world().module<engine::AssetManager>().loadAtlas("ui_sprite_atlas_main_footer");
}

const engine::Sprite* Pro::getItemSprite(int32_t itemNo) const {
  if (!spriteAtlasHigh_) return nullptr;
  switch (itemNo) {
    case 51:
      return spriteAtlasHigh_->find("アイテムポップ用アイコン_コイン");
    case 52:
      return spriteAtlasHigh_->find("アイテムポップ用アイコン_ハート");
    case 53:
      return spriteAtlasHigh_->find("アイテムポップ用アイコン_ねじ");
    case 54:
      return spriteAtlasHigh_->find("アイテムポップ用アイコン_火薬");
    case 267:
      return spriteAtlasHigh_->find("アイテムポップ用アイコン_火薬チケット");
    default:
      break;
  }
  // Items 261 to 266 map to "チケット1_a" to "チケット6_a"; 267 was already handled in the switch.
  if (itemNo >= 261 && itemNo <= 266)
    return spriteAtlasHigh_->find("チケット" + std::to_string(itemNo - 260) + "_a");
  return nullptr;
}

PlaceXY Pro::getStationPlaceXY(int32_t mokutekichiStationNo) {
  if (mokutekichiStationNo < 1 || mokutekichiStationNo > STATION_DATA_LENGTH) return {0, 0};
  return kStationPlaces[mokutekichiStationNo];
}

PlaceXY Pro::getOjamaPlaceXY(int32_t itemNo) {
  if (itemNo < 201 || itemNo > 206) return {0, 0};
  return kOjamas[itemNo - 201].place;
}

const MapData* Pro::getOjamaMapData(int32_t itemNo) const {
  if (itemNo < 201 || itemNo > 206) return nullptr;
  const PlaceXY p = getOjamaPlaceXY(itemNo);
  // Points into the grid, so it becomes invalid when mapDatas is assigned again.
  return &mapDatas[p.y][p.x];
}

double Pro::getOjamaKaihouPrice(int32_t itemNo) const {
  if (itemNo < 201 || itemNo > 206) return 0;
  return 4 * stationDatas[kOjamas[itemNo - 201].priceStation]->getLvupPrice(0, 0);
}

int32_t Pro::getOjamaKaihouCondition(int32_t itemNo) const {
  // Index 0 passes the range test but holds null, so the pointer is checked too.
  if (itemNo < 0 || static_cast<std::size_t>(itemNo) >= itemDatas.size() || !itemDatas[itemNo]) return -1;
  return itemDatas[itemNo]->setsumeiNumber();
}

int32_t Pro::getMasCount(int32_t targetX, int32_t targetY) {
  const StatusManager* status = StatusManager::InstanceIfAny();
  if (!status) return MAS_COUNT_MAX;
  return getMasCount(targetX, targetY, status->trainPlaceX, status->trainPlaceY, status->trainHoukou);
}

int32_t Pro::getMasCount(int32_t targetX, int32_t targetY, int32_t trainPlaceX, int32_t trainPlaceY,
                         TrainHoukou trainHoukou) {
  // Comes before the range check, so standing on the target gives 0 whatever the coordinates are.
  // Neither this return nor the search result below touches the stored routes.
  if (targetX == trainPlaceX && targetY == trainPlaceY) return 0;
  if (targetX < 0 || targetY < 0 || targetX > MAP_X || targetY > MAP_Y) return MAS_COUNT_MAX;
  const PlaceXY target{targetX, targetY};
  bool ambiguousForward = false;
  bool ambiguousReverse = false;
  const int32_t forward = masCountSearch_->search({trainPlaceX, trainPlaceY, trainHoukou}, target,
                                                  MAS_COUNT_MAX, ambiguousForward);
  const int32_t reverse = masCountSearch_->search({trainPlaceX, trainPlaceY, RailWalk::reversed(trainHoukou)},
                                                  target, MAS_COUNT_MAX, ambiguousReverse);
  // One ambiguous heading is enough to have both walked again. Otherwise the shorter one wins: 12
  // forward and 7 in reverse give 7.
  if (ambiguousForward || ambiguousReverse)
    return getMasCountByWalk(targetX, targetY, trainPlaceX, trainPlaceY, trainHoukou);
  return std::min({forward, reverse, MAS_COUNT_MAX});
}

int32_t Pro::getMasCountByWalk(int32_t targetX, int32_t targetY, int32_t trainPlaceX, int32_t trainPlaceY,
                               TrainHoukou trainHoukou) {
  RailWalk walk(mapDatas);
  FirstArrival arrival(walk, {targetX, targetY}, MAS_COUNT_MAX);
  arrival.from({trainPlaceX, trainPlaceY, trainHoukou});
  arrival.from({trainPlaceX, trainPlaceY, RailWalk::reversed(trainHoukou)});
  // With no arrival, best() is MAS_COUNT_MAX + 1, which is cut back to the limit here.
  const int32_t budget = std::min(arrival.best(), MAS_COUNT_MAX);
  // The routes left are those of the walks of the count found (of the largest budget when none).
  JunctionMemory memory;
  removeRootPlace();
  for (int32_t pass = 0; pass < 2; ++pass) {
    const TrainHoukou houkou = pass == 0 ? trainHoukou : RailWalk::reversed(trainHoukou);
    memory.clear();
    // The first walk starts with an empty memory; each advance() then sets up the next combination
    // of choices, until none is left. The result of walkEndsOn is not used, so each walk leaves
    // its route in the lists.
    do {
      walkEndsOn(walk, memory, {trainPlaceX, trainPlaceY, houkou}, budget, {targetX, targetY});
    } while (memory.advance());
  }
  return budget;
}

// One walk of the count as a new route: true when it ends on the target.
bool Pro::walkEndsOn(RailWalk& walk, JunctionMemory& memory, RailPos pos, int32_t budget, PlaceXY target) {
  const int32_t route = static_cast<int32_t>(rootPlaceX.size());
  rootPlaceX.emplace_back();
  rootPlaceY.emplace_back();
  routeCells_.resize(static_cast<std::size_t>(MAP_X + 1) * (MAP_Y + 1));
  // A cell belongs to the current route when its stamp equals routeStamp_, so one increment starts
  // a new route without clearing the grid. When the counter wraps to 0, old stamps could match
  // again, so they are wiped and counting restarts at 1, because 0 marks an unvisited cell.
  if (++routeStamp_ == 0) {
    std::fill(routeCells_.begin(), routeCells_.end(), 0);
    routeStamp_ = 1;
  }
  for (int32_t n = budget; n > 0; --n) {
    PlaceXY entry;
    const int32_t choice = walk.entersJunction(pos, entry) ? memory.choiceAt(entry) : 0;
    const RailWalk::Outcome outcome = walk.step(pos, choice);
    // Heading None would never move; the walk ends where it is rather than spin.
    if (outcome == RailWalk::Outcome::Stay || outcome == RailWalk::Outcome::DeadEnd) break;
    // Cancels the loop's --n, so a free move costs no budget.
    if (outcome == RailWalk::Outcome::Free) ++n;
    // The same as addRootPlace, without searching the route for each cell.
    if (pos.x < 0 || pos.y < 0 || pos.x > MAP_X || pos.y > MAP_Y) {
      // Cells off the grid have no stamp, so they take the slower path that searches the route.
      addRootPlace(route, pos.x, pos.y);
    } else if (uint32_t& stamp = routeCells_[static_cast<std::size_t>(pos.y) * (MAP_X + 1) + pos.x];
               stamp != routeStamp_) {
      stamp = routeStamp_;
      rootPlaceX[route].push_back(pos.x);
      rootPlaceY[route].push_back(pos.y);
    }
  }
  return pos.x == target.x && pos.y == target.y;
}

void Pro::addRootPlace(int32_t rootNoTemp, int32_t targetPlaceX, int32_t targetPlaceY) {
  // An unknown route number is ignored, and a cell already in the route is not added twice.
  if (rootNoTemp < 0 || static_cast<std::size_t>(rootNoTemp) >= rootPlaceX.size()) return;
  auto& xs = rootPlaceX[rootNoTemp];
  auto& ys = rootPlaceY[rootNoTemp];
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (xs[i] == targetPlaceX && ys[i] == targetPlaceY) return;
  xs.push_back(targetPlaceX);
  ys.push_back(targetPlaceY);
}

void Pro::removeRootPlace() {
  for (auto& r : rootPlaceX)
    r.clear();
  for (auto& r : rootPlaceY)
    r.clear();
  rootPlaceX.clear();
  rootPlaceY.clear();
  // No route is left to point at, so the index goes back to the start.
  rootNo = 0;
}
