/*
 * Draws and clears the cell-by-cell part of the map: rail icons, square icons, gate plates and
 * branch marks. cellsInit sorts the rail cells by distance from the camera marker, draws the first
 * batch through addMapMas and leaves the rest in addList for a routine, which starts the station
 * pulse once the list is empty. Cell images stay in cellImages_ between openings, while the mapMas
 * lists hold only what this opening has drawn, so hiding clears the lists and keeps the images.
 * Branch marks are copied anew each time and destroyed on removal.
 */
#include "board/hud/MapUI.h"

#include <algorithm>
#include <bit>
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
// Also the way stationPulse recognises a station: it compares an icon's sprite with the one found
// under this name, so squareSprite and the pulse have to share it.
constexpr const char* kStationIcon = "地図アイコン_駅";
constexpr const char* kPlainRail = "アイコン_線路";

void show(const MapUI::ImageRef& image, bool on) {
  if (engine::Image* i = image.get()) i->gameObject().setActive(on);
}

void setText(const MapUI::TextRef& text, const std::string& s) {
  if (engine::Text* t = text.get()) t->setText(s);
}

// Adds the canvas group on first use, so a plate laid out without one can still be faded.
engine::CanvasGroup& groupOf(engine::GameObject& g) {
  auto* group = g.getComponent<engine::CanvasGroup>();
  return group ? *group : *g.addComponent<engine::CanvasGroup>();
}

// Null outside the grid. The negative checks come before the values are used as indices, and the
// column is checked against its own row's length.
const MapData* cellAt(int32_t x, int32_t y) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  if (y < 0 || static_cast<std::size_t>(y) >= grid.size() || x < 0 ||
      static_cast<std::size_t>(x) >= grid[y].size())
    return nullptr;
  return &grid[y][x];
}

// A place off the grid reads as 0, which matches none of the rail types 1 to 3, so addRailIcon can
// ask for neighbours two cells away at the map's edge without checks of its own.
int32_t railTypeAt(int32_t x, int32_t y) {
  const MapData* d = cellAt(x, y);
  return d ? d->railType() : 0;
}

// An index with no entry counts as 0, so a rail without a stored flag is drawn as not opened and
// not taken.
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
  // Callers take null as nothing to draw; it comes back when either the template or the parent is
  // missing.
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
      // The table follows the item numbers from 51, so 53 gives entry 2.
      if (n >= 51 && n <= 54) return kSmall[n - 51];
      if (n <= SM::TAKARA_ITEM_INDEX_ADD) return "";
      // A warp square keeps its icon once taken.
      const bool warp = n > SM::WARP_EVENT_ITEM_INDEX_ADD && n <= 338;
      // Once taken, numbers up to the warp range turn into plain rail, and those above 338 fall
      // back to the template's picture.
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

// Returns false and leaves `out` untouched for a heading without a place; the caller then neither
// moves, turns nor bobs the mark.
bool markPlace(SM::TrainHoukou houkou, glm::vec2 corner, float h, MarkPlace& out) {
  using H = SM::TrainHoukou;
  // For Top with the cell's centre at (100, 100), the corner is (109, 91); a mark 20 high goes to
  // (100, 119), its lower edge on the cell's upper edge at 109, and the bob dips its centre to 109
  // and back.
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

// The second leg ends at `from`, so the endless loop repeats without a jump. The object should
// already stand at `from`, and the caller must keep the handle to stop the bob.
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

// Makes one mark for each entry of `masMarks`, in the same order, because the index is both the
// place in masMarkImages and the click key. The loop stops at the first failed copy rather than
// skipping it, which would shift the later indices.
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
      // cellCenter plus (9, -9) is the cell's corner, half of an 18 cell away on each axis, which
      // is what markPlace measures from.
      const glm::vec2 corner = cellCenter(mark->placeX, mark->placeY) + glm::vec2{9, -9};
      if (markPlace(mark->houkou, corner, g.rectTransform()->size().y, place)) {
        g.rectTransform()->setAnchoredPosition(place.at);
        g.transform().setEulerAngles({0, 0, place.angle});
        bobbing = bob(g, place.xAxis, place.xAxis ? place.at.x : place.at.y, place.bobBy, 0.5f);
      }
    }
    // Pushed even when empty, so the sequences keep the same index as the marks.
    masMarkImageSequences.push_back(bobbing);
    g.transform().setLocalScale(glm::vec3(0.8f, 0.8f, 1));
    BoardTap::listen(&g, {masMarkImageButtonDownFlg, downTime, downXY},
                     [this](const MouseEvent& e) { onMasMarkImageTap(e); });
    cm->setKey(&g, static_cast<int32_t>(i));
  }
  markControls();
}

