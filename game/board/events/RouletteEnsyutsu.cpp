/*
 * Runs the roulette from drag to prize. The listeners set in onStart record bits and the latest
 * pointer position; the fg methods turn these into wheel rotation and add up degrees and time, and
 * a release in time turns the sums into a spin. From there rouletteFlg drives onUpdate: the end of
 * the spin sets 2, the wheel's angle picks an entry of rouletteItemNos, then come a pause, the
 * prize scene and the call to the board. init has to run first, since it draws the prizes the
 * result is read from.
 */
#include "board/events/RouletteEnsyutsu.h"

#include <algorithm>
#include <cmath>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/MyUtil.h"
#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

// Starting and stopping the sound must use the same name, hence one constant.
constexpr const char* kSpinSound = "ルーレット_回す音OGG";

void setZ(engine::Ref<engine::Image>& image, float z) {
  if (engine::Image* i = image.get()) i->transform().setLocalEulerAngles({0, 0, z});
}

void rotateZ(engine::Ref<engine::Image>& image, float dz) {
  if (engine::Image* i = image.get()) {
    glm::vec3 e = i->transform().localEulerAngles();
    e.z += dz;
    i->transform().setLocalEulerAngles(e);
  }
}

// A missing image reads as angle 0.
float localZ(const engine::Ref<engine::Image>& image) {
  const engine::Image* i = image.get();
  return i ? i->transform().localEulerAngles().z : 0;
}

}  // namespace

const std::vector<int32_t>& RouletteEnsyutsu::prizePool() {
  static const std::vector<int32_t> pool = [] {
    std::vector<int32_t> p;
    for (int32_t n = 1; n <= 7; ++n) p.push_back(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + n);
    for (int32_t n = 1; n <= 4; ++n) p.push_back(StatusManager::TSUUKA_ITEM_INDEX_ADD + n);
    return p;
  }();
  return pool;
}

void RouletteEnsyutsu::remapRefs(const engine::CloneMap& map) {
  PrizeSpotlightPop::remapRefs(map);
  for (auto* r : {&spotLightTopL, &spotLightTopR, &spotLightUnderL, &spotLightUnderR, &rouletteBoard,
                  &rouletteItemImage, &handYuudou, &fg})
    map.remap(*r);
  for (auto& r : rouletteItems) map.remap(r);
}

void RouletteEnsyutsu::onStart() {
  BoardPop::onStart();
  // Without a touch surface no listeners are added, so no drag is recorded here.
  engine::GameObject* surface = fg ? &fg->gameObject() : nullptr;
  if (!surface) return;
  MyClickManager* cm = MyClickManager::Instance();
  cm->addEventListenerDownUp(
      surface,
      [this](const MouseEvent& e) {
        onButtonFlg |= 2;
        onButtonPosition = {e.x, e.y};
        fgDownFlg = 1;
        // Taken in the listener, so the first step is timed from the press itself and not from the
        // frame that handles it.
        downTime = world().clock().ticks();
        downXY = onButtonPosition;
      },
      [this](const MouseEvent& e) {
        onButtonFlg |= 4;
        onButtonPosition = {e.x, e.y};
        fgDownFlg = 0;
      });
  // Later moves in a frame overwrite the position. Nothing is lost, as fgMove measures from its
  // own last point to the newest one.
  cm->addEventListenerMove(surface, [this](const MouseEvent& e) {
    onButtonFlg |= 8;
    onButtonPosition = {e.x, e.y};
  });
  cm->addEventListenerOut(surface, [this](const MouseEvent& e) {
    onButtonFlg |= 0x10;
    onButtonPosition = {e.x, e.y};
    fgDownFlg = 0;
  });
  cm->setDownMeido(surface, 1);
}

void RouletteEnsyutsu::init() {
  BoardPop::init();
  // The same angles as one end of the sway in spotLightUpdate, top 30 and under 180, so the lamps
  // start in step.
  setZ(spotLightTopL, 30);
  setZ(spotLightTopR, 30);
  setZ(spotLightUnderL, 180);
  setZ(spotLightUnderR, 180);
  setZ(rouletteBoard, 0);
  if (engine::Image* s = spotBg.get()) s->gameObject().setActive(false);
  prizeDraw();
  if (engine::Image* hand = handYuudou.get()) {
    // The hand slides from 95 to -80 in 2 s, then jumps back and repeats until the sequence is
    // killed.
    hand->transform().setLocalX(95);
    PopAnimation::kill(handYuudouSequence);
    handYuudouSequence = engine::tweens::sequence(world(), &gameObject());
    handYuudouSequence->append(engine::tweens::moveLocalX(hand->transform(), -80, 2));
    handYuudouSequence->setEase(engine::Ease::InSine);
    handYuudouSequence->setLoops(-1, engine::LoopType::Restart);
  }
}

