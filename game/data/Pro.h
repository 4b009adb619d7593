#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "data/AnimalData.h"
#include "data/ItemData.h"
#include "data/JunctionMemory.h"
#include "data/MapData.h"
#include "data/MokuhyouData.h"
#include "data/RailWalk.h"
#include "data/StationData.h"
#include "data/Tables.h"
#include "data/TrainPartsData.h"
#include "data/TsuuchiData.h"
#include "data/TutorialData.h"

namespace engine {
class Bitmap;
struct Sprite;
class SpriteAtlas;
}  // namespace engine

class MasCountSearch;

/// The game's master data, read once when the manager is created and read-only afterwards: the
/// board grid with its rail numbering, the record lists (entry 0 empty, so a list index is the
/// record number), the two sprite atlases, and the route-step count of the map. Tables that do not
/// have the rows and fields the records use refuse the start: the fault is logged by asset, row
/// and column, the application is asked to quit with kRefusedTablesExitCode, and the lists hold
/// empty records meanwhile.
class Pro : public Singleton<Pro> {
  ENGINE_COMPONENT(Pro)

 public:
  /// The process's exit code when the master data refuses the start.
  static constexpr int kRefusedTablesExitCode = 4;
  static constexpr int32_t MAP_X = 300;
  static constexpr int32_t MAP_Y = 200;
  static constexpr int32_t ITEM_DATA_LENGTH = 400;
  static constexpr int32_t STATION_DATA_LENGTH = 20;
  static constexpr int32_t ANIMAL_DATA_LENGTH = 20;
  static constexpr int32_t TRAIN_PARTS_DATA_LENGTH = 20;
  static constexpr int32_t MOKUHYOU_DATA_LENGTH = 9;
  static constexpr int32_t TSUUCHI_DATA_LENGTH = 22;
  static constexpr int32_t TUTORIAL_DATA_LENGTH = 50;
  /// The step count reported for a cell that cannot be reached within 100 steps.
  static constexpr int32_t MAS_COUNT_MAX = 100;

  /// Restamp permissions of the idle catch-up, for the run only: 1 = the next houchiStart may
  /// replace that stamp, 0 = it must keep it.
  int32_t deactiveOK_money = 0;
  int32_t deactiveOK_other = 0;
  void setDeactiveOK_money(int32_t ok) { deactiveOK_money = ok; }
  int32_t getDeactiveOK_money() const { return deactiveOK_money; }
  void setDeactiveOK_other(int32_t ok) { deactiveOK_other = ok; }
  int32_t getDeactiveOK_other() const { return deactiveOK_other; }

  std::unique_ptr<Tables> tables;
  /// The board grid: 201 rows of 301 cells.
  MapGrid mapDatas;
  std::vector<std::unique_ptr<ItemData>> itemDatas;
  std::vector<std::unique_ptr<StationData>> stationDatas;
  std::vector<std::unique_ptr<AnimalData>> animalDatas;
  std::vector<std::unique_ptr<TrainPartsData>> trainPartsDatas;
  std::vector<std::unique_ptr<MokuhyouData>> mokuhyouDatas;
  std::vector<std::unique_ptr<TsuuchiData>> tsuuchiDatas;
  std::vector<std::unique_ptr<TutorialData>> tutorialDatas;

  /// One more than the number of rail pieces.
  int32_t railCount = 0;
  /// Scratch of the route count: the cells of each walk of the last budget.
  std::vector<std::vector<int32_t>> rootPlaceX;
  std::vector<std::vector<int32_t>> rootPlaceY;
  int32_t rootNo = 0;
  int32_t rootIndex = 0;

  Pro();
  ~Pro() override;
  Pro(const Pro&) = delete;

  /// The fault that refused the tables ("" when they loaded).
  const std::string& loadError() const { return loadError_; }

  /// Builds the grid, its rail numbering and the record lists from the tables.
  void textDataLoad();

  /// The main atlas "ui_sprite_atlas_high" of the current world (nullptr until loaded).
  static engine::SpriteAtlas* spriteAtlasResources_high();
  /// The footer atlas "ui_sprite_atlas_main_footer" of the current world (nullptr until loaded).
  static engine::SpriteAtlas* spriteAtlasResources_mainFooter();
  /// Loads the main atlas once per run (the board, depot and minigame scenes).
  void spriteAtlasLoad();
  /// Loads the footer atlas once per run (the title scene).
  void spriteAtlasLoadTitleScene();
  /// The pickup icon of a currency (51 to 54) or dice ticket (261 to 267); nullptr otherwise.
  const engine::Sprite* getItemSprite(int32_t itemNo) const;

  /// Writes the picture as PNG under fileName (a plain file name) in the data directory and, once
  /// the whole file is in place, hands the text, an empty address and its path to the share sheet.
  /// The encoding runs off the frame into a temporary file moved into place; a failed write is
  /// logged and shares nothing. False when the share could not start.
  bool Share(const std::string& text, std::shared_ptr<const engine::Bitmap> picture, const std::string& fileName);

  /// The fixed cell of station 1 to 20; (0, 0) for any other number.
  static PlaceXY getStationPlaceXY(int32_t mokutekichiStationNo);
  /// The fixed cell of obstacle 201 to 206; (0, 0) for any other item.
  static PlaceXY getOjamaPlaceXY(int32_t itemNo);
  /// The grid cell of an obstacle, or nullptr for an item that is none.
  const MapData* getOjamaMapData(int32_t itemNo) const;
  /// The price of clearing an obstacle: 4 x the unlock price of the station listed for it; 0 for
  /// an item that is none.
  double getOjamaKaihouPrice(int32_t itemNo) const;
  /// The number of open stations a door's item asks for (its description's number); -1 when the
  /// item is missing or its description holds no number.
  int32_t getOjamaKaihouCondition(int32_t itemNo) const;

  /// Dice steps the train needs from where it stands (player state) to the target cell, forward or
  /// backward, through any junction branch; 100 when not within 100 steps.
  int32_t getMasCount(int32_t targetX, int32_t targetY);
  /// The same from a given train cell and heading.
  int32_t getMasCount(int32_t targetX, int32_t targetY, int32_t trainPlaceX, int32_t trainPlaceY,
                      TrainHoukou trainHoukou);
  /// The same count as walking every budget with every combination of junction choices, found in
  /// one pass over the choices (the search above falls back to it on a grid where a junction cell is
  /// entered from two headings); the routes left are those of the budget found.
  int32_t getMasCountByWalk(int32_t targetX, int32_t targetY, int32_t trainPlaceX, int32_t trainPlaceY,
                            TrainHoukou trainHoukou);
  /// Appends a cell to route rootNoTemp unless the route holds it already.
  void addRootPlace(int32_t rootNoTemp, int32_t targetPlaceX, int32_t targetPlaceY);
  /// Empties and removes every route; rootNo = 0.
  void removeRootPlace();

 protected:
  void onCreate() override;

 private:
  bool walkEndsOn(RailWalk& walk, JunctionMemory& memory, RailPos pos, int32_t budget, PlaceXY target);
  void refuseTables(const std::string& fault);
  void buildRecordLists();

  std::string loadError_;
  engine::SpriteAtlas* spriteAtlasHigh_ = nullptr;
  engine::SpriteAtlas* spriteAtlasMainFooter_ = nullptr;
  std::unique_ptr<MasCountSearch> masCountSearch_;
  std::vector<uint32_t> routeCells_;  // per cell: the walk that last added it to its route
  uint32_t routeStamp_ = 0;
};