// Switches the overlay to choosing a destination: browsing controls go away and the squares-left
// plate blinks.
void MapUI::markControls() {
  show(returnButton, false);
  show(cameraImage, false);
  if (engine::Image* plate = masCount.get()) {
    plate->gameObject().setActive(true);
    engine::CanvasGroup& group = groupOf(plate->gameObject());
    // A blink stopped halfway leaves the group partly faded, so it starts again from full.
    group.setAlpha(1);
    // The old blink has to be stopped before its handle is overwritten, or nothing could stop it
    // later. One cycle is 1 s down to 0.2 and 1 s back to 1.
    PopAnimation::kill(masCountSequence);
    masCountSequence = engine::tweens::sequence(world(), &plate->gameObject());
    masCountSequence->append(engine::tweens::fade(group, 0.2f, 1));
    masCountSequence->append(engine::tweens::fade(group, 1, 1));
    masCountSequence->setLoops(-1);
  }
  const GameScene* scene = gameScene.get();
  setText(masCountText, std::to_string(scene ? scene->masCount : 0));
  // The marker is moved although it was just hidden: cellsInit measures distances from its
  // position, so placing it on the train first makes the cells round the train appear first.
  if (engine::Image* marker = cameraImage.get(); marker && scene && scene->train1)
    marker->gameObject().rectTransform()->setAnchoredPosition(
        worldToMap(scene->train1->transform().position()));
}

void MapUI::cellsInit() {
  // The rails are laid once and never move: their cells are read again only when the rails change
  // (their count or the last one laid).
  const GameScene* scene = gameScene.get();
  // Entry 0 of `rails` is not drawn: the loop below starts at 1, and a last rail is only looked
  // for when there is more than one.
  const std::size_t rails = scene ? scene->rails.size() : 0;
  const Rail* last = rails > 1 ? scene->rails.back().get() : nullptr;
  const std::uint64_t lastSerial = last ? last->gameObject().serial() : 0;
  if (rails != railCellsCount_ || lastSerial != railCellsLast_) {
    railCells_.clear();
    for (std::size_t k = 1; k < rails; ++k)
      if (const Rail* rail = scene->rails[k].get()) railCells_.push_back({rail->placeX, rail->placeY});
    railCellsCount_ = rails;
    railCellsLast_ = lastSerial;
  }
  // Nearest the camera marker first, so the map fills outward from where the player looks; equal
  // distances keep the rails' order. A distance (never negative) orders as its bits do, so each
  // cell sorts as one number: the distance's bits, then its place in the rails' order.
  const glm::vec2 marker = cameraImage ? glm::vec2(cameraImage->transform().localPosition()) : glm::vec2(0);
  drawOrder_.clear();
  for (std::size_t i = 0; i < railCells_.size(); ++i) {
    const float d = glm::distance(cellCenter(railCells_[i].x, railCells_[i].y), marker);
    // A distance of 18 has the bits 0x41900000 and 36 has 0x42100000, so the nearer cell gets the
    // smaller key. The index in the low half settles ties and leads back to the cell after
    // sorting.
    drawOrder_.push_back((static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(d)) << 32) | i);
  }
  std::sort(drawOrder_.begin(), drawOrder_.end());
  addList.clear();
  for (const std::uint64_t key : drawOrder_)
    addList.push_back(railCells_[static_cast<std::size_t>(key & 0xffffffffu)]);
  // With 300 cells, 120 are drawn here and the other 180 in three frames of 60.
  const std::size_t now = std::min<std::size_t>(addList.size(), GameScene::ADD_RAIL_NUM_INIT);
  for (std::size_t i = 0; i < now; ++i)
    addMapMas(addList[i].x, addList[i].y);
  addList.erase(addList.begin(), addList.begin() + static_cast<std::ptrdiff_t>(now));
  // A routine left from an earlier call would work on the same addList, so it is stopped before a
  // new one starts.
  stopRoutine(addRoutine_);
  addRoutine_ = startRoutine(addMapMasCoroutine());
}

