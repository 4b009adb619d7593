/*
 * Runs the two-reel slot game frame by frame. slotStart sets both reels moving, slotStopL and
 * slotStopR note where a reel was when its button was pressed, and reelUpdate lets it run on to a
 * stop position and records the ticket there. onUpdate watches the two reel flags and, once both
 * read 3, moves slotFlg on through a short wait and the result scene to GameScene::slotEnd.
 */
#include "board/events/SlotEnsyutsu.h"

#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* kSpinSound = "ルーレット_回す音OGG";

// Sets an absolute angle, replacing whatever tilt the image had, and does nothing for an empty
// reference.
void setZ(engine::Ref<engine::Image>& image, float z) {
  if (engine::Image* i = image.get()) i->transform().setLocalEulerAngles({0, 0, z});
}

}  // namespace

void SlotEnsyutsu::remapRefs(const engine::CloneMap& map) {
  PrizeSpotlightPop::remapRefs(map);
  for (auto* r : {&stopButtonL, &stopButtonR, &penguinL, &penguinR})
    map.remap(*r);
  map.remap(mawaruL);
  map.remap(mawaruR);
  // The loop variable must be a reference, or the remap would change copies and leave the vector
  // as it was.
  for (auto& r : slotItemImages) map.remap(r);
}

// Sprite and clickability change together. Without an atlas the old sprite stays, but the click
// state is still set.
void SlotEnsyutsu::stopButton(engine::Ref<engine::Image>& button, bool on) {
  engine::Image* b = button.get();
  if (!b) return;
  if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
    b->setSprite(atlas->find(on ? "スロット_ボタンa" : "スロット_ボタンb"));
  MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), on);
}

void SlotEnsyutsu::init() {
  BoardPop::init();
  stopButton(stopButtonL, false);
  stopButton(stopButtonR, false);
  setZ(penguinL, 10);
  setZ(penguinR, 350);
  if (engine::Image* s = spotBg.get()) s->gameObject().setActive(false);
  slotPlus = -50;
  slotItemNos.clear();
  // Rebuilt in ascending order because STOP_ITEMS_L and STOP_ITEMS_R index into it: entry 0 is
  // ticket 1 and entry 5 is ticket 6.
  for (int32_t n = 1; n <= 6; ++n) slotItemNos.push_back(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + n);
}

void SlotEnsyutsu::slotStart() {
  // The sound is stopped by this same name in onUpdate once both reels rest.
  SoundManager::Instance()->playSE(kSpinSound, 99999);
  stopButton(stopButtonL, true);
  stopButton(stopButtonR, true);
  slotFlgR = slotFlg = slotFlgL = 1;
  slotKeikaTime = 0;
}

// The recorded y stays fixed while the reel runs on, so reelUpdate works out the same target every
// frame.
void SlotEnsyutsu::slotStopL() {
  slotStopPositionYL = mawaruL ? mawaruL->transform().localPosition().y : 0;
  stopButton(stopButtonL, false);
  slotFlgL = 2;
  wrapped_[0] = false;
}

void SlotEnsyutsu::slotStopR() {
  slotStopPositionYR = mawaruR ? mawaruR->transform().localPosition().y : 0;
  stopButton(stopButtonR, false);
  slotFlgR = 2;
  wrapped_[1] = false;
}

// The list descends, so the first smaller entry is the nearest one below: 200 gives index 1 (159),
// and exactly 320 also gives index 1, as equality does not count.
int32_t SlotEnsyutsu::stopIndexOf(float s) {
  for (std::size_t i = 0; i < STOP_POSITIONS.size(); ++i)
    if (STOP_POSITIONS[i] < s) return static_cast<int32_t>(i);
  return 0;
}

void SlotEnsyutsu::onUpdate() {
  penguinUpdate();
  const float dt = world().time().deltaTime;
  // The branches exclude one another, so the game advances by at most one state a frame, and
  // slotKeikaTime restarts with each state.
  if (slotFlg == 3) {
    slotKeikaTime += dt;
    if (slotKeikaTime >= 3) {
      if (GameScene* scene = gameScene.get()) scene->slotEnd();
      // Cleared after slotEnd returns, so a game started from inside that call would be cancelled
      // here.
      slotFlg = slotFlgL = slotFlgR = 0;
      slotKeikaTime = 0;
    }
  } else if (slotFlg == 2) {
    slotKeikaTime += dt;
    if (slotKeikaTime >= 1) {
      resultScene();
      slotFlg = 3;
      slotKeikaTime = 0;
    }
  } else if (slotFlg == 1 && slotFlgL == 3 && slotFlgR == 3) {
    SoundManager* sound = SoundManager::Instance();
    sound->stopSE(kSpinSound);
    sound->playSE("ルーレット_アイテム決定音");
    slotFlg = 2;
    slotKeikaTime = 0;
  }
  // The reels move after the state check, so a reel that comes to rest now is noticed in the next
  // frame.
  reelUpdate(0);
  reelUpdate(1);
}

