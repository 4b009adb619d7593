/*
 * Lays out and animates the board map: open runs init, fades the map in and then slides in the
 * destination panel, while close stops the input, fades out and only then clears and hides. init
 * chooses between two modes by the scene's `diceEvent`, mark images above 1 and browsing controls
 * otherwise. Cells, badges, the train and the count bubble share the map coordinates given by
 * cellCenter. Taps change nothing on the map here; they set bits in `onButtonFlg`, with the tapped
 * number in `onButtonNo`.
 */
#include "board/hud/MapUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/MapStation.h"
#include "board/hud/MasCountFukidashi.h"
#include "board/hud/MultiDraggable.h"
#include "board/progression/MokutekichiPop.h"
#include "board/scene/GameScene.h"
#include "board/world/MasMark.h"
#include "board/world/Train1.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"

namespace {

using SM = StatusManager;

// Like the two helpers after it, this accepts an unset reference, so callers need no check of
// their own.
void show(const MapUI::ImageRef& image, bool on) {
  if (engine::Image* i = image.get()) i->gameObject().setActive(on);
}

void setText(const MapUI::TextRef& text, const std::string& s) {
  if (engine::Text* t = text.get()) t->setText(s);
}

engine::RectTransform* rectOf(const MapUI::ImageRef& image) {
  engine::Image* i = image.get();
  return i ? i->gameObject().rectTransform() : nullptr;
}

/// An object's rectangle in stage units (origin at the screen's centre, y up), as laid out now.
engine::Rect stageRect(const engine::GameObject& g) {
  const engine::RectTransform* r = g.rectTransform();
  if (!r) return {};
  const engine::Rect local = r->rect();
  const glm::vec3 a = r->transformPoint({local.x, local.y, 0});
  const glm::vec3 b = r->transformPoint({local.x + local.width, local.y + local.height, 0});
  // A mirrored object swaps its corners, so the minimum and the absolute difference keep the
  // origin at the lower left and the size positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Adds the group on first use, so a fade has an alpha to work on even if the object came without
// one.
engine::CanvasGroup& groupOf(engine::GameObject& g) {
  auto* group = g.getComponent<engine::CanvasGroup>();
  return group ? *group : *g.addComponent<engine::CanvasGroup>();
}

}  // namespace

// Grid rows grow downwards while map y grows upwards, hence the reversed y term. Cell (MAP_X / 2,
// MAP_Y / 2) lies at (-9, 9), and one column further right adds one cell width to x.
glm::vec2 MapUI::cellCenter(int32_t x, int32_t y) {
  const float w = MapData::MAP_BLOCK_WIDTH_HEIGHT;
  return {w * static_cast<float>(x - Pro::MAP_X / 2) - 9, w * static_cast<float>(Pro::MAP_Y / 2 - y) + 9};
}

// Tries 63 places, 7 across by 9 down, and returns the offset from the square's centre whose badge
// hides the fewest rail cells, the nearer place winning between equals.
glm::vec2 MapUI::stationBadgeOffset(PlaceXY cell, glm::vec2 size) {
  const float w = MapData::MAP_BLOCK_WIDTH_HEIGHT;
  const MapGrid& grid = Pro::Instance()->mapDatas;
  const glm::vec2 centre = cellCenter(cell.x, cell.y);
  // Cells within the badge's reach of the square, in whole cells.
  const int reachX = static_cast<int>(std::ceil((size.x + w) / w)) + 3;
  // The three extra cells take in the furthest candidates, whose outer edge lies 2.5 cells and 6
  // units beyond the badge's own height.
  const int reachY = static_cast<int>(std::ceil((size.y + w) / w)) + 3;
  const auto covered = [&](glm::vec2 offset) {
    // The badge is shrunk by one unit on each side, so merely touching a cell does not count as
    // covering it.
    const glm::vec2 lo = centre + offset - size / 2.0f + 1.0f, hi = centre + offset + size / 2.0f - 1.0f;
    int n = 0;
    for (int y = cell.y - reachY; y <= cell.y + reachY; ++y) {
      if (y < 0 || static_cast<std::size_t>(y) >= grid.size()) continue;
      for (int x = cell.x - reachX; x <= cell.x + reachX; ++x) {
        if (x < 0 || static_cast<std::size_t>(x) >= grid[y].size() || grid[y][x].railType() == 0) continue;
        const glm::vec2 c = cellCenter(x, y);
        if (c.x + w / 2 > lo.x && c.x - w / 2 < hi.x && c.y + w / 2 > lo.y && c.y - w / 2 < hi.y) ++n;
      }
    }
    return n;
  };
  // Places around the square, nearest first: straight above (the usual place) wins when clear.
  const float dx = w / 2 + size.x / 2 + 3, dy = w / 2 + size.y / 2 + 6, sx = size.x / 2 - w / 2;
  const std::array<float, 7> xs{0, sx, -sx, dx, -dx, dx + w, -dx - w};
  const std::array<float, 9> ys{0, dy, -dy, dy + w, -dy - w, dy + 2 * w, -dy - 2 * w, w, -w};
  glm::vec2 best{0, dy};
  float bestScore = -1;
  for (float y : ys)
    for (float x : xs) {
      const glm::vec2 offset{x, y};
      // A covered cell weighs 10000, far more than the distance: a place 40 away hiding one cell
      // scores 10040 and loses to a clear one 200 away, which scores 200.
      const float score = static_cast<float>(covered(offset)) * 1e4f + glm::length(offset);
      // The strict comparison keeps the earlier place on a tie, so the order of `xs` and `ys`
      // prefers right to left and above to below.
      if (bestScore < 0 || score < bestScore) {
        best = offset;
        bestScore = score;
      }
    }
  return best;
}

std::string MapUI::masCountLabel(PlaceXY cell) {
  return MokutekichiPop::nokoriMasLabel(Pro::Instance()->getMasCount(cell.x, cell.y));
}

// World z becomes map y. The shift of -9 and 9 is the one cellCenter uses, so the world origin
// falls on the centre of cell (MAP_X / 2, MAP_Y / 2).
glm::vec2 MapUI::worldToMap(glm::vec3 world) {
  const float k = MapData::MAP_BLOCK_WIDTH_HEIGHT / MapData::WORLD_BLOCK_WIDTH_HEIGHT;
  return {world.x * k - 9, world.z * k + 9};
}

void MapUI::onCreate() {
  multiDraggable = engine::Ref<MultiDraggable>(gameObject().getComponent<MultiDraggable>());
}

void MapUI::onStart() {
  engine::Image* button = returnButton.get();
  if (!button) return;
  MyClickManager* cm = MyClickManager::Instance();
  cm->addEventListener(&button->gameObject(), [this](const MouseEvent& e) { onReturnButton(e); });
  cm->setDownMeido(&button->gameObject(), 1);
}

void MapUI::open() {
  init();
  // Parked out of sight at 856, above its resting height of 564, so that mokutekichiUpdate can
  // slide it down from there.
  if (engine::Image* panel = mokutekichiImage.get()) {
    panel->gameObject().setActive(false);
    panel->gameObject().rectTransform()->setAnchoredY(856);
  }
  PopAnimation::fadeIn(gameObject(), thisSequence);
  // Appended to the fade's own sequence, so the panel starts to move only after the map has faded
  // in.
  thisSequence->appendCallback([this] { mokutekichiUpdate(); });
}

// Input goes off first, so the return button takes no taps during the fade. The running sequence
// is killed so that two fades do not pull on the same alpha, and clearing waits for the end
// because the map is still visible until then.
void MapUI::close() {
  buttonSetMouseEnable(false);
  PopAnimation::kill(thisSequence);
  engine::CanvasGroup& group = groupOf(gameObject());
  thisSequence = engine::tweens::sequence(world(), &gameObject());
  thisSequence->append(engine::tweens::fade(group, 0, PopAnimation::FADE_TIME));
  thisSequence->appendCallback([this] {
    _remove();
    gameObject().setActive(false);
  });
}

void MapUI::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  if (engine::Image* b = returnButton.get())
    MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), buttonEnable);
}