void RouletteEnsyutsu::prizeDraw() {
  rouletteItemNos.clear();
  const std::vector<int32_t>& pool = prizePool();
  // Draws again on a duplicate until eight different prizes are found. This ends because the pool
  // holds eleven; with fewer than eight it would loop for ever.
  while (rouletteItemNos.size() < 8) {
    const int32_t no = pool[static_cast<std::size_t>(MyUtil::xGetRandom(0, static_cast<int32_t>(pool.size()) - 1))];
    if (std::find(rouletteItemNos.begin(), rouletteItemNos.end(), no) == rouletteItemNos.end())
      rouletteItemNos.push_back(no);
  }
  const Pro* pro = Pro::InstanceIfAny();
  for (std::size_t i = 0; i < rouletteItems.size() && i < rouletteItemNos.size(); ++i) {
    engine::Image* icon = rouletteItems[i].get();
    // Just the picture is skipped; the prize number is already drawn, so the result does not
    // depend on the icons.
    if (!icon || !pro) continue;
    icon->setSprite(pro->getItemSprite(rouletteItemNos[i]));
    icon->setNativeSize();
  }
}

double RouletteEnsyutsu::pointAngle(glm::vec2 p) const {
  return std::atan2(static_cast<double>(p.y), static_cast<double>(p.x));
}

// Starts the sums afresh at the press point, so an earlier drag adds nothing to this flick.
void RouletteEnsyutsu::fgDown() {
  roulettePoint1 = onButtonPosition;
  roulettePower = 0;
  rouletteTime = 0;
}

void RouletteEnsyutsu::fgMove() {
  // From launch until the board has been told, the wheel no longer follows the finger.
  if (rouletteFlg > 0) return;
  const int64_t now = world().clock().ticks();
  roulettePoint2 = onButtonPosition;
  double zAngle = (pointAngle(roulettePoint2) - pointAngle(roulettePoint1)) * 180.0 / 3.14159265358979323846;
  // Takes the short way across the ±180 seam: from 170 to -170 degrees the difference is -340,
  // which becomes 20.
  if (zAngle > 180)
    zAngle -= 360;
  else if (zAngle < -180)
    zAngle += 360;
  rotateZ(rouletteBoard, static_cast<float>(zAngle));
  roulettePower += static_cast<float>(zAngle);
  // Ticks of 100 ns to whole milliseconds, the rest dropped at each step: 166000 ticks count as
  // 16.
  rouletteTime += (now - downTime) / 10000;
  downTime = now;
  roulettePoint1 = roulettePoint2;
}

// Holding the wheel still for over 50 ms before letting go cancels the flick, because downTime
// moves on with each drag step. A tap without a move gets here with power 0 and is turned down as
// too weak.
void RouletteEnsyutsu::release() {
  if (world().clock().ticks() - downTime <= ROULETTE_START_MOKUHYOU_TIME)
    rouletteBoardRollStart(flickPower(roulettePower, rouletteTime));
}

void RouletteEnsyutsu::fgUp() { release(); }
void RouletteEnsyutsu::fgOut() { release(); }

// The sign gives the direction. 30 degrees in 100 ms make 90; 30 degrees in 1 ms would make 9000
// and are cut to 1200.
float RouletteEnsyutsu::flickPower(float degrees, int64_t milliseconds) {
  const float ms = static_cast<float>(std::max<int64_t>(milliseconds, 1));
  return std::clamp(degrees / ms * 300, -ROULETTE_POWER_MAX, ROULETTE_POWER_MAX);
}

void RouletteEnsyutsu::rouletteBoardRollStart(float powerTemp) {
  // Written as a negated comparison so that a power that is not a number is refused too.
  if (rouletteFlg > 0 || !(std::fabs(powerTemp) >= ROULETTE_START_MOKUHYOU_POWER)) return;
  engine::Image* board = rouletteBoard.get();
  if (!board) return;
  // A random factor from 8.0 to 12.0 keeps the stop from being foreseen: power 90 gives 720 to
  // 1080 degrees, which at one second per 360 degrees take 2 to 3 s.
  const float p = static_cast<float>(MyUtil::xGetRandom(80, 120)) / 10.0f * powerTemp;
  PopAnimation::kill(rouletteBoardSequence);
  rouletteBoardSequence = engine::tweens::sequence(world(), &gameObject());
  rouletteBoardSequence->append(engine::tweens::rotateLocal(board->transform(), {0, 0, p}, std::fabs(p) / 360,
                                                            engine::RotateMode::FastBeyond360));
  // Just raises the state; onUpdate reads the angle afterwards, when the wheel has stopped.
  rouletteBoardSequence->appendCallback([this] { rouletteFlg = 2; });
  // Sets state 1 at once, so a second release cannot launch another spin over this one.
  rouletteStart();
}

