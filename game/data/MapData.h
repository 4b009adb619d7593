#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// A board grid cell (column x, row y).
struct PlaceXY {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PlaceXY&) const = default;
};

/// One cell of the board grid: its rail kind, square kind, item, the number of cleared obstacles
/// from which its rail shows, and the rail piece it belongs to.
class MapData {
 public:
  /// Side of one cell in world units.
  static constexpr float WORLD_BLOCK_WIDTH_HEIGHT = 4.0f;
  /// Side of one cell on the map overlay.
  static constexpr float MAP_BLOCK_WIDTH_HEIGHT = 18.0f;

  /// An empty cell (no rail).
  MapData() = default;
  /// A cell from its "mapData" field: "railType,masType,itemNo,kaihouLevel", or fewer than two
  /// parts for an empty cell. A malformed field gives an empty cell (see parse).
  explicit MapData(std::string_view text);
  /// A cell from its four values.
  MapData(int32_t railType, int32_t masType, int32_t itemNo, int32_t kaihouLevel)
      : railType_(railType), masType_(masType), itemNo_(itemNo), kaihouLevel_(kaihouLevel) {}

  /// Parses a field into out; nullptr when it is well formed, else the reason. A field with two,
  /// three or more than four parts, a part that is not a whole number, or one outside its range (rail
  /// kind 0..3, square kind 0..9, item 0..400, obstacle count 0..6) is malformed.
  static const char* parse(std::string_view text, MapData& out);

  /// 0 no rail, 1 straight cell, 2 cell of a 2 x 2 curve, 3 cell of a junction.
  int32_t railType() const { return railType_; }
  /// The kind of square: 1 station, 3 item, 4 obstacle, 9 passed without a step, others plain.
  int32_t masType() const { return masType_; }
  int32_t itemNo() const { return itemNo_; }
  /// The rail shows once this many obstacles are cleared.
  int32_t kaihouLevel() const { return kaihouLevel_; }

  /// The piece number, on a piece's first cell only; 0 elsewhere.
  int32_t railIndex() const { return railIndex_; }
  void setRailIndex(int32_t railIndex) { railIndex_ = railIndex; }
  /// Columns and rows of every cell of the cell's piece, pair by pair (shared by all its cells);
  /// nullptr outside any numbered piece.
  const std::shared_ptr<const std::vector<int32_t>>& placeX() const { return placeX_; }
  const std::shared_ptr<const std::vector<int32_t>>& placeY() const { return placeY_; }
  void setPlaceX(std::shared_ptr<const std::vector<int32_t>> placeX) { placeX_ = std::move(placeX); }
  void setPlaceY(std::shared_ptr<const std::vector<int32_t>> placeY) { placeY_ = std::move(placeY); }

 private:
  int32_t railType_ = 0;
  int32_t masType_ = 0;
  int32_t itemNo_ = 0;
  int32_t kaihouLevel_ = 0;
  int32_t railIndex_ = 0;
  std::shared_ptr<const std::vector<int32_t>> placeX_;
  std::shared_ptr<const std::vector<int32_t>> placeY_;
};

/// The board grid: rows (index y) of cells (index x).
using MapGrid = std::vector<std::vector<MapData>>;
