/*
 * Turns the dice total into reachable squares, takes the player's pick, then opens the rails on
 * the way and moves the train. setMasMarkPoint fills the route lists and creates the marks;
 * masMarkUpdate offers them while diceEvent is 7; moveMasMarkStart hands over to
 * diceEventMoveUpdate, which runs states 8 to 10. A mark's rootNo is the index of its route in the
 * lists, so marks and lists must come from the same search. railCoroutine spans several frames and
 * holds back the end of state 10 through railCoroutineRunning.
 */
#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/OjamaPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/machines/MasMarkSearch.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/world/MasMark.h"
#include "board/world/Rail.h"
#include "board/world/Train1.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr float kMasMarkY = 2;
constexpr double kRailKaihouWait = 0.2;
// Seconds from the pick to the rails starting to open, and from that to the car setting off.
constexpr float kMoveStartWait = 1;

// The grid is indexed row first, grid[y][x], and x is checked against its own row, so rows may
// differ in length. Outside the map the result is null, which callers have to check.
const MapData* cellAt(int32_t x, int32_t y) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  if (x < 0 || y < 0 || static_cast<std::size_t>(y) >= grid.size() ||
      static_cast<std::size_t>(x) >= grid[y].size())
    return nullptr;
  return &grid[y][x];
}

// An index outside the list, such as -1, reads as not set.
bool flagSet(const std::vector<int32_t>& flags, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
         flags[static_cast<std::size_t>(index)] > 0;
}

// xs[r] and ys[r] are parallel lists of one route's cells. With xs {3, 4} and ys {5, 5}, adding
// (4, 5) changes nothing, while (4, 6) gives {3, 4, 4} and {5, 5, 6}. First-visit order is kept,
// and a route without lists is ignored, not created.
void appendOnce(std::vector<std::vector<int32_t>>& xs, std::vector<std::vector<int32_t>>& ys, int32_t r,
                int32_t x, int32_t y) {
  if (r < 0 || static_cast<std::size_t>(r) >= xs.size() || static_cast<std::size_t>(r) >= ys.size()) return;
  auto& rx = xs[static_cast<std::size_t>(r)];
  auto& ry = ys[static_cast<std::size_t>(r)];
  for (std::size_t i = 0; i < rx.size() && i < ry.size(); ++i)
    if (rx[i] == x && ry[i] == y) return;
  rx.push_back(x);
  ry.push_back(y);
}

}  // namespace

void GameScene::setMasMarkPoint() {
  removeMasMark();
  removeRailKaihouPlace();
  removeRootPlace();
  const MapGrid& grid = Pro::Instance()->mapDatas;
  // The search object is kept between throws and replaced when the map is a different grid object.
  // The test compares addresses, not contents.
  if (!masMarkSearch || &masMarkSearch->grid() != &grid)
    masMarkSearch = std::make_shared<MasMarkSearch>(grid);
  const RailPos train{statusManager->trainPlaceX, statusManager->trainPlaceY, statusManager->trainHoukou};
  // Logged and nothing more: the search below still runs with this direction.
  if (train.houkou == TrainHoukou::None)
    engine::Log::error("列車の向きがありません: ", train.x, ",", train.y);
  const std::vector<MasMarkPlace> places =
      masMarkSearch->search(train, masCount, statusManager->railItemGetFlg,
                            {railKaihouPlaceX, railKaihouPlaceY, rootPlaceX, rootPlaceY});
  // The search has run by now, but without a template masMarks stays empty, and masMarkUpdate then
  // ends the throw as if no square could be reached.
  const engine::GameObject* original = masMarkTemplate.get();
  if (!original) return;
  for (const MasMarkPlace& p : places) {
    engine::GameObject* g = world().instantiate(*original, dorvalin.get());
    g->setName("masMark");
    // Hidden until masMarkUpdate finds diceEvent at 7.
    g->setActive(false);
    g->transform().setLocalPosition(cellWorldPosition(p.placeX, p.placeY, kMasMarkY));
    auto* mark = g->getComponent<MasMark>();
    mark->placeX = p.placeX;
    mark->placeY = p.placeY;
    mark->houkou = p.houkou;
    mark->rootNo = p.rootNo;
    masMarks.emplace_back(mark);
  }
}

void GameScene::removeMasMark() {
  // A mark that is already gone leaves an empty reference, which is skipped here and dropped by
  // the clear at the end.
  for (const engine::Ref<MasMark>& ref : masMarks) {
    MasMark* mark = ref.get();
    if (!mark) continue;
    mark->gameObject().setActive(false);
    mark->_remove();
    world().destroy(&mark->gameObject());
  }
  masMarks.clear();
}

