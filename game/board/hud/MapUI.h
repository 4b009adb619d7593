#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "data/MapData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
struct Sprite;
class Text;
}  // namespace engine

class GameScene;
class MapStation;
class MasCountFukidashi;
class MultiDraggable;
struct MouseEvent;

/// The map overlay: the whole railway as a flat map, one grid cell an 18 x 18 square, which the
/// player drags and pinches. It shows the opened share of rail, the train's square and heading,
/// the station badges, covers over the areas behind unopened gates, a camera marker and the next
/// destination. While a throw waits for its destination (`GameScene.diceEvent` above 1) each
/// reachable end gets a bobbing branch mark and the squares to run blink in a plate; otherwise the
/// player browses and taps squares for their bubble. It decides nothing: taps become bits in
/// `onButtonFlg` (1 return, 2 branch mark, 4 square icon) with the key in `onButtonNo`.
/// Every `open` draws the view from the game state: 120 cells at once, nearest the camera marker
/// first, then 60 a frame. A cell's images are made the first time it is drawn and only hidden on
/// closing: the next opening shows them again, brought up to the game state as each cell's turn
/// comes.
class MapUI : public engine::Component {
  ENGINE_COMPONENT(MapUI)

 public:
  using ImageRef = engine::Ref<engine::Image>;
  using TextRef = engine::Ref<engine::Text>;

  engine::Ref<GameScene> gameScene;
  /// The overlay's backdrop picture and its own top bar.
  engine::Ref<engine::GameObject> mapImage;
  engine::Ref<engine::GameObject> header;
  /// Parents of the rail icons, the square icons and the gate plates.
  engine::Ref<engine::GameObject> mapMasParent, mapMasItemImageParent, lockMasGateParent;
  /// The train marker, placed on the train's square.
  engine::Ref<engine::GameObject> trainObject;
  ImageRef footer, returnButton;
  /// The train picture of the marker, turned and bobbed by heading.
  ImageRef trainImage;
  ImageRef cameraImage;
  /// Filled image of the opened share of rail and the bubble riding on its fill edge.
  ImageRef railTasseiPercentBar, railTasseiPercentFukidashi;
  /// The next-destination panel and the squares-left plate (with a canvas group).
  ImageRef mokutekichiImage, masCount;
  /// The door picture inside the destination panel.
  ImageRef tobiraImage;
  /// Template of a square icon's tap area.
  ImageRef hitAreaPrefab;
  TextRef railTasseiPercentText, mokutekichiStationNoText, mokutekichiStationNameText, nokoriMasText,
      masCountText;
  /// Templates of rail and square icons, of a branch mark and of a gate plate.
  ImageRef mapMasPrefab, masMarkImagePrefab, lockMasGatePrefab;
  engine::Ref<MasCountFukidashi> masCountFukidashi;
  engine::Ref<MultiDraggable> multiDraggable;
  /// Rail icons and square icons drawn so far this opening; the cell of each square icon at the
  /// same index.
  std::vector<ImageRef> mapMasImages;
  std::vector<PlaceXY> addList;
  std::vector<ImageRef> mapMasItemImages;
  std::vector<int32_t> mapMasItemImagesX, mapMasItemImagesY;
  /// Branch marks, same index as `GameScene.masMarks`.
  std::vector<ImageRef> masMarkImages;
  /// Station badges by station number (entry 0 unused) and the covers, index k for gate k + 1.
  std::vector<engine::Ref<MapStation>> mapStations;
  std::vector<ImageRef> secretImages;
  std::vector<ImageRef> lockMasGates;
  /// 1 return button, 2 branch mark, 4 square icon; the key of the mark or icon.
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  int32_t masMarkImageButtonDownFlg = 0;
  int32_t mapMasItemImageButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  /// Half the stage height the screen has beyond a 640 x 1120 frame (negative on wider screens).
  float adjY = 0;
  engine::SequenceHandle thisSequence, trainImageSequence, mokutekichiImageSequence, masCountSequence;
  std::vector<engine::SequenceHandle> masMarkImageSequences;
  std::vector<engine::SequenceHandle> mapMasItemImageSequences;