void MapUI::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  // An open before the last close has finished would otherwise draw everything a second time.
  hideMapMases();
  // Must come before setDragLimits and the backdrop, since both use the `adjY` computed here.
  placeBars();
  setDragLimits();
  if (engine::GameObject* backdrop = mapImage.get())
    backdrop->rectTransform()->setAnchoredPosition({0, adjY});
  completionUpdate();
  trainMarker();
  stationLooks();
  // Marks from an earlier opening are removed in both modes; only the mode above 1 adds new ones.
  removeMasMarkImages();
  const GameScene* scene = gameScene.get();
  if (scene && scene->diceEvent > 1)
    addMasMarkImages();
  else
    browseControls();
  if (engine::Image* marker = cameraImage.get()) marker->transform().setLocalScale(glm::vec3(1, 1, 1));
  if (MasCountFukidashi* bubble = masCountFukidashi.get()) bubble->gameObject().setActive(false);
  coversUpdate();
  // Runs after browseControls has moved the camera marker, so while browsing the drag position
  // starts from the marker's new place.
  if (MultiDraggable* drag = multiDraggable.get(); drag && cameraImage)
    drag->setPosition(cameraImage->transform().localPosition());
  cellsInit();
}

void MapUI::placeBars() {
  const float sceneAdjY = gameScene ? gameScene->adjY : 0;
  if (engine::GameObject* h = header.get()) h->rectTransform()->setAnchoredY(sceneAdjY);
  // The bars move apart by the same amount: with a scene offset of 80 the header sits at 80 and
  // the footer at -590.
  if (engine::RectTransform* f = rectOf(footer)) f->setAnchoredY(-510 - sceneAdjY);
  const engine::ScreenSize& screen = world().screen();
  const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // Half the height beyond a 640 x 1120 layout, in layout units: 1280 x 2560 gives 0.5 * (2560 -
  // 2240) * 0.5 = 80. A screen wider than that shape gives a negative value, and a width of 0
  // gives 0 instead of a division by zero.
  adjY = w > 0 ? (640 / w) * (h - w * 1120 / 640) * 0.5f : 0;
}

