/*
 * Runs a camera brain over several virtual cameras and checks which one is live and what the real
 * camera shows on each frame. Priorities and the default blend are changed between frames, and the
 * next frame picks the live camera and cuts or starts a blend. Expected blend positions come from
 * smooth, so a test can count frames and compute the exact view. The rig steps 60 frames to the
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "VcamRig.h"

using namespace engine;
using testing_vcam::VcamRig;

namespace {

float smooth(float t) {
  // Runs from 0 to 1 with no slope at either end and gives exactly 0.5 at the middle, which the
  // half-way checks below rely on.
  return t * t * (3 - 2 * t);
}

}  // namespace

TEST(CameraBrain, TheHighestPriorityIsLiveAndTiesGoToTheLowerNumber) {
  struct Case {
    int priorities[4];
    int live;
  } cases[] = {
      {{1, 1, 1, 1}, 1}, {{1, 11, 1, 1}, 2}, {{11, 1, 1, 1}, 1},    {{1, 1, 11, 11}, 3},
      {{5, 7, 7, 2}, 2}, {{1, 1, 1, 11}, 4}, {{-3, -3, -5, -4}, 1},
  };
  for (const Case& c : cases) {
    VcamRig rig;
    VirtualCamera* cams[4];
    for (int i = 0; i < 4; ++i)
      cams[i] = rig.vcam(c.priorities[i], {static_cast<float>(i), 0, 0});
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(cams[i]->number(), i + 1);
    rig.frame();
    ASSERT_NE(rig.brain->liveCamera(), nullptr);
    EXPECT_EQ(rig.brain->liveCamera()->number(), c.live);
    EXPECT_EQ(rig.world.module<VcamSystem>().liveCamera(), rig.brain->liveCamera());
    // Each camera stands at x equal to its index, one less than its number, so the position alone
    // tells which one is shown.
    EXPECT_FLOAT_EQ(rig.camera->transform().position().x,
                    static_cast<float>(c.live - 1));  // the first is a cut
  }
}

TEST(CameraBrain, InactiveCamerasNeverGoLiveAndWithoutAnyTheCameraStays) {
  VcamRig rig;
  VirtualCamera* a = rig.vcam(11, {1, 0, 0});
  VirtualCamera* b = rig.vcam(1, {2, 0, 0});
  rig.brain->setDefaultBlend({BlendStyle::Cut, 0});
  rig.frame();
  EXPECT_EQ(rig.brain->liveCamera(), a);
  a->setEnabled(false);
  rig.frame();
  EXPECT_EQ(rig.brain->liveCamera(), b);
  // The earlier camera was switched off through its component, this one through its object; either
  // must take it out of the choice.
  b->gameObject().setActive(false);
  rig.frame();
  EXPECT_EQ(rig.brain->liveCamera(), nullptr);
  EXPECT_FLOAT_EQ(rig.camera->transform().position().x, 2);
}

TEST(CameraBrain, CutsAtOnceInTheCutStyle) {
  VcamRig rig;
  VirtualCamera* a = rig.vcam(11, {0, 0, 0}, {0, 0, 0}, 18);
  VirtualCamera* b = rig.vcam(1, {40, 5, 0}, {20, 90, 0}, 30);
  rig.frame();
  // The two seconds given here must have no effect, since the style is a cut.
  rig.brain->setDefaultBlend({BlendStyle::Cut, 2});
  a->setPriority(1);
  b->setPriority(11);
  rig.frame();
  EXPECT_FALSE(rig.brain->isBlending());
  EXPECT_EQ(rig.camera->transform().position(), glm::vec3(40, 5, 0));
  EXPECT_FLOAT_EQ(rig.camera->fieldOfView(), 30);
  // A dot product of 1 between unit quaternions means the same rotation.
  EXPECT_NEAR(glm::dot(rig.camera->transform().rotation(), b->transform().rotation()), 1, 1e-6f);
}

TEST(CameraBrain, BlendsEaseInOutFrameByFrame) {
  VcamRig rig;
  VirtualCamera* a = rig.vcam(11, {0, 0, 0}, {0, 0, 0}, 20);
  VirtualCamera* b = rig.vcam(1, {10, 0, 0}, {0, 90, 0}, 60);
  rig.brain->setDefaultBlend({BlendStyle::EaseInOut, 1});
  rig.frame();
  a->setPriority(1);
  b->setPriority(11);
  // The switch frame is the blend's first; 60 frames take the whole second.
  for (int k = 1; k <= 61; ++k) {
    rig.frame();
    // Frame 61 is one past the end, so the fraction is capped at 1 and the view must rest on b.
    const float w = smooth(std::min(1.0f, k / 60.0f));
    EXPECT_NEAR(rig.camera->transform().position().x, 10 * w, 2e-3f) << "frame " << k;
    EXPECT_NEAR(rig.camera->fieldOfView(), 20 + 40 * w, 1e-2f) << "frame " << k;
    EXPECT_NEAR(rig.camera->transform().eulerAngles().y, 90 * w, 0.05f) << "frame " << k;
    // The last frames are left out because summed frame times may round to either side of one
    // second.
    if (k < 59) {
      EXPECT_TRUE(rig.brain->isBlending()) << "frame " << k;
    }
  }
  EXPECT_FALSE(rig.brain->isBlending());
  EXPECT_EQ(rig.camera->transform().position(), glm::vec3(10, 0, 0));
}

TEST(CameraBrain, TakesTheDefaultBlendAsItIsWhenASwitchHappens) {
  VcamRig rig;
  VirtualCamera* a = rig.vcam(11, {0, 0, 0});
  VirtualCamera* b = rig.vcam(1, {10, 0, 0});
  rig.brain->setDefaultBlend({BlendStyle::EaseInOut, 0.5f});
  rig.frame();
  b->setPriority(20);
  rig.frame();
  rig.brain->setDefaultBlend({BlendStyle::Cut, 0});  // too late for the running blend
  // With the switch frame this makes 15 of the blend's 30 frames, exactly half way.
  rig.frame(14);
  EXPECT_TRUE(rig.brain->isBlending());
  EXPECT_NEAR(rig.camera->transform().position().x, 10 * smooth(0.5f), 2e-3f);
  rig.frame(16);
  EXPECT_FALSE(rig.brain->isBlending());
  a->setPriority(30);
  rig.frame();
  // The cut set during the earlier blend applies to this switch, so one frame is enough.
  EXPECT_EQ(rig.camera->transform().position(), glm::vec3(0, 0, 0));
  rig.brain->setDefaultBlend({BlendStyle::EaseInOut, 2});
  b->setPriority(40);
  // The switch frame is among these 60, so one of the two seconds has passed.
  rig.frame(60);
  EXPECT_NEAR(rig.camera->transform().position().x, 10 * smooth(0.5f), 2e-3f);
}

TEST(CameraBrain, AnInterruptedBlendGoesOnFromTheViewShown) {
  VcamRig rig;
  VirtualCamera* a = rig.vcam(11, {0, 0, 0});
  VirtualCamera* b = rig.vcam(1, {10, 0, 0});
  VirtualCamera* c = rig.vcam(1, {0, 10, 0});
  rig.brain->setDefaultBlend({BlendStyle::EaseInOut, 1});
  rig.frame();
  b->setPriority(20);
  rig.frame(30);
  const glm::vec3 shown = rig.camera->transform().position();
  EXPECT_NEAR(shown.x, 5, 2e-3f);
  c->setPriority(30);
  rig.frame();
  const glm::vec3 next = rig.camera->transform().position();
  // A step of the new blend moves under 0.01. Starting from b would jump about 5, and letting the
  // old blend run on beneath would add about 0.25, so the bound excludes both.
  EXPECT_LT(glm::length(next - shown), 0.05f);  // no jump
  EXPECT_GT(next.y, 0);
  // With the switch frame this completes the 60 frames of a full new blend, so the interruption
  // does not shorten it.
  rig.frame(59);
  EXPECT_NEAR(glm::length(rig.camera->transform().position() - glm::vec3(0, 10, 0)), 0, 1e-3f);
  (void)a;
}
