/*
 * Turns the touch bits left on board objects into popups, camera moves, currency and the train
 * customise sequence. worldTapUpdate() runs four passes, and each takes an object's bits through
 * take() before deciding whether to act. Where ensyutsuFlg blocks an action, the tap is therefore
 * used up and does not fire later, once the board is free. The flag is read afresh for each
 * object, so an action that raises it also holds back the taps polled after it.
 */
#include <utility>

#include "board/camera/CameraUI.h"
#include "board/camera/CameraViewer.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/progression/StationSyousaiPop.h"
#include "board/events/OjamaKaihouOshirasePop.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "board/world/Animal.h"
#include "board/world/HeartNejiTap.h"
#include "board/world/Penguin.h"
#include "board/world/Rail.h"
#include "board/world/Station.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

// Step 6 of the frame: taps on squares, animals, stations, world hearts and screws and the two
// train cars, in that order. Each object's bits are cleared after its poll, acted on or not. Most
// act only while the board is not busy; animals and residents only in photo mode (which is busy).

namespace {

// A null object yields 0, so a caller that finds a bit set may dereference the object without a
// further check.
template <class T>
int32_t take(T* object) {
  return object ? std::exchange(object->onButtonFlg, 0) : 0;
}

// An index outside the list reads as 0, which the square taps treat as "not collected yet".
int32_t entry(const std::vector<int32_t>& list, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

// Does nothing, not even the confirm sound, unless the camera UI is on show and the target differs
// from the one already followed; tapping the followed object again keeps the player's current
// angle.
bool GameScene::photoModeLookAt(engine::GameObject* target, float fieldOfView) {
  CameraViewer* rig = cameraViewer.get();
  if (!BoardViews::shown(cameraUI) || !rig || !target || rig->getFollowTarget() == target) return false;
  confirm();
  rig->startFollowView(target, true, fieldOfView, engine::BlendStyle::EaseInOut);
  rig->setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig->setViewLookEulerAnglesY(0);
  return true;
}

namespace {

// The column is checked against its own row, so rows may differ in length. The result points into
// the grid and is good only while the grid keeps its storage.
const MapData* cellOf(const MapGrid& grid, const Rail& rail) {
  if (rail.placeY < 0 || static_cast<std::size_t>(rail.placeY) >= grid.size() || rail.placeX < 0 ||
      static_cast<std::size_t>(rail.placeX) >= grid[static_cast<std::size_t>(rail.placeY)].size())
    return nullptr;
  return &grid[static_cast<std::size_t>(rail.placeY)][static_cast<std::size_t>(rail.placeX)];
}

}  // namespace

// Polls a cached list of rail indexes, so that squares whose type has no tap action are not
// visited on each call.
void GameScene::squareTapUpdate() {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  // The rails are laid once (in bands at start-up) and never move: the list follows their count and
  // the last one laid.
  const Rail* last = rails.size() > 1 ? rails.back().get() : nullptr;
  // The serial catches rails rebuilt to the same number, which the count alone would miss. With no
  // rail beyond slot 0 it is 0.
  const std::uint64_t lastSerial = last ? last->gameObject().serial() : 0;
  if (rails.size() != squareTapRailsCount_ || lastSerial != squareTapRailsLast_) {
    squareTapRails_.clear();
    for (std::size_t i = 1; i < rails.size(); ++i)
      if (const Rail* rail = rails[i].get())
        if (const MapData* cell = cellOf(grid, *rail);
            cell && (cell->masType() == 1 || cell->masType() == 3 || cell->masType() == 4))
          squareTapRails_.push_back(i);
    squareTapRailsCount_ = rails.size();
    squareTapRailsLast_ = lastSerial;
  }
  for (const std::size_t i : squareTapRails_) {
    // The cache holds indexes, not pointers, so a rail destroyed since the list was built shows up
    // as null here and is skipped.
    Rail* rail = i < rails.size() ? rails[i].get() : nullptr;
    if (!rail || !rail->onButtonFlg) continue;
    if (!(take(rail) & 1) || ensyutsuFlg) continue;
    const MapData* at = cellOf(grid, *rail);
    if (!at) continue;
    const MapData& cell = *at;
    // Collected state is looked up by the cell's railIndex(), not by the rail's position in the
    // list.
    const bool taken = entry(statusManager->railItemGetFlg, cell.railIndex()) >= 1;
    // Types 4 and 3 answer only until their item is collected: with a flag of 1 they break before
    // the confirm sound. Type 1 ignores the flag and opens its popup on every accepted tap.
    switch (cell.masType()) {
      case 4:
        if (taken) break;
        confirm();
        if (OjamaKaihouOshirasePop* p = ojamaKaihouOshirasePop.get()) p->open(cell.itemNo(), false);
        break;
      case 3:
        if (taken) break;
        confirm();
        if (CameraViewer* rig = cameraViewer.get()) rig->startFollowItem(&rail->gameObject(), engine::BlendStyle::EaseInOut);
        if (ItemSetsumeiPop* pop = itemSetsumeiPop.get()) pop->open(cell.itemNo());
        break;
      case 1:
        confirm();
        if (StationSyousaiPop* pop = stationSyousaiPop.get()) pop->open(cell.itemNo());
        headerUnderClose();
        break;
      default:
        break;
    }
  }
}

void GameScene::animalStationTapUpdate() {
  for (std::size_t n = 1; n < animals.size(); ++n) {
    Animal* animal = animals[n].get();
    // The list index doubles as the animal's number for the field of view, which is why the loop
    // starts at 1.
    if (take(animal) & 1)
      photoModeLookAt(&animal->gameObject(), getCameraUIAnimalCameraFieldOfView(static_cast<int32_t>(n)));
  }
  for (std::size_t n = 1; n < stations.size(); ++n) {
    Station* s = stations[n].get();
    const int32_t bits = take(s);
    // Bit 1 wins over bit 2 when both are set. The bit 2 branch does not test ensyutsuFlg, because
    // photo mode itself keeps the board busy; photoModeLookAt() does the gating.
    if (bits & 1) {
      if (ensyutsuFlg) continue;
      confirm();
      if (StationSyousaiPop* pop = stationSyousaiPop.get()) pop->open(s->stationNo);
      headerUnderClose();
    } else if (bits & 2) {
      // Both numbers count from 1: rank 1 with number 3 reads stationPenguins[0][2]. A 0 wraps to
      // a huge index and fails the range check below.
      const auto rank = static_cast<std::size_t>(s->onButtonNo - 1), no = static_cast<std::size_t>(s->onButtonNoSUB - 1);
      if (rank >= s->stationPenguins.size() || no >= s->stationPenguins[rank].size()) continue;
      if (Penguin* p = s->stationPenguins[rank][no].get())
        photoModeLookAt(&p->gameObject(), CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT);
    }
  }
}

void GameScene::pickupTap(engine::GameObject& pickup, bool heart) {
  confirm();
  const int32_t base = heart ? StatusManager::HEART_TAP_NUM : StatusManager::NEJI_TAP_NUM;
  // The product is cut to a whole number: a base of 5 at a factor of 1.5 would pay 7.
  const auto amount = static_cast<int32_t>(
      static_cast<float>(base) * (statusManager->skillNejiHeartTime > 0 ? StatusManager::SKILL_NEJI_HEART_BAIRITSU : 1.0f));
  if (heart)
    addHeart(amount);
  else
    addNeji(amount);
  statusManager->addMokuhyouTasseiJoukyous(7, 1);
  auto& particles = heart ? worldHeartTapParticles : worldNejiTapParticles;
  auto& labels = heart ? heartNejiTapWorldHeart : heartNejiTapWorldNeji;
  // Copied now because the caller removes the pickup right after this call. It is a local
  // position, so the clones land on the pickup only if it shares the space of their parent,
  // dorvalin.
  const glm::vec3 at = pickup.transform().localPosition();
  const auto place = [this, at](const engine::Ref<engine::GameObject>& original) -> engine::GameObject* {
    const engine::GameObject* t = original.get();
    if (!t) return nullptr;
    engine::GameObject* g = world().instantiate(*t, dorvalin.get());
    g->setActive(true);
    g->transform().setLocalPosition(at);
    return g;
  };
  engine::GameObject* particle = place(heart ? worldHeartTapParticleTemplate : worldNejiTapParticleTemplate);
  // Stored even when null, as is the label below, so each tap adds exactly one entry to both lists
  // and its delayed call has one to take away.
  particles.emplace_back(particle);
  if (auto* p = particle ? particle->getComponent<engine::ParticleSystem>() : nullptr) p->play();
  engine::GameObject* label = place(heart ? heartTapTemplate : nejiTapTemplate);
  labels.emplace_back(label);
  if (auto* l = label ? label->getComponent<HeartNejiTap>() : nullptr) l->open();
  // Every tap waits equally long, so the front entry is the oldest. After three quick taps the
  // first call removes the first tap's pair, the second call the next one.
  delayedCall(5, [this, heart] {
    for (auto* list : heart ? std::array{&worldHeartTapParticles, &heartNejiTapWorldHeart}
                            : std::array{&worldNejiTapParticles, &heartNejiTapWorldNeji}) {
      if (list->empty()) continue;
      if (engine::GameObject* g = list->front().get()) world().destroy(g);
      list->erase(list->begin());
    }
  });
}

void GameScene::pickupTapUpdate() {
  for (std::size_t i = 0; i < worldHearts.size(); ++i) {
    WorldHeart* h = worldHearts[i].get();
    if (!(take(h) & 1) || ensyutsuFlg) continue;
    // Pay before removing: pickupTap() still reads the pickup's transform.
    pickupTap(h->gameObject(), true);
    removeWorldHeart(static_cast<int32_t>(i));
  }
  for (std::size_t i = 0; i < worldNejis.size(); ++i) {
    WorldNeji* n = worldNejis[i].get();
    if (!(take(n) & 1) || ensyutsuFlg) continue;
    pickupTap(n->gameObject(), false);
    removeWorldNeji(static_cast<int32_t>(i));
  }
}

void GameScene::trainTapUpdate() {
  const int32_t front = take(train1.get());
  // Bits 1 and 4 come before bit 2, so a value of 6 opens the reward popup and skips customising.
  // Lowering trainRewardButtonFlg makes trainButtonUpdate() hide the button.
  if (!ensyutsuFlg && (front & (1 | 4))) {
    moneyHeartDougaRewardPopOpen();
    statusManager->trainRewardButtonFlg = false;
  } else if (!ensyutsuFlg && (front & 2)) {
    confirm();
    trainCustomEventStart();
  }
  if (take(train2.get()) & 1) moneyHeartDougaRewardPopOpen();
}

void GameScene::worldTapUpdate() {
  squareTapUpdate();
  animalStationTapUpdate();
  pickupTapUpdate();
  trainTapUpdate();
}
