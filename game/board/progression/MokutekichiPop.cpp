/*
 * Chooses the next place to head for and shows it in a popup with the squares left. next()
 * collects the player's station levels and the next door's condition and hands them to
 * destination(), which decides from its arguments alone. A single number carries the result: 0 for
 * nowhere, up to TSUUKA_ITEM_INDEX_ADD a station, above it a door. open() stores that number
 * before the base opening because init() reads it to fill the texts and to find the target cell.
 */
#include "board/progression/MokutekichiPop.h"

#include <string>

#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "data/MapData.h"
#include "data/Pro.h"
#include "data/StationData.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void setText(const engine::Ref<engine::Text>& ref, const std::string& s) {
  if (engine::Text* t = ref.get()) t->setText(s);
}

}  // namespace

int32_t MokutekichiPop::destination(const std::vector<int32_t>& stationLevels, int32_t ojamaKaihouLevel,
                                    int32_t nextDoorCondition) {
  int32_t reached = 0, firstLocked = 0;
  // Counting starts at 1 because entry 0 is no station. A level of 0 already counts as reached;
  // only negative levels are locked, and the lowest locked number is kept.
  for (std::size_t n = 1; n < stationLevels.size(); ++n) {
    if (stationLevels[n] >= 0)
      ++reached;
    else if (firstLocked == 0)
      firstLocked = static_cast<int32_t>(n);
  }
  if (reached >= Pro::STATION_DATA_LENGTH || firstLocked == 0) return 0;
  // Doors are freed in order 1 to 6; only the next one is looked at.
  const int32_t k = ojamaKaihouLevel + 1;
  // A door goes before the first locked station once enough stations are reached. With
  // ojamaKaihouLevel 0, a condition of 3 and stations 1 to 3 reached, k is 1 and 3 - 3 <= 0, so
  // door 201 is returned; with only stations 1 and 2 reached, 3 - 2 is 1 and station 3 is
  // returned.
  if (k >= 1 && k <= 6 && nextDoorCondition >= 0 && nextDoorCondition - reached <= 0)
    return StatusManager::OJAMA_ITEM_INDEX_ADD + k;
  return firstLocked;
}

int32_t MokutekichiPop::next() {
  const StatusManager* st = StatusManager::Instance();
  const int32_t k = st->ojamaKaihouLevel + 1;
  int32_t condition = -1;
  if (k >= 1 && k <= 6) {
    condition = Pro::Instance()->getOjamaKaihouCondition(StatusManager::OJAMA_ITEM_INDEX_ADD + k);
    // An unreadable condition is only logged. It stays negative, which destination() takes as no
    // door, so the player is still sent to a locked station.
    if (condition < 0) engine::Log::error("扉の必要駅数が読めません: ", StatusManager::OJAMA_ITEM_INDEX_ADD + k);
  }
  return destination(st->stationLevels, st->ojamaKaihouLevel, condition);
}

std::optional<PlaceXY> MokutekichiPop::targetCell(int32_t destination) {
  if (destination <= TSUUKA_ITEM_INDEX_ADD) return Pro::getStationPlaceXY(destination);
  const MapData* cell = Pro::Instance()->getOjamaMapData(destination);
  // Both lists are tested for being empty as well as missing, because front() on an empty vector
  // is undefined.
  if (!cell || !cell->placeX() || !cell->placeY() || cell->placeX()->empty() || cell->placeY()->empty())
    return std::nullopt;
  return PlaceXY{cell->placeX()->front(), cell->placeY()->front()};
}

std::string MokutekichiPop::nokoriMasLabel(int32_t masCount) {
  return masCount < Pro::MAS_COUNT_MAX ? std::to_string(masCount) : "？";
}

void MokutekichiPop::open(int32_t mokutekichiStationNoTemp) {
  mokutekichiStationNo = mokutekichiStationNoTemp;
  BoardPop::open();
  engine::Image* kanban = kanbanImage.get();
  // Without an opening sequence or a signboard the popup still opens, just with no bell and no
  // swing.
  if (!thisSequence || !kanban) return;
  // A swing stopped halfway leaves the board tilted, so each opening starts it from upright.
  kanban->transform().setLocalEulerAngles({0, 0, 0});
  thisSequence->appendCallback([] { SoundManager::Instance()->playSE("SE_ベル"); });
  // The turns are appended, so they run one after another behind the bell: six of 0.2 s make 1.2
  // s, and the last angle, 0, leaves the board straight.
  for (float z : KANBAN_SWING_ANGLES)
    thisSequence->append(engine::tweens::rotateLocal(kanban->transform(), {0, 0, z}, KANBAN_SWING_TIME));
}

void MokutekichiPop::init() {
  BoardPop::init();
  Pro* pro = Pro::Instance();
  const bool door = mokutekichiStationNo > TSUUKA_ITEM_INDEX_ADD;
  if (door) {
    setText(mokutekichiStationNameText, "扉のマス");
  } else {
    setText(mokutekichiStationNoText, std::to_string(mokutekichiStationNo));
    // The range is tested before the slot is read, and an empty slot counts as unknown; an unknown
    // station gets an empty name.
    const bool known = mokutekichiStationNo >= 1 &&
                       static_cast<std::size_t>(mokutekichiStationNo) < pro->stationDatas.size() &&
                       pro->stationDatas[static_cast<std::size_t>(mokutekichiStationNo)];
    setText(mokutekichiStationNameText,
            known ? pro->stationDatas[static_cast<std::size_t>(mokutekichiStationNo)]->name() : std::string());
  }
  if (engine::Image* t = tobiraImage.get()) t->gameObject().setActive(door);
  // A door whose cells cannot be read has no route: its count shows "？".
  const std::optional<PlaceXY> target = targetCell(mokutekichiStationNo);
  setText(nokoriMasText, nokoriMasLabel(target ? pro->getMasCount(target->x, target->y) : Pro::MAS_COUNT_MAX));

  // The old pulse must end before the scale is reset, or two endless sequences would write the
  // same scale.
  PopAnimation::kill(penguinImageSequence);
  if (engine::Image* penguin = penguinImage.get()) {
    engine::Transform& t = penguin->transform();
    t.setLocalScale({1, 1, 1});
    penguinImageSequence = engine::tweens::sequence(world(), &penguin->gameObject());
    penguinImageSequence->append(engine::tweens::scaleY(t, 1.05f, 0.2f));
    penguinImageSequence->append(engine::tweens::scaleY(t, 1.0f, 0.2f));
    // The loop has no end of its own, so it runs until init() or _remove() kills it.
    penguinImageSequence->setLoops(-1);
  }
}

void MokutekichiPop::_remove() {
  BoardPop::_remove();
  PopAnimation::kill(penguinImageSequence);
}

void MokutekichiPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(okButton);
  map.remap(penguinImage);
  map.remap(kanbanImage);
  map.remap(tobiraImage);
  map.remap(mokutekichiStationNoText);
  map.remap(mokutekichiStationNameText);
  map.remap(nokoriMasText);
}