engine::Routine MapUI::addMapMasCoroutine() {
  while (!addList.empty()) {
    // Waits before the first batch as well, since cellsInit has already drawn its share in this
    // frame.
    co_await engine::NextFrame{};
    const std::size_t now = std::min<std::size_t>(addList.size(), GameScene::ADD_RAIL_NUM);
    for (std::size_t i = 0; i < now; ++i)
      addMapMas(addList[i].x, addList[i].y);
    addList.erase(addList.begin(), addList.begin() + static_cast<std::ptrdiff_t>(now));
  }
  // Comes last because the pulse goes through mapMasItemImages once; an icon added afterwards
  // would stay still.
  stationPulse();
}

// Each station icon swells to 1 and shrinks to 0.7 twice in 0.8 s, then rests 2 s. It ends at 0.7,
// the scale addSquareIcon gives, so the loop joins smoothly.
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

// Draws one cell in its present state. Every cell gets a rail icon, but only straight rail (type
// 1) with a square type up to 8 also gets a square icon.
void MapUI::addMapMas(int32_t x, int32_t y) {
  const MapData* d = cellAt(x, y);
  if (!d) return;
  const StatusManager* st = StatusManager::Instance();
  const bool opened = flagAt(st->railKaihouFlg, d->railIndex()) >= 1;
  const bool taken = flagAt(st->railItemGetFlg, d->railIndex()) > 0;
  addRailIcon(*d, x, y, opened);
  if (d->railType() == 1 && d->masType() <= 8) addSquareIcon(*d, x, y, taken);
}

// Row 2, column 3 becomes 0x0000000200000003. Going through 32 unsigned bits keeps a negative
// column from spilling into the row's half. The returned reference stays valid while other cells
// are added, as unordered_map does not move its elements.
MapUI::CellImages& MapUI::cellImages(int32_t x, int32_t y) {
  return cellImages_[(static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32) |
                     static_cast<std::uint32_t>(x)];
}

// A kept image that no longer exists is replaced by a new copy. Putting the template's sprite back
// matters when the cell's new state has no sprite of its own: the picture of the former state
// would otherwise remain.
engine::Image* MapUI::reuseOrCopy(ImageRef& kept, const ImageRef& prefab, engine::GameObject* parent) {
  engine::Image* original = prefab.get();
  engine::Image* image = kept.get();
  if (!image) {
    image = copyOf(prefab, parent);
    kept = ImageRef(image);
    return image;
  }
  // Only what a cell's state may change is set again; values set to what they are lay nothing out.
  if (original) image->setSprite(original->sprite());
  image->gameObject().setActive(true);
  return image;
}