void RouletteEnsyutsu::rouletteStart() {
  SoundManager::Instance()->playSE(kSpinSound, 99999);
  rouletteFlg = 1;
  rouletteKeikaTime = 0;
}

int32_t RouletteEnsyutsu::sectorOf(float d) {
  // Brings other angles into range first: -30 becomes 330, which is sector 7. Not a number leaves
  // early, as it cannot be converted to an integer.
  if (!(d >= 0 && d < 360)) {
    if (std::isnan(d)) return 0;
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360;
  }
  // Adding 22.5 rounds to the nearest multiple of 45, and the remainder folds the top back: 340
  // gives 8, hence 0, while 22.5 gives 1.
  return static_cast<int32_t>(std::floor((d + 22.5f) / 45.0f)) % 8;
}

// The upper left lamp decides for all four. Falling from 30 it passes 0 and goes on from 359 to
// 330, where the direction flips, so a sweep is 60 frames each way. Setting the exact end angles
// keeps the lamps from drifting apart. The tests expect angles read back as 0 to 360.
void RouletteEnsyutsu::spotLightUpdate() {
  const float step = spotLightPlusFlg ? 1.0f : -1.0f;
  for (auto* light : {&spotLightTopL, &spotLightTopR, &spotLightUnderL, &spotLightUnderR}) rotateZ(*light, step);
  const float a = localZ(spotLightTopL);
  const auto set = [this](float top, float under, bool plus) {
    setZ(spotLightTopL, top);
    setZ(spotLightTopR, top);
    setZ(spotLightUnderL, under);
    setZ(spotLightUnderR, under);
    spotLightPlusFlg = plus;
  };
  if (a >= 30 && a < 180)
    set(30, 180, false);
  else if (a > 180 && a <= 330)
    set(330, 120, true);
}

void RouletteEnsyutsu::onUpdate() {
  // Per-frame amounts: the spotlights sway a degree a frame.
  spotLightUpdate();
  const float dt = world().time().deltaTime;
  switch (rouletteFlg) {
    // Handled in one frame: state 3 follows at once, so the result is read and its sound played a
    // single time.
    case 2: {
      SoundManager* sound = SoundManager::Instance();
      sound->stopSE(kSpinSound);
      sound->playSE("ルーレット_アイテム決定音");
      const int32_t s = sectorOf(localZ(rouletteBoard));
      // Falls back to 0 when the draw holds no entry for the sector.
      getItemNo = static_cast<std::size_t>(s) < rouletteItemNos.size() ? rouletteItemNos[static_cast<std::size_t>(s)] : 0;
      rouletteFlg = 3;
      rouletteKeikaTime = 0;
      break;
    }
    case 3:
      rouletteKeikaTime += dt;
      // Leaves the stopped wheel in view for 1 s before the stage covers it.
      if (rouletteKeikaTime >= 1) {
        prizeScene();
        rouletteFlg = 4;
        rouletteKeikaTime = 0;
      }
      break;
    case 4:
      rouletteKeikaTime += dt;
      if (rouletteKeikaTime >= 3) {
        // Without a scene the call is skipped, but the state still returns to 0 and the wheel can
        // be turned again.
        if (GameScene* scene = gameScene.get()) scene->rouletteEnd();
        rouletteFlg = 0;
        rouletteKeikaTime = 0;
      }
      break;
    default:
      break;
  }
}

void RouletteEnsyutsu::prizeScene() {
  // Both heights are the same for the two penguins; the right one takes x 385 to 220.
  spotlightScene({-385, -850}, {-220, -397});
  engine::World& w = world();
  const engine::Object* owner = &gameObject();
  if (engine::Image* icon = rouletteItemImage.get()) {
    if (const Pro* pro = Pro::InstanceIfAny()) icon->setSprite(pro->getItemSprite(getItemNo));
    // After the sprite is set, since the native size comes from it.
    icon->setNativeSize();
    icon->transform().setLocalScale(0.0f);
    PopAnimation::kill(rouletteItemImageSequence);
    rouletteItemImageSequence = engine::tweens::sequence(w, owner);
    // Overshoots to 1.5 and settles at 1.2 after 1 s, well within the 3 s of state 4.
    rouletteItemImageSequence->append(engine::tweens::scale(icon->transform(), 1.5f, 0.5f));
    rouletteItemImageSequence->append(engine::tweens::scale(icon->transform(), 1.2f, 0.5f));
  }
}

// Also run from onDestroy. The spin's callback holds this object, so its sequence has to be killed
// before the object goes.
void RouletteEnsyutsu::_remove() {
  PrizeSpotlightPop::_remove();
  for (auto* s : {&rouletteItemImageSequence, &rouletteBoardSequence, &handYuudouSequence})
    PopAnimation::kill(*s);
}
