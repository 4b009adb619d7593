/*
 * Keeps one rail piece in step with the saved flags and plays its sounds and effects. The map cell
 * at placeX, placeY supplies the rail index that selects the piece's entry in those flag lists.
 * railUpdate switches the track looks and, for rail type 1, goes on to squareUpdate, which hands
 * mas type 4 to lockUpdate. A tap only sets a bit in onButtonFlg and starts nothing here.
 */
#include "board/world/Rail.h"

#include "app/SoundManager.h"
#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "board/world/MasLock.h"
#include "board/world/Penguin.h"
#include "board/world/UnlockMas.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

// An index outside the list counts as not set, so a short or empty list is harmless.
bool flagSet(const std::vector<int32_t>& flags, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
         flags[static_cast<std::size_t>(index)] > 0;
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->setActive(on);
}

template <class T>
void showComponent(const engine::Ref<T>& component, bool on) {
  if (T* c = component.get()) c->gameObject().setActive(on);
}

// The gate cells whose leaf and guards stand on the far side of the square.
bool farSideGate(int32_t x, int32_t y) {
  return (x == 81 && y == 94) || (x == 141 && y == 57) || (x == 165 && y == 127) || (x == 286 && y == 113);
}

template <class T>
void setLocalZ(const engine::Ref<T>& object, float z) {
  if (T* o = object.get()) o->transform().setLocalZ(z);
}

constexpr float kEffectSeconds = 2;

}  // namespace

void Rail::onCreate() {
  if (!boxCollider)
    boxCollider = engine::Ref<engine::BoxCollider>(gameObject().getComponent<engine::BoxCollider>());
  // These two are looked up by string, so renaming a method does not rename its key.
  registerMethod("penguinYari", [this] { penguinYari(); });
  registerMethod("monOpen", [this] { monOpen(); });
}

// The row comes first: placeX 81 and placeY 94 read mapDatas[94][81]. Both must hold a valid cell
// before a method that uses this is called.
const MapData& Rail::cell() const {
  return Pro::Instance()->mapDatas[placeY][placeX];
}

void Rail::setEventListener() {
  const MapData& c = cell();
  const bool taken = flagSet(StatusManager::Instance()->railItemGetFlg, c.railIndex());
  const int32_t mas = c.masType();
  // Kind 1 takes taps even after its item is taken, kinds 3 to 8 only until then, and kind 2 not
  // at all. The item number must also lie outside the range above TSUUKA_ITEM_INDEX_ADD up to and
  // including TAKARA_ITEM_INDEX_ADD.
  const bool takesTaps = (mas == 1 || !taken) && mas != 2 && mas >= 1 && mas <= 8 &&
                         (c.itemNo() <= StatusManager::TSUUKA_ITEM_INDEX_ADD ||
                          c.itemNo() > StatusManager::TAKARA_ITEM_INDEX_ADD);
  if (takesTaps) {
    BoardTap::listen(&gameObject(), {railButtonDownFlg, downTime, downXY},
                     [this](const MouseEvent&) { onButtonFlg |= 1; });
  } else if (engine::BoxCollider* b = boxCollider.get()) {
    b->setEnabled(false);
  }
}

void Rail::railUpdate() {
  const MapData& c = cell();
  const StatusManager* st = StatusManager::Instance();
  const bool opened = flagSet(st->railKaihouFlg, c.railIndex());
  const bool taken = flagSet(st->railItemGetFlg, c.railIndex());
  for (const auto& n : navMeshUnlock)
    show(n, false);
  for (const auto& r : rails)
    show(r, opened);
  for (const auto& u : unlocks)
    show(u, !opened);
  if (c.railType() == 1) squareUpdate(c, taken);
  // Equal levels count as reached: at ojamaKaihouLevel 2 a cell with level 2 shows and one with
  // level 3 stays hidden.
  gameObject().setActive(st->ojamaKaihouLevel >= c.kaihouLevel());
}

void Rail::squareUpdate(const MapData& c, bool taken) {
  // Both markers are hidden first, so a kind without a case below, such as 5, ends up with
  // neither.
  showComponent(unlock_mas1, false);
  showComponent(unlock_mas2, false);
  switch (c.masType()) {
    case 0:
    case 2:
      showComponent(unlock_mas1, true);
      break;
    case 1:
      showComponent(unlock_mas2, true);
      if (UnlockMas* m = unlock_mas2.get()) show(m->bigStar, !taken);
      break;
    case 3: {
      // Items above TAKARA_ITEM_INDEX_ADD up to and including WARP_EVENT_ITEM_INDEX_ADD lose their
      // special marker once taken and fall back to the plain one; other item numbers keep it.
      const bool keepsMarker = c.itemNo() <= StatusManager::TAKARA_ITEM_INDEX_ADD ||
                               c.itemNo() > StatusManager::WARP_EVENT_ITEM_INDEX_ADD || !taken;
      showComponent(keepsMarker ? unlock_mas2 : unlock_mas1, true);
      break;
    }
    case 4:
      lockUpdate(taken);
      break;
    default:
      break;
  }
}

