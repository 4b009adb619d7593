/*
 * Runs two timed sequences, one for maintaining a part and one for making a variant. Each has a
 * state number, 0 meaning idle, and a timer; the update methods have to be called every frame and
 * return at once when idle. Both begin with eventStart, which hides header and footer and takes
 * finger control away, and end with eventCleanUp, which restores them. While either state number
 * is 1 or more, the camera rig holds the free look at its set angles.
 */
#include "depot/SyaryoukichiScene.h"

#include "app/SoundManager.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/world/Penguin.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "depot/PartsKyoukaEventObject.h"
#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiSceneCameraViewer.h"
#include "depot/SyaryoukichiSceneFooter.h"
#include "depot/SyaryoukichiSceneHeader.h"
#include "depot/TrainParts.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

// Both machines: the timer adds the frame's duration; a state acts in the frame its timer reaches
// its duration, then the next state starts at 0. A frame never acts twice.

namespace {

void playParticle(const engine::Ref<engine::ParticleSystem>& p) {
  if (engine::ParticleSystem* ps = p.get()) {
    // The object may have been switched off by hideParticle, so it is activated before playing.
    ps->gameObject().setActive(true);
    ps->play();
  }
}

void hideParticle(const engine::Ref<engine::ParticleSystem>& p) {
  if (engine::ParticleSystem* ps = p.get()) ps->gameObject().setActive(false);
}

// The timer grows by the frame; true (and the timer at 0) when it reached `duration`.
bool reached(float& keikaTime, float duration, float dt) {
  keikaTime += dt;
  if (keikaTime < duration) return false;
  // Time beyond the duration is dropped, not carried over: 0.49 plus a frame of 0.03 gives 0.52
  // against 0.5, and the next state starts at 0, not 0.02.
  keikaTime = 0;
  return true;
}

}  // namespace

void SyaryoukichiScene::eventStart() {
  SoundManager::Instance()->playBGM("BGM_パーツ整備");
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->close();
  if (SyaryoukichiSceneFooter* f = syaryoukichiSceneFooter.get()) f->close();
  cameraOverviewFromHome();
  cameraControl(false);
}

void SyaryoukichiScene::partsKanseiEventStart() {
  eventStart();
  if (Syaryoukichi* s = syaryoukichi.get()) s->setPartsKansei();
  partsKanseiEvent = 1;
  partsKanseiEventKeikaTime = 0;
}

void SyaryoukichiScene::partsKyoukaEventStart() {
  eventStart();
  if (Syaryoukichi* s = syaryoukichi.get()) s->setPartsKyouka();
  partsKyoukaEvent = 1;
  partsKyoukaEventKeikaTime = 0;
}

void SyaryoukichiScene::partsKanseiEventUpdate() {
  if (partsKanseiEvent == 0) return;
  const float dt = world().time().deltaTime;
  SoundManager* sound = SoundManager::Instance();
  Syaryoukichi* s = syaryoukichi.get();
  SyaryoukichiSceneCameraViewer* rig = syaryoukichiSceneCameraViewer.get();
  switch (partsKanseiEvent) {
    case 1:
      if (!reached(partsKanseiEventKeikaTime, 3.0f, dt)) return;
      sound->playSE("車両基地_ペンギンの足音", 3);
      if (Penguin* p = s ? s->pushPenguin.get() : nullptr) {
        if (rig) {
          // Follows the penguin's hakken object if it is set, else the penguin itself.
          rig->startFollowView(p->hakken.get() ? p->hakken.get() : &p->gameObject(), false, 8, false);
          rig->setViewFollowEulerAnglesX(0);
          rig->setViewFollowEulerAnglesY(0);
        }
        if (engine::GameObject* end = s->pushPenguinEndPoint.get())
          p->setPartsKanseiPenguinAruku(end->transform().position(), end->transform().forward(), true);
      }
      partsKanseiEvent = 2;
      return;
    case 2:
      if (!reached(partsKanseiEventKeikaTime, 4.0f, dt)) return;
      sound->playSE("パーツ整備_水の音");
      cameraOverviewFromHome();
      for (const auto& w : waterFallBigParticles)
        playParticle(w);
      // State 3 counts from here, so a second event in the same scene gets its full set of bursts.
      bubbleParticlePlayCount = 0;
      partsKanseiEvent = 3;
      return;
    case 3:
      if (!reached(partsKanseiEventKeikaTime, 0.5f, dt)) return;
      playParticle(bubbleParticle);
      // This state repeats every 0.5 seconds. The 6th burst, 3 seconds in, starts the white-out;
      // the 8th, at 4 seconds, moves on; state 4 acts 0.5 seconds later, so the white has 1.5
      // seconds to cover the change of models.
      bubbleParticlePlayCount += 1;
      if (bubbleParticlePlayCount == 6)
        if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
      if (bubbleParticlePlayCount >= 8) partsKanseiEvent = 4;
      return;
    case 4:
      if (!reached(partsKanseiEventKeikaTime, 0.5f, dt)) return;
      sound->playSE("セレモニー_完成キラキラ");
      sound->playSE("セレモニー_拍手");
      for (const auto& w : waterFallBigParticles)
        hideParticle(w);
      hideParticle(bubbleParticle);
      playParticle(kanseiParticle);
      // Called before the copy is looked up, so the camera follows whatever makingTrainParts holds
      // afterwards.
      if (s) s->partsKanseiKanryou();
      if (TrainParts* copy = s ? s->makingTrainParts.get() : nullptr; copy && rig) {
        rig->startFollowView(&copy->gameObject(), false, getPartsKanseiDistance(partsKanseiPartsNo), false);
        rig->setViewFollowEulerAnglesX(10);
        rig->setViewFollowEulerAnglesY(0);
      }
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->close();
      partsKanseiEvent = 5;
      return;
    case 5:
      if (!reached(partsKanseiEventKeikaTime, 3.0f, dt)) return;
      if (PartsKanseiKanryouEnsyutsu* p = partsKanseiKanryouEnsyutsu.get()) p->open(partsKanseiPartsNo, 0);
      partsKanseiEvent = 6;
      return;
    case 6:
      if (!reached(partsKanseiEventKeikaTime, 1.0f, dt)) return;
      // The whole sequence takes about 15.5 seconds: 3 + 4 + 8 * 0.5 + 0.5 + 3 + 1.
      eventCleanUp();
      partsKanseiEvent = 0;
      return;
    default:
      return;
  }
}