void MapUI::setDragLimits() {
  MultiDraggable* d = multiDraggable.get();
  if (!d) return;
  const float sceneAdjY = gameScene ? gameScene->adjY : 0;
  d->VIEW_STAGE_MIN_X = 0;
  d->VIEW_STAGE_MIN_X_OVER = -100;
  d->VIEW_STAGE_MAX_X = 640;
  d->VIEW_STAGE_MAX_X_OVER = 740;
  // The vertical limits follow the screen's shape: with both offsets at 80 the range is 160 to
  // 880, and the OVER limits are 60 and 980.
  d->VIEW_STAGE_MIN_Y = 240 - sceneAdjY;
  d->VIEW_STAGE_MIN_Y_OVER = d->VIEW_STAGE_MIN_Y - 100;
  d->VIEW_STAGE_MAX_Y = adjY + 800;
  d->VIEW_STAGE_MAX_Y_OVER = d->VIEW_STAGE_MAX_Y + 100;
  d->SCALE_MIN = 4.0f / 35.0f;
  d->SCALE_MIN_OVER = d->SCALE_MIN - 0.01f;
  // Dividing the sum by 2.2 instead of 2 starts the map slightly below the middle of its scale
  // range. SCALE_MIN has to be set before this line.
  d->setScale((d->SCALE_MAX + d->SCALE_MIN) / 2.2f);
}

