#pragma once

#include "engine/ads/Mediation.h"
#include "engine/core/World.h"
#include "services/VideoRewards.h"
#include "services/VideoRewawrdID.h"

/// Hands the video service its key list as if the host had answered, and runs the frames that
/// initialise it. Videos then last `videoSeconds` and the stock is on.
inline engine::Mediation& awakenVideoService(engine::World& world, double videoSeconds = 1) {
  VideoRewawrdID* ids = VideoRewawrdID::Instance();
  ids->dict["kestrim_and"] = "test-key";
  ids->successFlg = 1;
  VideoRewards::Instance();
  engine::Mediation& m = world.module<engine::Mediation>();
  m.videoSeconds = videoSeconds;
  for (int i = 0; i < 3; ++i)
    world.frame(1.0f / 60);
  return m;
}