  /// Builds the view, fades it in over 0.5 s, then drops the destination panel in.
  void open();
  /// Fades out over 0.5 s, hides what was drawn and the overlay.
  void close();
  /// Places and fills everything; the first 120 cells are drawn, the rest follow a frame at a time.
  void init();
  /// Only the return button follows `enable`; marks and icons stay tappable.
  void buttonSetMouseEnable(bool enable);
  /// Opens the bubble for square icon `itemImageNo`, or for a cell.
  void masCountFukidashiOpen(int32_t itemImageNo);
  void masCountFukidashiOpen(PlaceXY cell);
  /// Places an opened bubble inside the view: above its square, below it where the top would pass
  /// under the destination panel or the header, slid sideways to stay on the screen.
  void fitBubble(MasCountFukidashi& bubble, PlaceXY cell);
  /// Hides everything drawn (kept for the next opening) and stops every animation.
  void _remove();
  /// The map position of a cell's centre and of a board world position.
  static glm::vec2 cellCenter(int32_t x, int32_t y);
  static glm::vec2 worldToMap(glm::vec3 world);
  /// The squares from the train to a cell as the map writes them: the count, or "？" out of reach.
  static std::string masCountLabel(PlaceXY cell);
  /// Where a station badge of `size` sits from its square's centre: above, right, left or below,
  /// the first that covers the fewest rail cells.
  static glm::vec2 stationBadgeOffset(PlaceXY cell, glm::vec2 size);

  void onReturnButton(const MouseEvent& e);
  void onMasMarkImageTap(const MouseEvent& e);
  void onMapMasItemImageTap(const MouseEvent& e);

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  /// The images made for one cell: its rail icon, its square icon with the tap area while the
  /// square is tappable, and the plate of a gate not yet open.
  struct CellImages {
    ImageRef rail, square, area, plate;
    /// The sprite of each state (rail not opened / opened, square not taken / taken) once looked
    /// up; none keeps the template's.
    struct Look {
      const engine::Sprite* sprite = nullptr;
      bool known = false;
    };
    Look railLook[2], squareLook[2];
  };
  /// The images of a cell, made empty the first time it is asked for.
  CellImages& cellImages(int32_t x, int32_t y);
  /// A copy of a template under a parent, or the kept image shown again with the template's sprite,
  /// as a new copy would have it.
  engine::Image* reuseOrCopy(ImageRef& kept, const ImageRef& prefab, engine::GameObject* parent);
  void dropCellImages();

  void placeBars();
  void setDragLimits();
  void trainMarker();
  void stationLooks();
  void browseControls();
  void addMasMarkImages();
  void markControls();
  void coversUpdate();
  void completionUpdate();
  void mokutekichiUpdate();
  void cellsInit();
  void addMapMas(int32_t x, int32_t y);
  void addRailIcon(const MapData& d, int32_t x, int32_t y, bool opened);
  void addSquareIcon(const MapData& d, int32_t x, int32_t y, bool taken);
  engine::Routine addMapMasCoroutine();
  void stationPulse();
  void removeMasMarkImages();
  void hideMapMasImages();
  void hideMapMasItemImages();
  void hideMapMases();

  /// A looping bob of two legs of `seconds` on one axis: from `from` by `by` and back.
  static engine::SequenceHandle bob(engine::GameObject& g, bool xAxis, float from, float by, float seconds);

  engine::RoutineId addRoutine_ = 0;
  /// By cell (row in the high half, column in the low).
  std::unordered_map<std::uint64_t, CellImages> cellImages_;
  /// The rails' cells in their order, and what they were read for (the rails' count and the
  /// last one's serial); the cells sorted for drawing, as distance bits and index.
  std::vector<PlaceXY> railCells_;
  std::size_t railCellsCount_ = 0;
  std::uint64_t railCellsLast_ = 0;
  std::vector<std::uint64_t> drawOrder_;
  /// Where the train picture sits in the layout, read before its first bob.
  glm::vec2 trainImageRest_{0};
  bool trainImageRestKnown_ = false;
};
