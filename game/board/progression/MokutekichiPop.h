#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/events/BoardPop.h"
#include "data/MapData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The next-destination popup shown on entering the board from the title: the next locked station
/// (its number and name) or the next door ("扉のマス" with the door picture), and the squares the
/// train still has to run to it ("？" from 100 on). A penguin pulses and the signboard swings after
/// the opening. A standard popup with one button, OK (bit 1).
class MokutekichiPop : public BoardPop {
  ENGINE_COMPONENT(MokutekichiPop)

 public:
  /// Item numbers above this are doors (201 to 206).
  static constexpr int32_t TSUUKA_ITEM_INDEX_ADD = 50;
  /// The signboard's swing after the opening: these z angles in turn, 0.2 s each, the short way.
  static constexpr float KANBAN_SWING_ANGLES[] = {5, -4, 3, -2, 1, 0};
  static constexpr float KANBAN_SWING_TIME = 0.2f;

  engine::Ref<engine::GameObject> okButton;
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Image> kanbanImage;
  engine::Ref<engine::Image> tobiraImage;
  engine::Ref<engine::Text> mokutekichiStationNoText;
  engine::Ref<engine::Text> mokutekichiStationNameText;
  engine::Ref<engine::Text> nokoriMasText;
  /// A station number 1 to 20, or a door's item number 201 to 206.
  int32_t mokutekichiStationNo = 0;
  /// The penguin's endless pulse.
  engine::SequenceHandle penguinImageSequence;

  /// Where to head next, or 0 for no popup (every station reached). `stationLevels` is indexed by
  /// station number (entry 0 unused); `nextDoorCondition` is the number of reached stations the
  /// next door asks for (-1 when there is none or it cannot be read).
  static int32_t destination(const std::vector<int32_t>& stationLevels, int32_t ojamaKaihouLevel,
                             int32_t nextDoorCondition);
  /// `destination` for the player's state: the next door's condition read from its item.
  static int32_t next();
  /// The cell the squares left are counted to: a station's fixed cell, or a door's first cell;
  /// nullopt for a door whose cells cannot be read.
  static std::optional<PlaceXY> targetCell(int32_t destination);
  /// The squares-left text of a route count: the number below 100, else "？".
  static std::string nokoriMasLabel(int32_t masCount);

  /// Opens on a destination; the standard opening, then the bell and the signboard's swing.
  void open(int32_t mokutekichiStationNoTemp);
  /// Shows the popup, fills the destination and the squares left and restarts the pulse.
  void init() override;
  /// Stops the opening, swing or closing and the pulse where they are.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onDestroy() override { _remove(); }
};