void SlotEnsyutsu::penguinUpdate() {
  // Per-frame amounts: half a degree a frame, 40 frames a sweep.
  const float step = penguinPlusFlg ? 0.5f : -0.5f;
  for (auto [image, d] : {std::pair{&penguinL, step}, std::pair{&penguinR, -step}})
    if (engine::Image* i = image->get()) {
      glm::vec3 e = i->transform().localEulerAngles();
      e.z += d;
      i->transform().setLocalEulerAngles(e);
    }
  // The left penguin's angle decides the turn for both. Angles count from 0 to 360, so 350 stands
  // for -10: the left one falls from 10 through 0 to 350, is set exactly there and then climbs
  // back.
  const float a = penguinL ? penguinL->transform().localEulerAngles().z : 0;
  if (a >= 10 && a < 180) {
    setZ(penguinL, 10);
    setZ(penguinR, 350);
    penguinPlusFlg = false;
  } else if (a > 180 && a <= 350) {
    setZ(penguinL, 350);
    setZ(penguinR, 10);
    penguinPlusFlg = true;
  }
}

void SlotEnsyutsu::reelUpdate(std::size_t side) {
  int32_t& flg = side == 0 ? slotFlgL : slotFlgR;
  engine::GameObject* strip = (side == 0 ? mawaruL : mawaruR).get();
  if ((flg != 1 && flg != 2) || !strip) return;
  // Per-frame amount: the reel moves `slotPlus` a frame.
  engine::Transform& t = strip->transform();
  // d keeps the value before the wrap, and the arrival test needs it. Stopped at -460, the reel
  // steps to -510, which wraps to 456, yet -510 still counts as having reached -485.
  const float d = t.localPosition().y + slotPlus;
  const bool wrap = d < STOP_POSITIONS.back();
  t.setLocalY(wrap ? d + STRIP_LENGTH : d);
  if (flg != 2) return;
  const float s = side == 0 ? slotStopPositionYL : slotStopPositionYR;
  const int32_t index = stopIndexOf(s);
  const float target = STOP_POSITIONS[static_cast<std::size_t>(index)];
  bool arrived = d <= target;
  // Stopped at -485, the first step gives -535, which is below the target 320 without having come
  // round. wrapped_ is set only after the test, so that frame does not count; the strip goes on
  // from 431 through 381 and 331 to 281, then is set to 320.
  if (s <= STOP_POSITIONS.back()) {
    // Stopped at or below the lowest position: the top one comes round after the wrap.
    arrived = arrived && wrapped_[side];
    if (wrap) wrapped_[side] = true;
  }
  if (!arrived) return;
  t.setLocalY(target);
  engine::SequenceHandle& bounce = side == 0 ? mawaruLSequence : mawaruRSequence;
  // An earlier bounce must end first, or two sequences would move the same strip.
  PopAnimation::kill(bounce);
  bounce = engine::tweens::sequence(world(), &gameObject());
  bounce->append(engine::tweens::moveLocalY(t, target - 5, 0.05f));
  bounce->append(engine::tweens::moveLocalY(t, target + 5, 0.1f));
  // The bounce takes 0.2 s in all and ends exactly on the target, inside the 1 s wait before the
  // result scene.
  bounce->append(engine::tweens::moveLocalY(t, target, 0.05f));
  const std::array<int32_t, 6>& items = side == 0 ? STOP_ITEMS_L : STOP_ITEMS_R;
  // Left reel at index 1 (y 159): entry 2, which is ticket 3. The bounds check covers a list that
  // init has not filled.
  const auto entry = static_cast<std::size_t>(items[static_cast<std::size_t>(index)]);
  if (entry < slotItemNos.size()) getItemNos[side] = slotItemNos[entry];
  flg = 3;
}

void SlotEnsyutsu::resultScene() {
  spotlightScene({-390, -800}, {-230, -360});
  engine::World& w = world();
  const engine::Object* owner = &gameObject();
  PopAnimation::kill(slotItemImageSequence);
  slotItemImageSequence = engine::tweens::sequence(w, owner);
  const Pro* pro = Pro::InstanceIfAny();
  for (std::size_t i = 0; i < slotItemImages.size() && i < getItemNos.size(); ++i) {
    engine::Image* icon = slotItemImages[i].get();
    if (!icon) continue;
    if (pro) icon->setSprite(pro->getItemSprite(getItemNos[i]));
    icon->transform().setLocalScale(0.0f);
  }
  // The first live icon's tween is appended and the other joined, so both icons scale at once. The
  // two calls below run in sequence, up to 1.8 and back to 1.5, for 1 s in total.
  const auto both = [&](float to) {
    bool first = true;
    for (auto& r : slotItemImages) {
      if (!r) continue;
      auto tween = engine::tweens::scale(r->transform(), to, 0.5f);
      if (first)
        slotItemImageSequence->append(tween);
      else
        slotItemImageSequence->join(tween);
      first = false;
    }
  };
  both(1.8f);
  both(1.5f);
}

// Also runs from onDestroy; the sequences are killed so that none goes on moving the reels or
// icons.
void SlotEnsyutsu::_remove() {
  PrizeSpotlightPop::_remove();
  for (auto* s : {&mawaruLSequence, &mawaruRSequence, &slotItemImageSequence})
    PopAnimation::kill(*s);
}