void MapUI::completionUpdate() {
  const std::vector<int32_t>& flags = StatusManager::Instance()->railKaihouFlg;
  int32_t opened = 0;
  for (int32_t f : flags)
    if (f > 0) ++opened;
  // An empty list counts as nothing opened, which avoids dividing by zero.
  const float share = flags.empty() ? 0 : static_cast<float>(opened) / static_cast<float>(flags.size());
  if (engine::Image* bar = railTasseiPercentBar.get()) {
    bar->setFillAmount(share);
    // The bubble follows the filled end of the bar, 70 units to its left: half of a 500-unit bar
    // puts it at 180.
    if (engine::RectTransform* bubble = rectOf(railTasseiPercentFukidashi))
      bubble->setAnchoredX(share * bar->gameObject().rectTransform()->size().x - 70);
  }
  // The fraction is cut off, not rounded, so 199 of 200 reads 99 and 100 appears only when the
  // whole list is open.
  setText(railTasseiPercentText, std::to_string(static_cast<int32_t>(share * 100)));
}

void MapUI::trainMarker() {
  const StatusManager* st = StatusManager::Instance();
  if (engine::GameObject* marker = trainObject.get()) {
    marker->rectTransform()->setAnchoredPosition(cellCenter(st->trainPlaceX, st->trainPlaceY));
    marker->transform().setLocalScale(glm::vec3(1, 1, 1));
  }
  // Stopped before the picture is touched, or the previous swing would go on moving it alongside
  // the new one.
  PopAnimation::kill(trainImageSequence);
  engine::Image* picture = trainImage.get();
  if (!picture) return;
  engine::GameObject& g = picture->gameObject();
  // The resting place is read once, before the first swing. Reading it on a later opening could
  // catch the picture in mid-swing and shift its centre a little further each time.
  if (!trainImageRestKnown_) {
    trainImageRest_ = g.rectTransform()->anchoredPosition();
    trainImageRestKnown_ = true;
  }
  const glm::vec2 rest = trainImageRest_;
  using H = SM::TrainHoukou;
  // The unrotated picture stands for the heading Right. Up and down headings pass the resting x to
  // bob, left and right ones the resting y, so the axis handed over lies across the direction of
  // travel.
  switch (st->trainHoukou) {
    case H::Top:
      g.transform().setLocalScale(glm::vec3(1, 1, 1));
      g.transform().setLocalEulerAngles({0, 0, 90});
      trainImageSequence = bob(g, true, rest.x, -5, 0.2f);
      break;
    case H::Right:
      g.transform().setLocalScale(glm::vec3(1, 1, 1));
      g.transform().setLocalEulerAngles({0, 0, 0});
      trainImageSequence = bob(g, false, rest.y, 5, 0.2f);
      break;
    case H::Bottom:
      g.transform().setLocalScale(glm::vec3(1, 1, 1));
      g.transform().setLocalEulerAngles({0, 0, 270});
      trainImageSequence = bob(g, true, rest.x, 5, 0.2f);
      break;
    case H::Left:
      // Mirrored instead of turned by 180 degrees, which would leave the picture upside down.
      g.transform().setLocalScale(glm::vec3(-1, 1, 1));
      g.transform().setLocalEulerAngles({0, 0, 0});
      trainImageSequence = bob(g, false, rest.y, 5, 0.2f);
      break;
    default:
      // An unknown heading leaves the picture as it was, still.
      break;
  }
}

void MapUI::stationLooks() {
  const std::vector<int32_t>& levels = StatusManager::Instance()->stationLevels;
  // A badge with no entry in the level list gets the unbuilt look.
  for (std::size_t i = 1; i < mapStations.size(); ++i)
    if (MapStation* badge = mapStations[i].get()) badge->setLook(i < levels.size() && levels[i] >= 1);
}