void Rail::lockUpdate(bool taken) {
  auto* lock = dynamic_cast<MasLock*>(unlock_mas2.get());
  // The cast gives null both for an empty reference and for a marker that is not a MasLock.
  if (!lock) return;
  lock->gameObject().setActive(true);
  const GameScene* scene = gameScene.get();
  // During event steps 1 to 4 the lock, marker and door keep their current visibility, so a
  // refresh does not override the opening in progress. At 0 or 5 they follow the saved flag again.
  const bool doorOpening = scene && scene->ojamaKaihouEvent >= 1 && scene->ojamaKaihouEvent <= 4;
  if (!doorOpening) {
    show(lock->mas_lock, !taken);
    show(lock->unlock_mas, taken);
    show(lock->door, !taken);
    if (taken)
      if (engine::ParticleSystem* halo = lock->gokou.get()) halo->gameObject().setActive(false);
  }
  const bool farSide = farSideGate(placeX, placeY);
  // Far-side gates shift the leaf and both guards by the same 8 units: 3.88 - 8 = -4.12 and 5.19 -
  // 8 = -2.81. Changing one offset alone would separate them.
  setLocalZ(lock->tobira, farSide ? -4.12f : 3.88f);
  setLocalZ(lock->penguinR, farSide ? -2.81f : 5.19f);
  setLocalZ(lock->penguinL, farSide ? -2.81f : 5.19f);
}

void Rail::railKaihouParticlePlay() {
  SoundManager::Instance()->playSE("レールがでるとき_もきゅ");
  const GameScene* scene = gameScene.get();
  if (!scene) return;
  switch (cell().railType()) {
    case 1:
      playEffect(scene->railKaihouParticlePrefab, {0, 0.3f, 0}, 2, true);
      break;
    case 2:
      playEffect(scene->railKaihouParticlePrefab, {2, 0.3f, -2}, 3, true);
      break;
    case 3:
      playEffect(scene->railKaihouParticlePrefab, {2.5f, 0.3f, 0}, 3, true);
      break;
    default:
      // With placed false the position and scale passed here are ignored, and the effect keeps the
      // prefab's own.
      playEffect(scene->railKaihouParticlePrefab, {}, 1, false);
      break;
  }
}

void Rail::itemGetParticlePlay() {
  SoundManager::Instance()->playSE("アイテムゲットの音_ティロリローン");
  if (const GameScene* scene = gameScene.get()) playEffect(scene->itemGetParticlePrefab, {0, 1, 0}, 6, true);
}

void Rail::playEffect(const engine::Ref<engine::GameObject>& prefab, glm::vec3 position, float scale,
                      bool placed) {
  const engine::GameObject* original = prefab.get();
  if (!original) return;
  engine::GameObject* effect = world().instantiate(*original, &gameObject());
  effect->setActive(true);
  if (placed) {
    effect->transform().setLocalPosition(position);
    effect->transform().setLocalScale(scale);
  }
  if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play();
  // Each effect keeps its own removal, bound to it: a second effect within 2 s leaves the first
  // one's removal running instead of cancelling it.
  engine::Ref<engine::GameObject> ref(effect);
  thisSequence = engine::tweens::delayedCall(
      world(), kEffectSeconds,
      [ref] {
        // The effect may have gone before the 2 s are up, so the reference is checked when the
        // call fires.
        if (engine::GameObject* g = ref.get()) {
          g->setActive(false);
          g->world().destroy(g);
        }
      },
      effect);
}

void Rail::lockUnlockStart() {
  auto* lock = dynamic_cast<MasLock*>(unlock_mas2.get());
  if (!lock) {
    engine::Log::error("門のマスに扉がありません: ", placeX, ",", placeY);
    return;
  }
  // lockUpdate hides the door once the item is taken, so it is shown again before the timeline
  // plays.
  show(lock->door, true);
  lock->lockUnlockStart();
}

void Rail::penguinYari() {
  SoundManager::Instance()->playSE("扉開通_槍を地面にぶつける");
}

void Rail::monOpen() {
  SoundManager::Instance()->playSE("扉開通_扉が開く");
}

void Rail::_remove() {
  if (thisSequence) thisSequence->kill();
  thisSequence.reset();
}

// A Ref field added to this class needs its own line here, or a clone's copy of it never passes
// through the map.
void Rail::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(boxCollider);
  map.remap(unlock_mas1);
  map.remap(unlock_mas2);
  for (auto& n : navMeshUnlock)
    map.remap(n);
  for (auto& r : rails)
    map.remap(r);
  for (auto& u : unlocks)
    map.remap(u);
}
