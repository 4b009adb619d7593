#include <gtest/gtest.h>

#include "board/events/WhiteOutEnsyutsu.h"
#include "board/world/Penguin.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "depot/PartsKyoukaEventObject.h"
#include "depot/PartsPop.h"
#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiSceneCameraViewer.h"
#include "depot/SyaryoukichiSceneHeader.h"
#include "depot/TrainParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/depot/DepotFixture.h"

namespace {

// Runs frames while `state` holds `from` and checks that it lasted its duration (each state starts
// at 0 in the frame after the previous one acted, so its length is rounded up to a frame).
void expectState(DepotFixture& d, const int32_t& state, int32_t from, double seconds, int32_t to) {
  int frames = 0;
  while (state == from && frames < 2000) {
    d.frame();
    ++frames;
  }
  const int want = static_cast<int>(seconds * 60 + 0.5);
  EXPECT_GE(frames, want) << "state " << from << " ended early";
  EXPECT_LE(frames, want + 1) << "state " << from << " ended late";
  EXPECT_EQ(state, to);
}

// The maintenance event, moment by moment: the run at 3 s, the water at 7 s, the bursts, the
// white-out from the sixth burst, the maintained copy and the clappers at 11.5 s, the presentation
// at 14.5 s and the clean-up at 15.5 s; part taps and the work sound wait while it runs.
TEST(DepotEvents, TheMaintenanceEventStagesItsMomentsOnTime) {
  DepotFixture d([](StatusManager& st) {
    DepotFixture::allLevels(0);
    DepotFixture::level(2) = 1;
    st.nejiBinNeji = 500;
  });
  SyaryoukichiScene& s = *d.scene;
  Syaryoukichi& w = *s.syaryoukichi;
  s.partsKanseiCommit(7);
  EXPECT_FALSE(s.syaryoukichiSceneHeader->buttonEnable) << "the bars close";
  ASSERT_NE(w.pushPenguin.get(), nullptr);
  EXPECT_EQ(w.partsKanseiPenguins.size(), 2u);
  ASSERT_NE(w.makingTrainParts.get(), nullptr);
  EXPECT_EQ(w.makingTrainParts->gameObject().name(), "untenshitsu0") << "the unmaintained copy";
  const float soundTime = s.haikeiSETime;
  // Busy: a tap on a maintained look opens nothing.
  w.trainParts[2][1]->onButtonFlg |= 1;
  expectState(d, s.partsKanseiEvent, 1, 3.0, 2);
  EXPECT_FALSE(s.partsPop->isShown());
  EXPECT_EQ(w.pushPenguin->partsKanseiPenguinFlg, 2) << "sent to push the switch";
  expectState(d, s.partsKanseiEvent, 2, 4.0, 3);
  EXPECT_TRUE(s.waterFallBigParticles[0]->gameObject().activeSelf());
  int frames = 0;
  while (s.bubbleParticlePlayCount < 6 && frames < 500) {
    EXPECT_FALSE(s.whiteOutEnsyutsu->isShown()) << "before the sixth burst";
    d.frame();
    ++frames;
  }
  EXPECT_LE(frames, 6 * 31);
  EXPECT_TRUE(s.whiteOutEnsyutsu->isShown()) << "the white-out opens with the sixth burst";
  while (s.partsKanseiEvent == 3 && frames < 1000) {
    d.frame();
    ++frames;
  }
  EXPECT_EQ(s.bubbleParticlePlayCount, 8);
  expectState(d, s.partsKanseiEvent, 4, 0.5, 5);
  EXPECT_EQ(w.partsKanseiKanryouPenguins.size(), 3u);
  ASSERT_NE(w.makingTrainParts.get(), nullptr);
  EXPECT_EQ(w.makingTrainParts->gameObject().name(), "untenshitsu1") << "the maintained copy";
  EXPECT_EQ(s.syaryoukichiSceneCameraViewer->vcam(1).cameraDistance(), 25) << "part 7 is followed from 25";
  EXPECT_FALSE(s.waterFallBigParticles[0]->gameObject().activeSelf());
  expectState(d, s.partsKanseiEvent, 5, 3.0, 6);
  EXPECT_TRUE(s.partsKanseiKanryouEnsyutsu->isShown());
  EXPECT_EQ(s.partsKanseiKanryouEnsyutsu->kanseiKyoukaFlg, 0);
  EXPECT_FLOAT_EQ(s.haikeiSETime, soundTime) << "the work sound's timer waits while busy";
  expectState(d, s.partsKanseiEvent, 6, 1.0, 0);
  EXPECT_EQ(w.pushPenguin.get(), nullptr) << "the staged penguins are gone";
  EXPECT_TRUE(w.partsKanseiKanryouPenguins.empty());
  EXPECT_EQ(w.makingTrainParts.get(), nullptr);
  EXPECT_TRUE(s.syaryoukichiSceneHeader->buttonEnable) << "the bars open again";
  EXPECT_TRUE(s.syaryoukichiSceneCameraViewer->cameraControlFlg);
  EXPECT_TRUE(w.trainParts[7][1]->gameObject().activeSelf());
  EXPECT_TRUE(s.partsKanseiKanryouEnsyutsu->isShown()) << "the presentation stays until its OK";
}

// The variant event: its sounds at 0.1 and 2.1 s, the camera at 3 s, the white-out at 10.2 s, the
// presentation at 13.7 s and the clean-up at 14.7 s; the old and the new look on the stage.
TEST(DepotEvents, TheVariantEventStagesItsMomentsOnTime) {
  DepotFixture d([](StatusManager& st) {
    DepotFixture::allLevels(1);
    DepotFixture::level(12) = 1;
    st.neji = 700;
  });
  SyaryoukichiScene& s = *d.scene;
  s.partsKyoukaCommit(12);
  PartsKyoukaEventObject& e = *s.syaryoukichi->partsKyoukaEventObject;
  EXPECT_TRUE(e.gameObject().activeSelf());
  ASSERT_NE(e.currentParts.get(), nullptr);
  ASSERT_NE(e.currentKyoukagoParts.get(), nullptr);
  EXPECT_EQ(e.currentParts->transform().localPosition(), glm::vec3(-0.2f, 0, 0.2f)) << "part 12, look 1";
  EXPECT_EQ(e.currentKyoukagoParts->transform().localPosition(), glm::vec3(-0.2f, 1.25f, 0)) << "part 12, look 2";
  const int mark = DepotFixture::logMark();
  expectState(d, s.partsKyoukaEvent, 1, 0.1, 2);
  expectState(d, s.partsKyoukaEvent, 2, 2.0, 3);
  expectState(d, s.partsKyoukaEvent, 3, 0.9, 4);
  EXPECT_EQ(s.syaryoukichiSceneCameraViewer->cameraState, 1) << "looking at the stage";
  expectState(d, s.partsKyoukaEvent, 4, 4.0, 5);
  expectState(d, s.partsKyoukaEvent, 5, 3.2, 6);
  EXPECT_TRUE(s.whiteOutEnsyutsu->isShown());
  expectState(d, s.partsKyoukaEvent, 6, 0.5, 7);
  expectState(d, s.partsKyoukaEvent, 7, 3.0, 8);
  EXPECT_TRUE(s.partsKanseiKanryouEnsyutsu->isShown());
  EXPECT_EQ(s.partsKanseiKanryouEnsyutsu->kanseiKyoukaFlg, 1);
  expectState(d, s.partsKyoukaEvent, 8, 1.0, 0);
  EXPECT_FALSE(e.gameObject().activeSelf()) << "the stage is hidden";
  for (const char* se : {"パーツ強化_パーツが降りてくるとき", "パーツ強化_パーツが着地", "セレモニー_完成キラキラ"})
    EXPECT_TRUE(DepotFixture::logged(se, mark)) << se;
}

// The free look rests within its soft limits and never passes its hard ones; during an event its
// angles are held.
TEST(DepotCameraRig, TheFreeLookSpringsBackInsideItsLimitsAndHoldsStillInEvents) {
  DepotFixture d([](StatusManager& st) { DepotFixture::allLevels(1); });
  SyaryoukichiSceneCameraViewer& rig = *d.scene->syaryoukichiSceneCameraViewer;
  engine::Transform& cam = rig.vcam(1).transform();
  ASSERT_EQ(rig.cameraState, 0);
  cam.setLocalEulerAngles({0, 70, 0});
  d.seconds(3);
  EXPECT_NEAR(cam.localEulerAngles().y, 60, 1) << "drifts back to 60";
  cam.setLocalEulerAngles({0, 85, 0});
  d.frame();
  EXPECT_LE(cam.localEulerAngles().y, 80.01f) << "never past 80";
  cam.setLocalEulerAngles({35, 0, 0});
  d.frame();
  EXPECT_LE(cam.localEulerAngles().x, 30.01f);
  cam.setLocalEulerAngles({0, 290, 0});
  d.seconds(3);
  EXPECT_NEAR(cam.localEulerAngles().y, 300, 1);
  d.scene->partsKanseiEvent = 1;
  rig.viewFollowEulerAnglesX = 10;
  rig.viewFollowEulerAnglesY = 0;
  rig.cameraRotationControl = {0, 5, 0};
  d.frame(3);
  EXPECT_NEAR(cam.localEulerAngles().x, 10, 1e-3);
  EXPECT_NEAR(std::fmod(cam.localEulerAngles().y + 360, 360), 0, 1e-3);
  d.scene->partsKanseiEvent = 0;
}

}  // namespace