void MapUI::browseControls() {
  show(returnButton, true);
  show(cameraImage, true);
  show(masCount, false);
  PopAnimation::kill(masCountSequence);
  const GameScene* scene = gameScene.get();
  engine::Image* marker = cameraImage.get();
  if (!scene || !marker) return;
  // The marker starts at the train when `diceEvent` is 1 and otherwise at the camera's viewpoint.
  // With neither available it uses the world origin, which maps to (-9, 9).
  glm::vec3 at{0};
  if (scene->diceEvent == 1 && scene->train1)
    at = scene->train1->transform().position();
  else if (scene->cameraViewer && scene->cameraViewer->cameraViewChild)
    at = scene->cameraViewer->cameraViewChild->transform().position();
  marker->gameObject().rectTransform()->setAnchoredPosition(worldToMap(at));
}

// Cover k goes once the level exceeds k: at level 2, covers 0 and 1 are hidden and those from 2 on
// are shown.
void MapUI::coversUpdate() {
  const int32_t level = StatusManager::Instance()->ojamaKaihouLevel;
  for (std::size_t k = 0; k < secretImages.size(); ++k)
    show(secretImages[k], static_cast<int32_t>(k) >= level);
}

void MapUI::masCountFukidashiOpen(int32_t itemImageNo) {
  // Only the x list is measured, so the x and y lists must stay the same length.
  if (itemImageNo < 0 || static_cast<std::size_t>(itemImageNo) >= mapMasItemImagesX.size()) return;
  masCountFukidashiOpen(PlaceXY{mapMasItemImagesX[itemImageNo], mapMasItemImagesY[itemImageNo]});
}

void MapUI::masCountFukidashiOpen(PlaceXY cell) {
  if (MasCountFukidashi* bubble = masCountFukidashi.get()) {
    // The bubble is opened first, so the position chosen by fitBubble is the one that remains.
    bubble->open(cell);
    fitBubble(*bubble, cell);
  }
}

// Puts the bubble above its square, or below it when the top would be crossed, then shifts it
// sideways into view. Limits are in stage units, whereas the final position is in the units of the
// bubble's parent.
void MapUI::fitBubble(MasCountFukidashi& bubble, PlaceXY cell) {
  engine::RectTransform* r = bubble.thisRectTransform;
  engine::GameObject* content = bubble.gameObject().parent();
  if (!r || !content) return;
  // The view between the bars, below the destination panel while it shows, a margin inside.
  constexpr float kMargin = 8;
  const engine::StageMetrics& stage = world().module<engine::UiSystem>().stage();
  float left = -stage.displayWidth / 2 + kMargin, right = stage.displayWidth / 2 - kMargin;
  float top = stage.displayHeight / 2 - kMargin, bottom = -stage.displayHeight / 2 + kMargin;
  // The y of stageRect is the lower edge, so the bar, and the panel after it, can only bring the
  // upper limit down.
  if (engine::GameObject* h = header.get())
    if (engine::GameObject* bar = h->find("mapHeaderBar")) top = std::min(top, stageRect(*bar).y - kMargin);
  if (engine::Image* panel = mokutekichiImage.get(); panel && panel->gameObject().activeInHierarchy())
    top = std::min(top, stageRect(panel->gameObject()).y - kMargin);
  if (engine::Image* f = footer.get()) {
    const engine::Rect fr = stageRect(f->gameObject());
    bottom = std::max(bottom, fr.y + fr.height + kMargin);
  }
  // The bubble at its full size: the content's scale times its own rest scale of 1.
  const float scale = content->transform().lossyScale().x;
  // The sideways shift divides by this scale, so a collapsed map is left alone.
  if (scale <= 0) return;
  // Multiplying turns content units into stage units, and the shift below divides to go back: an
  // overhang of 20 stage units at scale 0.5 moves the bubble by 40.
  const glm::vec2 size = r->size() * scale;
  const glm::vec2 centre = cellCenter(cell.x, cell.y);
  const auto stageOf = [&](glm::vec2 local) { return glm::vec2(content->transform().transformPoint({local, 0})); };
  // Above the square; below it when the top would pass under the panel or off the screen.
  glm::vec2 at{centre.x, centre.y + r->size().y / 2};
  glm::vec2 s = stageOf(at);
  // With the limit at 400 and a bubble 50 high on stage, a centre at 380 reaches 405, so the
  // bubble flips below the square.
  if (s.y + size.y / 2 > top) {
    at.y = centre.y - r->size().y / 2;
    s = stageOf(at);
  }
  // Slid sideways to stay inside the screen.
  if (s.x - size.x / 2 < left)
    at.x += (left - (s.x - size.x / 2)) / scale;
  else if (s.x + size.x / 2 > right)
    at.x -= (s.x + size.x / 2 - right) / scale;
  r->setAnchoredPosition(at);
}