void GameScene::removeRailKaihouPlace() {
  for (auto& r : railKaihouPlaceX)
    r.clear();
  railKaihouPlaceX.clear();
  for (auto& r : railKaihouPlaceY)
    r.clear();
  railKaihouPlaceY.clear();
}

void GameScene::removeRootPlace() {
  for (auto& r : rootPlaceX)
    r.clear();
  rootPlaceX.clear();
  for (auto& r : rootPlaceY)
    r.clear();
  rootPlaceY.clear();
  rootNo = 0;
}

void GameScene::addRailKaihouPlace(int32_t r, int32_t x, int32_t y) {
  appendOnce(railKaihouPlaceX, railKaihouPlaceY, r, x, y);
}

void GameScene::addRootPlace(int32_t r, int32_t x, int32_t y) {
  appendOnce(rootPlaceX, rootPlaceY, r, x, y);
}

// Returns true when the move has begun. False covers a wrong state, a bad index, a vanished mark
// and an obstacle still in place.
bool GameScene::moveMasMarkSet(int32_t index) {
  if (diceEvent != 7 || index < 0 || static_cast<std::size_t>(index) >= masMarks.size()) return false;
  MasMark* mark = masMarks[static_cast<std::size_t>(index)].get();
  if (!mark) return false;
  confirm();
  // Stored before the obstacle check, so it names this mark even when the popup opens and the move
  // does not start.
  moveMasMark = masMarks[static_cast<std::size_t>(index)];
  const MapData* cell = cellAt(mark->placeX, mark->placeY);
  if (cell && cell->masType() == 4 && !flagSet(statusManager->railItemGetFlg, cell->railIndex())) {
    // The obstacle's own popup offers its removal; the choice stays open meanwhile.
    if (OjamaPop* p = ojamaPop.get()) p->open(cell->itemNo());
    return false;
  }
  moveMasMarkStart();
  return true;
}

// Works on moveMasMark, which must be set beforehand. Leaving state 7 also makes the next
// masMarkUpdate hide the marks.
void GameScene::moveMasMarkStart() {
  diceEvent = 8;
  diceEventKeikaTime = 0;
  if (CameraViewer* rig = cameraViewer.get())
    rig->startFollowOther2(rig->cameraViewChild.get(), CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT,
                           engine::BlendStyle::EaseInOut);
  if (Header* h = header.get()) {
    h->open();
    h->masCountOpen();
    h->buttonSetMouseEnable(false);
  }
}

void GameScene::masMarkUpdate() {
  const bool choosing = diceEvent == 7;
  if (choosing && masMarks.empty()) {
    masMarkNothingEnd();
    return;
  }
  int32_t picked = -1;
  for (std::size_t i = 0; i < masMarks.size(); ++i) {
    MasMark* mark = masMarks[i].get();
    if (!mark) continue;
    if (mark->gameObject().activeSelf() != choosing) mark->gameObject().setActive(choosing);
    if (choosing && (mark->onButtonFlg & 1) && picked < 0) picked = static_cast<int32_t>(i);
    // Cleared on each pass, also outside the choice, so an earlier press is not taken for a pick
    // once state 7 begins. Of two presses in one frame, the lower index wins.
    mark->onButtonFlg = 0;
  }
  if (picked >= 0) moveMasMarkSet(picked);
}

// Every route was dropped at an uncleared obstacle or came back to the train's own square, so
// the choice has nothing to offer: the throw ends where it stands, the gunpowder and the
// recovery clock as the shot left them.
void GameScene::masMarkNothingEnd() {
  engine::Log::info("行けるマスがありません: ", masCount, "マス");
  removeDices();
  diceEvent = 0;
  diceEventKeikaTime = 0;
  if (CameraViewer* rig = cameraViewer.get()) {
    if (engine::GameObject* pivot = rig->cameraViewChild.get()) {
      // The camera pivot goes to ground height below the train: a train at {12, 3, 7} gives {12,
      // 0, 7}. Without a train the pivot keeps its own x and z.
      const glm::vec3 p = train1 ? train1->transform().position() : pivot->transform().position();
      pivot->transform().setPosition({p.x, 0, p.z});
    }
    rig->startFollowViewInit();
    rig->cameraControlFlg = true;
  }
  cameraViewMode = 0;
  if (Header* h = header.get()) {
    h->open();
    headerUnderOpen();
  }
  if (Footer* f = footer.get()) f->open();
}

