/*
 * Two boxes spin until the player picks one, then the picked box shakes, opens and shows a result
 * settled beforehand. Starting the event stores that result and resets the stage; a selection only
 * sets a flag, and the frame update watches the flags, waits and starts the opening sequence. The
 * sequence handle doubles as the mark that the opening has begun, so it must be cleared for each
 * new choice.
 */
#include "board/world/TakaraBigSmallEventObject.h"

#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "board/world/TakaraBigSmallPenguin.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

// Changes only the y angle and keeps the other two, in world or in local space.
void setYaw(engine::GameObject* g, float yaw, bool world) {
  if (!g) return;
  engine::Transform& t = g->transform();
  glm::vec3 e = world ? t.eulerAngles() : t.localEulerAngles();
  e.y = yaw;
  if (world)
    t.setEulerAngles(e);
  else
    t.setLocalEulerAngles(e);
}

// Switching off just hides the object; switching on shows it first and then plays it.
void effect(const engine::Ref<engine::ParticleSystem>& p, bool on) {
  engine::ParticleSystem* ps = p.get();
  if (!ps) return;
  ps->gameObject().setActive(on);
  if (on) ps->play();
}

}  // namespace

void TakaraBigSmallEventObject::takaraBigSmallEventStart(bool takaraBigSmallEventAtariFlgTemp) {
  takaraBigSmallEventAtariFlg = takaraBigSmallEventAtariFlgTemp;
  gameObject().setActive(true);
  setYaw(takaraBig.get(), 0, true);
  setYaw(takaraSmall.get(), 0, true);
  for (engine::GameObject* lid : {takaraBigFuta.get(), takaraSmallFuta.get()}) {
    if (!lid) continue;
    glm::vec3 e = lid->transform().eulerAngles();
    e.x = 0;
    lid->transform().setEulerAngles(e);
  }
  effect(takaraBigParticle, false);
  effect(takaraSmallParticle, false);
  if (TakaraBigSmallPenguin* p = takaraBigSmallPenguin.get()) p->uranai();
  // With both flags down, onUpdate spins the boxes again.
  takaraBigOpenFlg = takaraSmallOpenFlg = false;
}

void TakaraBigSmallEventObject::takaraSelectBig() {
  if (TakaraBigSmallPenguin* p = takaraBigSmallPenguin.get()) p->uranaiBig();
  select(true);
}

void TakaraBigSmallEventObject::takaraSelectSmall() {
  if (TakaraBigSmallPenguin* p = takaraBigSmallPenguin.get()) p->uranaiSmall();
  select(false);
}

// Exactly one of the two calls above sets its flag. Both boxes are turned to the front, since
// onUpdate goes on spinning them while the big box's yaw is above 1 degree.
void TakaraBigSmallEventObject::select(bool big) {
  setYaw(takaraBig.get(), 0, false);
  setYaw(takaraSmall.get(), 0, false);
  (big ? takaraBigOpenFlg : takaraSmallOpenFlg) = true;
  keikaTime = 0;
  // Handles of an earlier round have to go, because onUpdate opens nothing while the chosen box's
  // handle is set.
  _remove();
}

void TakaraBigSmallEventObject::_remove() {
  PopAnimation::kill(takaraBigSequence);
  PopAnimation::kill(takaraSmallSequence);
}

void TakaraBigSmallEventObject::onUpdate() {
  engine::GameObject* big = takaraBig.get();
  // A missing big box counts as facing the front.
  const float bigYaw = big ? big->transform().localEulerAngles().y : 0;
  if ((!takaraBigOpenFlg && !takaraSmallOpenFlg) || bigYaw > 1) {
    for (engine::GameObject* box : {big, takaraSmall.get()})
      if (box) box->transform().rotate({0, SPIN_DEGREES_PER_FRAME, 0});
    return;
  }
  const bool chosenBig = takaraBigOpenFlg;
  // Already opening: the rest is up to the sequence.
  if (chosenBig ? takaraBigSequence : takaraSmallSequence) return;
  keikaTime += world().time().deltaTime;
  if (keikaTime < 1) return;
  play(chosenBig);
  keikaTime = 0;
}

void TakaraBigSmallEventObject::play(bool big) {
  engine::GameObject* box = (big ? takaraBig : takaraSmall).get();
  engine::GameObject* lid = (big ? takaraBigFuta : takaraSmallFuta).get();
  engine::SequenceHandle& seq = big ? takaraBigSequence : takaraSmallSequence;
  // Assigned before the test for the box, so that onUpdate finds a handle and does not call again.
  seq = engine::tweens::sequence(world(), &gameObject());
  if (!box) return;
  const float s1 = big ? 1.25f : 0.65f, s2 = big ? 1.3f : 0.7f;
  // Twenty steps of 0.05 seconds make the 1 second of shaking. The big box alternates between 1.25
  // and 1.3 and ends at 1.3, the small one ends at 0.7.
  for (int i = 0; i < 20; ++i)
    seq->append(engine::tweens::scale(box->transform(), i % 2 ? s2 : s1, 0.05f));
  seq->appendCallback([this, big, lid] {
    SoundManager::Instance()->playSE("宝箱を開ける音");
    // The lid turns in a tween of its own, so the 1.5 second pause runs alongside it and the
    // result comes half a second after the lid is open.
    if (lid) engine::tweens::rotateLocal(lid->transform(), {-90, 0, 0}, 1.0f);
    if (takaraBigSmallEventAtariFlg) effect(big ? takaraBigParticle : takaraSmallParticle, true);
  });
  seq->appendInterval(1.5f);
  seq->appendCallback([this] {
    TakaraBigSmallPenguin* p = takaraBigSmallPenguin.get();
    if (takaraBigSmallEventAtariFlg) {
      SoundManager::Instance()->playSE("駅解放後ポップ_テッテレー");
      if (p) p->hakusyu();
    } else {
      SoundManager::Instance()->playSE("占い_しょげる");
      if (p) p->syobon();
    }
    // Reported last, when the result's sound and gesture have already been started.
    if (GameScene* scene = gameScene.get()) scene->takaraBigSmallEnd();
  });
}

// Each reference of the component is listed, so a new one has to be added here too for clones to
// use their own objects.
void TakaraBigSmallEventObject::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(cameraPoint);
  map.remap(takaraBig);
  map.remap(takaraSmall);
  map.remap(takaraBigFuta);
  map.remap(takaraSmallFuta);
  map.remap(takaraBigSmallPenguin);
  map.remap(takaraBigParticle);
  map.remap(takaraSmallParticle);
}