void MapUI::addRailIcon(const MapData& d, int32_t x, int32_t y, bool opened) {
  CellImages& made = cellImages(x, y);
  engine::Image* icon = reuseOrCopy(made.rail, mapMasPrefab, mapMasParent.get());
  if (!icon) return;
  // Listed as soon as it is shown, so that hideMapMasImages reaches it whatever follows.
  mapMasImages.emplace_back(icon);
  engine::Transform& t = icon->transform();
  t.setLocalScale(glm::vec3(1, 1, 1));
  const glm::vec2 corner = cellCenter(x, y) + glm::vec2{9, -9};  // (18 dx, 18 dy)
  const auto straight = [](int32_t cx, int32_t cy) { return railTypeAt(cx, cy) == 1; };
  const char* name = nullptr;
  glm::vec2 at{0};
  // Stays negative when no neighbour decides the turn of a curve; the template's own rotation is
  // then put back, as a reused icon may still carry another.
  float angle = -1;
  if (d.railType() == 1) {
    name = "アイコン_線路9";
    // Lies flat if there is rail of any type to the left or right, otherwise stands upright.
    angle = railTypeAt(x + 1, y) >= 1 || railTypeAt(x - 1, y) >= 1 ? 0 : 90;
    at = cellCenter(x, y);
  } else if (d.railType() == 2) {
    name = "アイコン_線路カーブ";
    // A curve covers two by two cells from (x, y). The straight rail touching the block from
    // outside tells its turn, and the first match wins.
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
    // A branch is three columns by two rows when the cell two to the right is also a branch,
    // otherwise two by three. One straight neighbour then picks between the two opposite turns,
    // and the picture moves half a cell along the longer side.
    const bool wide = railTypeAt(x + 2, y) == 3;
    if (wide)
      angle = straight(x + 1, y - 1) ? 0 : 180;
    else
      angle = straight(x + 2, y + 1) ? 270 : 90;
    at = wide ? corner + glm::vec2{9, 0} : corner + glm::vec2{0, -9};
  } else {
    return;
  }
  // The cell's look of each state is looked up once (the grid never changes in a game).
  CellImages::Look& look = made.railLook[opened ? 1 : 0];
  // `known` is separate from the sprite so that a failed lookup is remembered too and not repeated
  // at every opening.
  if (!look.known) {
    look.sprite = sprite(opened ? std::string(name) : std::string(name) + "_b");
    look.known = true;
  }
  if (look.sprite) icon->setSprite(look.sprite);
  // Has to follow the sprite change, because the size is taken from the sprite.
  icon->setNativeSize();
  icon->gameObject().rectTransform()->setAnchoredPosition(at);
  if (angle >= 0)
    t.setLocalEulerAngles({0, 0, angle});
  else if (const engine::Image* original = mapMasPrefab.get())
    t.setLocalRotation(original->transform().localRotation());
}

// Brings a cell's square icon, gate plate and tap area in line with the game state; a plate or
// area the square no longer needs is destroyed, not hidden.
void MapUI::addSquareIcon(const MapData& d, int32_t x, int32_t y, bool taken) {
  CellImages& made = cellImages(x, y);
  engine::Image* icon = reuseOrCopy(made.square, mapMasPrefab, mapMasItemImageParent.get());
  if (!icon) return;
  // The icon's place in the three parallel lists, later the key of its tap area. It depends on the
  // drawing order, so it can differ from one opening to the next.
  const auto index = static_cast<int32_t>(mapMasItemImages.size());
  mapMasItemImages.emplace_back(icon);
  mapMasItemImagesX.push_back(x);
  mapMasItemImagesY.push_back(y);
  engine::GameObject& g = icon->gameObject();
  g.transform().setLocalScale(glm::vec3(0.7f, 0.7f, 1));
  g.rectTransform()->setAnchoredPosition(cellCenter(x, y));
  CellImages::Look& look = made.squareLook[taken ? 1 : 0];
  if (!look.known) {
    const std::string name = squareSprite(d, taken);
    look.sprite = name.empty() ? nullptr : sprite(name);
    look.known = true;
  }
  if (look.sprite) icon->setSprite(look.sprite);
  MyClickManager* cm = MyClickManager::Instance();
  if (d.masType() == 4 && !taken) {
    if (engine::Image* plate = reuseOrCopy(made.plate, lockMasGatePrefab, lockMasGateParent.get())) {
      lockMasGates.emplace_back(plate);
      // Read from the icon's world position, as the plate has another parent; the icon must
      // therefore be placed first.
      plate->transform().setPosition(g.transform().position() + glm::vec3(0, 15, 0));
      plate->transform().setLocalScale(glm::vec3(1, 1, 1));
    }
  } else if (engine::Image* plate = made.plate.get()) {
    world().destroy(&plate->gameObject());
    made.plate.reset();
  }
  const int32_t n = d.itemNo();
  // A type 1 square stays tappable after being taken, the other types from 3 up only until then.
  // Item numbers above TSUUKA_ITEM_INDEX_ADD up to and including TAKARA_ITEM_INDEX_ADD are left
  // out, as are squares above the current opened level.
  const bool tappable = d.masType() >= 1 && d.masType() != 2 && (d.masType() == 1 || !taken) &&
                        (n <= SM::TSUUKA_ITEM_INDEX_ADD || n > SM::TAKARA_ITEM_INDEX_ADD) &&
                        d.kaihouLevel() <= StatusManager::Instance()->ojamaKaihouLevel;
  if (!tappable) {
    if (engine::Image* area = made.area.get()) {
      // The listener comes off while the object still exists, then the object goes.
      cm->removeEventListener(&area->gameObject());
      world().destroy(&area->gameObject());
      made.area.reset();
    }
  } else if (engine::Image* kept = made.area.get()) {
    // Kept with its icon; only its key (the icon's place in this opening's list) changes.
    cm->setKey(&kept->gameObject(), index);
  } else if (engine::Image* area = copyOf(hitAreaPrefab, &g)) {
    made.area = ImageRef(area);
    engine::GameObject& a = area->gameObject();
    a.rectTransform()->setAnchoredPosition({0, 0});
    a.transform().setLocalScale(glm::vec3(1, 1, 1));
    BoardTap::listen(&a, {mapMasItemImageButtonDownFlg, downTime, downXY},
                     [this](const MouseEvent& e) { onMapMasItemImageTap(e); });
    cm->setKey(&a, index);
  }
  icon->setNativeSize();
}