void SyaryoukichiScene::partsKyoukaEventUpdate() {
  if (partsKyoukaEvent == 0) return;
  const float dt = world().time().deltaTime;
  SoundManager* sound = SoundManager::Instance();
  // Indexed by state; entry 0 is a filler because state 0 has already returned. The waits add up,
  // so state 3 acts 3 seconds after the start and the whole takes about 14.7 seconds.
  static constexpr float kDurations[] = {0, 0.1f, 2.0f, 0.9f, 4.0f, 3.2f, 0.5f, 3.0f, 1.0f};
  // Keeps the index inside the table of nine entries.
  if (partsKyoukaEvent < 1 || partsKyoukaEvent > 8) return;
  if (!reached(partsKyoukaEventKeikaTime, kDurations[partsKyoukaEvent], dt)) return;
  switch (partsKyoukaEvent) {
    case 1:
      sound->playSE("パーツ強化_パーツが降りてくるとき");
      break;
    case 2:
      sound->playSE("パーツ強化_パーツが着地");
      break;
    case 3:
      if (Syaryoukichi* s = syaryoukichi.get())
        if (PartsKyoukaEventObject* e = s->partsKyoukaEventObject.get()) cameraLookAt(e->cameraPoint.get(), 20, 10, 0);
      break;
    case 4:
      sound->playSE("工事中4");
      break;
    case 5:
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
      break;
    case 6:
      // Ends the sound begun in state 4, about 3.7 seconds earlier, before the completion sounds
      // play.
      sound->stopSE("工事中4");
      sound->playSE("セレモニー_完成キラキラ");
      sound->playSE("セレモニー_拍手");
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->close();
      break;
    case 7:
      // The second argument is 1 for a variant and 0 for maintenance.
      if (PartsKanseiKanryouEnsyutsu* p = partsKanseiKanryouEnsyutsu.get()) p->open(partsKyoukaPartsNo, 1);
      break;
    case 8:
      eventCleanUp();
      partsKyoukaEvent = 0;
      // Returns past the increment below, which would turn the 0 into 1 and start the sequence
      // again.
      return;
  }
  ++partsKyoukaEvent;
}

// Shared end of both sequences. The caller sets its state number to 0 afterwards, which lets the
// free look follow the fingers again.
void SyaryoukichiScene::eventCleanUp() {
  if (Syaryoukichi* s = syaryoukichi.get()) {
    s->_remove();
    s->syaryoukichiUpdate();
  }
  // The header's contents are refreshed before it opens again.
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->headerUpdate();
  cameraOverviewFromHome();
  cameraControl(true);
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->open();
  if (SyaryoukichiSceneFooter* f = syaryoukichiSceneFooter.get()) f->open();
  partsKanseiEventKeikaTime = partsKyoukaEventKeikaTime = 0;
}