// The reference is taken by value because the routine outlives the call that starts it. The mark
// itself is read before the first wait, so it may disappear later.
engine::Routine GameScene::railCoroutine(engine::Ref<MasMark> currentMasMark) {
  const MasMark* mark = currentMasMark.get();
  if (railCoroutineRunning || !mark) co_return;
  railCoroutineRunning = true;
  // The status holds the destination from here on, while the train object has yet to travel there.
  statusManager->trainPlaceX = mark->placeX;
  statusManager->trainPlaceY = mark->placeY;
  statusManager->trainHoukou = mark->houkou;
  rootIndex = 0;
  rootNo = mark->rootNo;
  // The cells are taken once: the lists stay as they are until the next search anyway.
  std::vector<int32_t> xs, ys;
  if (rootNo >= 0 && static_cast<std::size_t>(rootNo) < railKaihouPlaceX.size()) {
    xs = railKaihouPlaceX[static_cast<std::size_t>(rootNo)];
    ys = railKaihouPlaceY[static_cast<std::size_t>(rootNo)];
  }
  std::vector<int32_t>& opened = statusManager->railKaihouFlg;
  for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
    const MapData* cell = cellAt(xs[i], ys[i]);
    if (!cell || !cell->placeX() || cell->placeX()->empty()) continue;
    // The rail number comes from the first cell named in this cell's own lists: with lists {3, 4}
    // and {5, 5} it is the railIndex of cell (3, 5).
    const MapData* first = cellAt((*cell->placeX())[0], (*cell->placeY())[0]);
    const int32_t p = first ? first->railIndex() : 0;
    // Number 0 means no rail here. Rails already open are skipped, so several cells of one rail
    // open it, and wait for it, once.
    if (p < 1 || static_cast<std::size_t>(p) >= opened.size() || opened[static_cast<std::size_t>(p)] >= 1)
      continue;
    opened[static_cast<std::size_t>(p)] = 1;
    Rail* rail =
        static_cast<std::size_t>(p) < rails.size() ? rails[static_cast<std::size_t>(p)].get() : nullptr;
    if (rail) rail->railKaihouParticlePlay();
    // Types below 9 are refreshed one at a time, 0.2 seconds apart, so three of them take 0.6
    // seconds. Other types do not wait, and the update after the loop covers them.
    if (cell->masType() < 9) {
      railUpdate();
      co_await engine::WaitSeconds{kRailKaihouWait};
    }
  }
  railUpdate();
  // State 10 waits for this, so any exit after the flag was set has to clear it.
  railCoroutineRunning = false;
}

void GameScene::diceEventMoveUpdate() {
  if (diceEvent < 8 || diceEvent > 10) return;
  cameraViewChildToTrain1();
  diceEventKeikaTime += world().time().deltaTime;
  switch (diceEvent) {
    case 8:
      if (diceEventKeikaTime < kMoveStartWait) return;
      SoundManager::Instance()->playSE("汽車_汽笛音2");
      // Runs on beside the states. State 9 sends the train off a second later without waiting for
      // it, so with eight waits, 1.6 seconds, rails are still opening as the train leaves.
      startRoutine(railCoroutine(moveMasMark));
      break;
    case 9:
      if (diceEventKeikaTime < kMoveStartWait) return;
      if (Train1* t = train1.get()) t->setNextTarget(true);
      break;
    default:
      // The end needs both the rails finished and the train at rest; a missing train counts as at
      // rest.
      if (railCoroutineRunning || (train1 && train1->moveFlg)) return;
      diceEventMoveEnd();
      return;
  }
  // States 8 and 9 get here once their wait is over; state 10 returns above.
  ++diceEvent;
  diceEventKeikaTime = 0;
}

void GameScene::diceEventMoveEnd() {
  SoundManager::Instance()->playSE("汽車_出発進行");
  Header* h = header.get();
  Footer* f = footer.get();
  // With an obstacle removal pending, camera and bars are not restored here: the buttons are
  // locked and that event moves on to its state 2.
  if (ojamaKaihouEvent < 1) {
    if (CameraViewer* rig = cameraViewer.get()) {
      rig->startFollowViewInit();
      rig->cameraControlFlg = true;
    }
    cameraViewMode = 0;
    const StationKaihouJoukenTasseiPop* pop = stationKaihouJoukenTasseiPop.get();
    if (!(pop && pop->isShown()) && h) {
      headerUnderOpen();
      h->buttonSetMouseEnable(true);
    }
    if (f) f->open();
    // Has to follow the enabling above, so that the buttons end up locked while an item popup is
    // open.
    if (itemGetPopOpenFlg) {
      if (h) h->buttonSetMouseEnable(false);
      if (f) f->buttonSetMouseEnable(false);
    }
  } else {
    if (h) h->buttonSetMouseEnable(false);
    if (f) f->buttonSetMouseEnable(false);
    ojamaKaihouEvent = 2;
  }
  if (h) h->masCountClose();
  diceEvent = 0;
  diceEventKeikaTime = 0;
}