// Unlike cell images, marks are destroyed, since the next throw can have other ends.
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

// Clears only this opening's list; cellImages_ still refers to the images for the next one.
void MapUI::hideMapMasImages() {
  for (const ImageRef& ref : mapMasImages)
    show(ref, false);
  mapMasImages.clear();
}

void MapUI::hideMapMasItemImages() {
  // The station icons' pulse stops first, so no tween is left on a hidden icon.
  for (engine::SequenceHandle& s : mapMasItemImageSequences)
    PopAnimation::kill(s);
  mapMasItemImageSequences.clear();
  // The tap areas hang under their icons and need no step here, while the plates have their own
  // parent and are hidden separately below.
  for (const ImageRef& ref : mapMasItemImages)
    show(ref, false);
  mapMasItemImages.clear();
  mapMasItemImagesX.clear();
  mapMasItemImagesY.clear();
  for (const ImageRef& ref : lockMasGates)
    show(ref, false);
  lockMasGates.clear();
}

void MapUI::hideMapMases() {
  // A close while cells are still coming also stops the drawing.
  stopRoutine(addRoutine_);
  addRoutine_ = 0;
  addList.clear();
  hideMapMasImages();
  hideMapMasItemImages();
  removeMasMarkImages();
  PopAnimation::kill(trainImageSequence);
  PopAnimation::kill(mokutekichiImageSequence);
}

// The one place where the kept rail and square icons are destroyed. A tap area is a child of its
// square icon, so only its listener is handled here.
void MapUI::dropCellImages() {
  // The tap areas' listeners go with them, so the dispatcher keeps no entries of dead icons.
  MyClickManager* cm = MyClickManager::Instance();
  for (auto& entry : cellImages_) {
    CellImages& made = entry.second;
    if (engine::Image* area = made.area.get()) cm->removeEventListener(&area->gameObject());
    for (ImageRef* image : {&made.rail, &made.square, &made.plate})
      if (engine::Image* i = image->get()) world().destroy(&i->gameObject());
  }
  cellImages_.clear();
}

void MapUI::onDestroy() {
  // Runs first, so the drawing routine has stopped and the lists are empty before the images they
  // refer to are destroyed.
  _remove();
  dropCellImages();
}

void MapUI::_remove() {
  hideMapMases();
  PopAnimation::kill(thisSequence);
  PopAnimation::kill(masCountSequence);
  if (MasCountFukidashi* bubble = masCountFukidashi.get()) bubble->_remove();
}
