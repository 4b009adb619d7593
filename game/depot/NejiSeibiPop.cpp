/*
 * Offers the first parts still below level 1 as up to three cards, and reports the card tapped
 * through onButtonFlg and onButtonNo. Each init picks the parts again, arranges frames, lines and
 * buttons for their count, then starts an endless penguin hop that _remove has to stop. The click
 * handlers are bound once in onStart and carry only a card number, so the part behind a card is
 * looked up in newTrainPartsNo.
 */
#include "depot/NejiSeibiPop.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/Tutility.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "depot/DepotArt.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

engine::RectTransform* rectOf(const engine::Ref<engine::Image>& image) {
  engine::Image* i = image.get();
  return i ? i->gameObject().rectTransform() : nullptr;
}

void placeX(const engine::Ref<engine::Image>& image, float x, float y) {
  if (engine::RectTransform* r = rectOf(image)) r->setAnchoredPosition({x, y});
}

// One card layout: the panel's width and the x of frames, lines and buttons (NaN: hidden).
struct CardLayout {
  float panelWidth;
  std::array<float, 3> frames;
  std::array<float, 2> lines;
  std::array<float, 3> buttons;
};

// Marks a slot the layout does not use. The exact comparison in place works because the tables
// hold this very constant; NaN would not do, as it is unequal even to itself.
constexpr float kHidden = 1e9f;
constexpr float kFrameY = 30.6f, kLineY = -5.8f, kButtonY = -148;

// c must be 1 to 3: it is turned into an index by subtracting 1, with no range check here. init
// calls this only when at least one part was found, and its array caps the count at three.
const CardLayout& layoutOf(int32_t c) {
  static const std::array<CardLayout, 3> layouts{{
      {240, {11.6f, kHidden, kHidden}, {kHidden, kHidden}, {0, kHidden, kHidden}},
      {464, {-103.5f, 123.6f, kHidden}, {0, kHidden}, {-109, 112, kHidden}},
      {560, {-174.5f, 11.6f, 195.7f}, {-92, 92}, {-180, 0, 180}},
  }};
  return layouts[static_cast<std::size_t>(c - 1)];
}

// A slot beyond the end of the list is skipped, so a prefab with fewer images is accepted. A
// hidden slot keeps its old position, which does not matter until a later layout places it again.
void place(const std::vector<engine::Ref<engine::Image>>& images, std::size_t i, float x, float y) {
  if (i >= images.size()) return;
  DepotArt::show(images[i], x != kHidden);
  if (x != kHidden) placeX(images[i], x, y);
}

}  // namespace

void NejiSeibiPop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t k = 0; k < okButtons.size(); ++k) {
    engine::Image* b = okButtons[k].get();
    if (!b) continue;
    // Keys count from 1, so card key k belongs to newTrainPartsNo[k - 1]. The handler captures the
    // key by value because the loop variable is gone when a click arrives.
    const int32_t key = static_cast<int32_t>(k) + 1;
    cm->addEventListener(&b->gameObject(), [this, key](const MouseEvent&) {
      onButtonFlg |= 1;
      onButtonNo = key;
    });
    cm->setKey(&b->gameObject(), key);
    cm->setDownMeido(&b->gameObject(), 1);
  }
}

void NejiSeibiPop::init() {
  BoardPop::init();
  // Cleared first because cardCount counts the entries above 0; leftovers from an earlier opening
  // would be counted as cards.
  newTrainPartsNo = {0, 0, 0};
  std::size_t c = 0;
  // Takes the lowest numbers first and stops at three. If parts 1, 2 and 4 are maintained, the
  // cards become 3, 5 and 6.
  for (int32_t n = 1; n <= StatusManager::TRAIN_PARTS_NUM && c < newTrainPartsNo.size(); ++n)
    if (DepotArt::partsLevel(n) < 1) newTrainPartsNo[c++] = n;
  for (const auto* list : {&partsImageWakus, &lines, &okButtons})
    for (const auto& i : *list)
      DepotArt::show(i, true);
  if (c > 0) {
    // For two cards the panel is 464 wide, the frames stand at -103.5 and 123.6 with one line at 0
    // between them, and the third frame, third button and second line are hidden.
    const CardLayout& l = layoutOf(static_cast<int32_t>(c));
    if (engine::RectTransform* r = rectOf(partsWaku)) r->setSizeDelta({l.panelWidth, 270});
    for (std::size_t k = 0; k < 3; ++k) {
      place(partsImageWakus, k, l.frames[k], kFrameY);
      place(okButtons, k, l.buttons[k], kButtonY);
    }
    for (std::size_t k = 0; k < 2; ++k)
      place(lines, k, l.lines[k], kLineY);
  }
  const auto& datas = Pro::Instance()->trainPartsDatas;
  for (std::size_t k = 0; k < c; ++k) {
    const int32_t n = newTrainPartsNo[k];
    if (k < partsImages.size()) DepotArt::setImage(partsImages[k], DepotArt::baseIcon(n, "a"));
    const TrainPartsData* d = static_cast<std::size_t>(n) < datas.size() ? datas[static_cast<std::size_t>(n)].get() : nullptr;
    if (d && k < partsNameTexts.size()) DepotArt::setText(partsNameTexts[k], Tutility::kaigyoHenkan(d->kaigyouName()));
  }
  // A repeated init would otherwise leave the earlier endless sequence running, and two would move
  // the same penguins.
  PopAnimation::kill(penguinImageSequence);
  engine::RectTransform* l = rectOf(penguinImageL);
  engine::RectTransform* r = rectOf(penguinImageR);
  if (l && r) {
    penguinImageSequence = engine::tweens::sequence(world(), &gameObject());
    // Each append is one 0.2 s step and its join moves the other penguin at the same time. Four
    // steps take 0.8 s, and with the 2 s rest one loop lasts 2.8 s.
    for (float y : {301.5f, 291.5f, 301.5f, 291.5f})
      penguinImageSequence->append(engine::tweens::anchorPosY(*l, y, 0.2f)).join(engine::tweens::anchorPosY(*r, y, 0.2f));
    penguinImageSequence->appendInterval(2.0f);
    penguinImageSequence->setLoops(-1);
  }
}

int32_t NejiSeibiPop::cardCount() const {
  int32_t c = 0;
  for (int32_t n : newTrainPartsNo)
    c += n > 0 ? 1 : 0;
  return c;
}

void NejiSeibiPop::buttonSetMouseEnable(bool enable) {
  BoardPop::buttonSetMouseEnable(enable);
  for (const auto& b : okButtons)
    DepotArt::enable(b, enable);
}

// At 60 updates a second the 4 degree step makes 240 degrees a second, at 30 only 120.
void NejiSeibiPop::onUpdate() {
  // A per-frame turn, whatever the frame's length.
  if (engine::Image* g = gokou.get()) g->transform().rotate({0, 0, 4});
}

// The hop loops without end, so it has to be killed here. onDestroy comes this way too, which
// covers a popup destroyed while open.
void NejiSeibiPop::_remove() {
  BoardPop::_remove();
  PopAnimation::kill(penguinImageSequence);
}

void NejiSeibiPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  for (auto* i : {&partsWaku, &gokou, &penguinImageL, &penguinImageR})
    map.remap(*i);
  for (auto* list : {&partsImages, &partsImageWakus, &okButtons, &lines})
    for (auto& i : *list)
      map.remap(i);
  for (auto& t : partsNameTexts)
    map.remap(t);
}