void MapUI::onReturnButton(const MouseEvent&) {
  onButtonFlg |= 1;
}

void MapUI::onMasMarkImageTap(const MouseEvent& e) {
  onButtonFlg |= 2;
  // Both kinds of tap store their key in the same field, so the bit set with it tells which list
  // the number belongs to.
  onButtonNo = MyClickManager::Instance()->getKey(e);
}

void MapUI::onMapMasItemImageTap(const MouseEvent& e) {
  onButtonFlg |= 4;
  onButtonNo = MyClickManager::Instance()->getKey(e);
}

void MapUI::mokutekichiUpdate() {
  const Pro* pro = Pro::Instance();
  const std::vector<int32_t>& levels = StatusManager::Instance()->stationLevels;
  const int32_t destination = MokutekichiPop::next();
  engine::Image* panel = mokutekichiImage.get();
  // With no destination the panel is left as it is; after open that means hidden.
  if (!panel || destination == 0) return;
  int32_t firstUnreached = 0;
  // The first station with a negative level is the next one to reach; 0 remains when there is
  // none.
  for (std::size_t i = 1; i < levels.size() && firstUnreached == 0; ++i)
    if (levels[i] < 0) firstUnreached = static_cast<int32_t>(i);
  PlaceXY target;
  // Written before the branch, so the station number is up to date even when the target turns out
  // to be a door.
  setText(mokutekichiStationNoText, std::to_string(firstUnreached));
  // A door whose cells cannot be read falls back to the station.
  if (const std::optional<PlaceXY> door = destination > MokutekichiPop::TSUUKA_ITEM_INDEX_ADD
                                              ? MokutekichiPop::targetCell(destination)
                                              : std::nullopt) {
    setText(mokutekichiStationNameText, "扉のマス");
    show(tobiraImage, true);
    target = *door;
  } else {
    // Station 0 or one without data gets an empty name instead of an invalid lookup.
    const bool known = firstUnreached > 0 &&
                       static_cast<std::size_t>(firstUnreached) < pro->stationDatas.size() &&
                       pro->stationDatas[firstUnreached];
    setText(mokutekichiStationNameText, known ? pro->stationDatas[firstUnreached]->name() : std::string());
    show(tobiraImage, false);
    target = Pro::getStationPlaceXY(firstUnreached);
  }
  setText(nokoriMasText, masCountLabel(target));
  panel->gameObject().setActive(true);
  PopAnimation::kill(mokutekichiImageSequence);
  mokutekichiImageSequence = engine::tweens::sequence(world(), &panel->gameObject());
  // The panel drops to 544, 20 below its resting height, and then settles back at 564, 0.4 s in
  // all.
  mokutekichiImageSequence->append(
      engine::tweens::anchorPosY(*panel->gameObject().rectTransform(), 544, 0.2f));
  mokutekichiImageSequence->append(
      engine::tweens::anchorPosY(*panel->gameObject().rectTransform(), 564, 0.2f));
}
