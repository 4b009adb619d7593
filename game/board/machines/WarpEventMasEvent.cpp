/*
 * Plays the warp square's event: after the popup is confirmed, `warpEventMasEvent` runs from 1 to
 * 5 and back to 0 in warpEventMasEventUpdate, called once a frame. Tweens move and scale the cars,
 * while the states watch the elapsed time and the front car's height to decide when to go on.
 * Scaling and moving have separate sequence handles, so the stretch can overlap the leap. The
 * agents are detached for the whole flight and attached again on landing.
 */
#include "board/scene/GameScene.h"

#include "board/camera/CameraViewer.h"
#include "board/events/WarpEventMasPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/machines/TrainWarpEvent.h"
#include "board/scene/BoardViews.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void GameScene::warpEventMasPopUpdate() {
  if (!(BoardViews::takeBits(warpEventMasPop) & 1)) return;
  confirm();
  warpEventMasPop->close();
  warpEventMasEventStart();
}

void GameScene::warpEventMasEventStart() {
  // Numbers without a landing are refused before anything changes, because state 4 dereferences
  // the same lookup.
  if (!TrainWarpLanding::warpMas(warpEventMasNo)) {
    engine::Log::error("ワープマスの番号がありません: ", warpEventMasNo);
    return;
  }
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  cameraViewChildToTrain1();
  if (CameraViewer* rig = cameraViewer.get()) rig->startFollowViewInit();
  warpEventMasEvent = 1;
  warpEventMasEventKeikaTime = 0;
}

// Both cars together in one new sequence held by `handle`, each step built by `step` for a car.
void GameScene::trainCarsSequence(engine::SequenceHandle& handle,
                                  const std::function<engine::TweenHandle(engine::Transform&)>& step) {
  Train1* front = train1.get();
  if (!front) return;
  // The old sequence is killed first, so that two of them do not write to the same cars.
  if (handle) handle->kill();
  handle = engine::tweens::sequence(world(), this);
  // append starts the front car's step and join runs the rear car's beside it. Without a front car
  // the handle is left as it was.
  handle->append(step(front->transform()));
  if (Train2* rear = train2.get()) handle->join(step(rear->transform()));
}

// One frame of the warp square (`warpEventMasEvent`): a squash and a leap out of sight, the
// white-out, the landing square and a bouncing landing.
void GameScene::warpEventMasEventUpdate() {
  if (warpEventMasEvent <= 0) return;
  warpEventMasEventKeikaTime += world().time().deltaTime;
  const auto next = [this](int32_t state) {
    warpEventMasEvent = state;
    warpEventMasEventKeikaTime = 0;
  };
  switch (warpEventMasEvent) {
    case 1:
      if (warpEventMasEventKeikaTime < 1) break;
      // The agents must let go of the cars before the leap tween starts to move them.
      trainCarsAgentFollow(false);
      trainCarsSequence(warpEventMasScaleSequence,
                        [](engine::Transform& t) { return engine::tweens::scaleY(t, 0.8f, 0.3f); });
      if (warpEventMasScaleSequence) {
        // Appended after the squash, so the cars shrink to 0.8 until 0.3 s and then stretch to 1.2
        // until 0.6 s, both together.
        warpEventMasScaleSequence->append(engine::tweens::scaleY(train1->transform(), 1.2f, 0.3f));
        if (Train2* rear = train2.get())
          warpEventMasScaleSequence->join(engine::tweens::scaleY(rear->transform(), 1.2f, 0.3f));
      }
      next(2);
      break;
    case 2:
      // The leap begins as the squash ends, so the stretch plays while the cars are already
      // rising.
      if (warpEventMasEventKeikaTime < 0.3f) break;
      trainCarsSequence(warpEventMasSequence,
                        [](engine::Transform& t) { return engine::tweens::moveLocalY(t, 50, 1); });
      next(3);
      break;
    case 3:
      // The white-out opens at height 10, while the tween carries the cars on towards 50.
      if (train1LocalY() < 10) break;
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
      next(4);
      break;
    case 4: {
      if (warpEventMasEventKeikaTime < 1) break;
      const TrainWarpLanding l = *TrainWarpLanding::warpMas(warpEventMasNo);
      // The table's heading is 0 for warp squares, so the train's current heading is passed
      // instead.
      trainWarp(l.x, l.y, static_cast<int32_t>(statusManager->trainHoukou));
      // Has to follow trainWarp, whose new square it reads; 50 matches the top of the leap, from
      // where the drop starts.
      trainCarsToWarpedSquare(50);
      // The stretch of the leap is undone under the white: the cars land at their own height.
      if (warpEventMasScaleSequence) warpEventMasScaleSequence->kill();
      // Just y is set back to 1. The scale sequence was killed first, as it could otherwise write
      // its own value over this.
      for (engine::Transform* t : {train1 ? &train1->transform() : nullptr, train2 ? &train2->transform() : nullptr})
        if (t) t->setLocalScale({t->localScale().x, 1, t->localScale().z});
      cameraViewBackToTrain1();
      // Uses the leap's handle again, so whatever is left of the leap is killed before the drop
      // begins.
      trainCarsSequence(warpEventMasSequence, [](engine::Transform& t) {
        auto drop = engine::tweens::moveLocalY(t, 0, 1.5f);
        drop->setEase(engine::Ease::OutBounce);
        return drop;
      });
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->close();
      next(5);
      break;
    }
    case 5:
      if (train1LocalY() > 0.1f) break;
      if (Train1* t = train1.get()) t->stopParticlePlay();
      trainCarsAgentFollow(true);
      if (Header* h = header.get()) h->open();
      if (Footer* f = footer.get()) f->open();
      eventBarsEnable(true);
      next(0);
      break;
    default:
      break;
  }
}
