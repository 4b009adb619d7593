/*
 * Drives the board's camera rig with simulated fingers and the mouse wheel, and compares
 * velocities, pivot positions, angles and fields of view with values worked out by hand. Input is
 * placed first and takes effect when a frame is run, so nearly every step is a pointer call
 * followed by b.frame(). Most tests start from followAt(), which gives a still follow view at a
 * known field of view. Drags feed a velocity that is multiplied by 0.88 each frame, which is why
 * that factor appears in so many of the expected numbers.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/world/Cannon.h"
#include "engine/core/Log.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

// The middle of the 640 x 1120 screen, where a touch lands on the board and not on the controls.
constexpr glm::vec2 kBoardPoint{320, 560};

// Counts over the whole captured log, so a caller takes the count before and after and uses the
// difference.
int cogSounds() {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n += line.find("audio play") != std::string::npos && line.find("歯車の音_キリキリ") != std::string::npos;
  return n;
}

float childX(BoardFixture& b) {
  return b.rig().cameraViewChild->transform().localPosition().x;
}

// Camera control on and the follow view at a field of view, cut, with no velocity left.
void followAt(BoardFixture& b, float fieldOfView) {
  CameraViewer& r = b.rig();
  // Without this flag drags leave the board where it is, so it is set before the view starts.
  r.cameraControlFlg = true;
  r.startFollowView(r.cameraViewChild.get(), false, fieldOfView, engine::BlendStyle::Cut);
  r.cameraPositionControl = glm::vec3(0);
  r.cameraFieldOfViewControl = 0;
  b.frame();
}

}  // namespace

TEST(CameraViewer, OneFingerPansWithInertiaThatDecaysByAFixedFactorPerFrame) {
  BoardFixture b;
  followAt(b, 18);
  const float x0 = childX(b);
  b.down(0, kBoardPoint);
  // The press gets a frame of its own, so that the move after it counts as a drag from a known
  // point.
  b.frame();
  EXPECT_EQ(b.rig().gesture.nowState, CameraGesture::State::Swipe);
  b.move(0, kBoardPoint + glm::vec2(100, 0));
  b.frame();
  // 100 px to the right at 18 degrees: -0.9 added, then one frame's decay; previous minus current.
  EXPECT_NEAR(b.rig().cameraPositionControl.x, -0.9f * 0.88f, 1e-5f);
  // The pivot moves by the velocity after its decay: -0.792, not -0.9.
  EXPECT_NEAR(childX(b) - x0, -0.9f * 0.88f, 1e-4f);
  b.up(0, kBoardPoint + glm::vec2(100, 0));
  b.frame();
  EXPECT_EQ(b.rig().gesture.nowState, CameraGesture::State::Default);
  // The finger is up by now, so what is measured below is pure coasting. Every pass compares with
  // the velocity of the frame before, which checks the ratio itself.
  float v = b.rig().cameraPositionControl.x;
  for (int i = 0; i < 5; ++i) {
    b.frame();
    EXPECT_NEAR(b.rig().cameraPositionControl.x, v * 0.88f, 1e-5f) << "frame " << i;
    v = b.rig().cameraPositionControl.x;
  }
}

TEST(CameraViewer, PanBoundsSpringBackOnlyWithoutFingersAndTheHardBoundAlwaysHolds) {
  BoardFixture b;
  followAt(b, 18);
  CameraViewer& r = b.rig();
  engine::Transform& child = r.cameraViewChild->transform();
  child.setLocalPosition({700, 0, 0});
  b.frame();
  // Pulled back by (700 - 620) x 700 x -0.00015 and clamped to the hard bound in the same step.
  EXPECT_NEAR(r.cameraPositionControl.x, -8.4f, 1e-3f);
  EXPECT_FLOAT_EQ(child.localPosition().x, 640);
  // The pull found in one frame moves the pivot in the next, after a decay: 640 - 7.392 = 632.608.
  // The pull is then worked out anew from that position, about -1.196, and replaces the old
  // velocity instead of adding to it.
  b.frame();
  const float x = 640 - 8.4f * 0.88f;
  EXPECT_NEAR(child.localPosition().x, x, 1e-3f);
  EXPECT_NEAR(r.cameraPositionControl.x, (x - 620) * x * -0.00015f, 1e-4f);
  // The pull shrinks with the excess, so the pivot creeps up to the soft bound; 400 frames bring
  // it within half a unit.
  b.frame(400);
  EXPECT_NEAR(child.localPosition().x, 620, 0.5f);

  // A finger held still beyond the soft bound keeps the pivot there; the z bounds alike.
  child.setLocalPosition({630, 0, -450});
  // Any pull left from the first part would go on moving the pivot and spoil the check with the
  // resting finger.
  r.cameraPositionControl = glm::vec3(0);
  b.down(0, kBoardPoint);
  b.frame(30);
  EXPECT_FLOAT_EQ(child.localPosition().x, 630);
  EXPECT_FLOAT_EQ(child.localPosition().z, -450);
  // The finger is still down, and the hard bounds apply all the same. They are not symmetric: x
  // runs from -620 to 640.
  child.setLocalPosition({-700, 0, 900});
  b.frame();
  EXPECT_FLOAT_EQ(child.localPosition().x, -620);
  EXPECT_FLOAT_EQ(child.localPosition().z, 680);
  b.up(0, kBoardPoint);
}

TEST(CameraViewer, PinchZoomsByFieldOfViewWithSpringsAtTheSoftLimitsAndHardLimits) {
  BoardFixture b;
  followAt(b, 30);
  // The follow view runs on the first virtual camera, so its zoom is read there.
  engine::VirtualCamera& cam = *b.rig().virtualCameras[0];
  const glm::vec2 c = kBoardPoint;
  b.down(0, c - glm::vec2(50, 0));
  b.frame();
  b.down(1, c + glm::vec2(50, 0));
  b.frame();
  // Spreading the second finger by 40 px: zoom velocity 0.8, decayed once, subtracted (zoom in).
  b.move(1, c + glm::vec2(90, 0));
  b.frame();
  EXPECT_EQ(b.rig().gesture.nowState, CameraGesture::State::Pinch);
  // 30 - 0.704 = 29.296.
  EXPECT_NEAR(cam.fieldOfView(), 30 - 40 * 0.02f * 0.88f, 1e-4f);
  // Moving only the first finger does nothing.
  const float before = cam.fieldOfView();
  b.move(0, c - glm::vec2(200, 0));
  b.frame();
  // The pinch velocity is still running out, so the view goes on zooming by what is left of it.
  // The first finger's 150 px must add nothing to that.
  EXPECT_NEAR(cam.fieldOfView(), before - b.rig().cameraFieldOfViewControl, 1e-4f);
  b.up(0, c - glm::vec2(200, 0));
  b.up(1, c + glm::vec2(90, 0));
  b.frame(2);

  // Beyond the soft limit the field of view springs back by a tenth of the excess a frame.
  cam.setFieldOfView(52);
  b.rig().cameraFieldOfViewControl = 0;
  b.frame();
  // The soft limit is 50, so an excess of 2 gives back 0.2. In the next frame the excess is 1.8
  // and gives back 0.18.
  EXPECT_NEAR(cam.fieldOfView(), 51.8f, 1e-4f);
  b.frame();
  EXPECT_NEAR(cam.fieldOfView(), 51.8f - 0.18f, 1e-4f);
  // While two fingers are down nothing springs back: the hard limits hold the pinch.
  b.down(0, c - glm::vec2(200, 0));
  b.down(1, c + glm::vec2(200, 0));
  b.frame();
  // The gap closes from 400 to 100 px. At 0.02 degrees a pixel that is enough to widen the view
  // past 55, where it has to stop.
  for (int i = 1; i <= 10; ++i) {
    b.move(1, c + glm::vec2(200.0f - 30 * static_cast<float>(i), 0));
    b.frame();
  }
  EXPECT_FLOAT_EQ(cam.fieldOfView(), 55);
  // The second finger travels 3600 px, far beyond the edge of the screen, to be sure of reaching
  // the narrow limit of 1 degree.
  for (int i = 1; i <= 90; ++i) {
    b.move(1, c + glm::vec2(-100.0f + 40 * static_cast<float>(i), 0));
    b.frame();
  }
  EXPECT_FLOAT_EQ(cam.fieldOfView(), 1);
}

TEST(CameraViewer, FingersMovingTogetherNeitherZoomNorPanAndLiftingOneHandsTheDragToTheOther) {
  BoardFixture b;
  followAt(b, 20);
  engine::VirtualCamera& cam = *b.rig().virtualCameras[0];
  const glm::vec2 c = kBoardPoint;
  b.down(0, c - glm::vec2(60, 0));
  b.down(1, c + glm::vec2(60, 0));
  b.frame(2);
  b.move(0, c + glm::vec2(-60, 30));
  // The second finger also drifts 2 px sideways, taking the gap from 120 to 122 px. So small a
  // change must not count as a pinch.
  b.move(1, c + glm::vec2(62, 30));
  b.frame();
  EXPECT_EQ(b.rig().gesture.nowState, CameraGesture::State::Default);
  EXPECT_FLOAT_EQ(cam.fieldOfView(), 20);
  EXPECT_FLOAT_EQ(b.rig().cameraPositionControl.z, 0);
  // The first finger lifts: the second drags on from where it is, without a jump.
  b.up(0, c + glm::vec2(-60, 30));
  b.frame();
  EXPECT_EQ(b.rig().gesture.nowState, CameraGesture::State::Swipe);
  const float x0 = childX(b);
  // A whole frame with the remaining finger at rest shows that the handover used its current place
  // as the new start, not that of the lifted finger.
  b.frame();
  EXPECT_FLOAT_EQ(childX(b), x0) << "a still finger does not move the view";
  b.move(1, c + glm::vec2(62 + 50, 30));
  b.frame();
  // Panning scales with the field of view: at 20 degrees a pixel is worth 0.01, so 50 px give
  // -0.5, and -0.44 after the decay.
  EXPECT_NEAR(b.rig().cameraPositionControl.x, -50 * (20.0f / 50 * 0.025f) * 0.88f, 1e-5f);
  b.up(1, c + glm::vec2(112, 30));
}

TEST(CameraViewer, TouchesThatBeginOnTheHudNeverMoveTheCamera) {
  BoardFixture b;
  followAt(b, 20);
  const glm::vec2 dice{320, 1060};  // the footer's dice button
  const float x0 = childX(b);
  b.down(0, dice);
  b.frame();
  // The finger leaves the button and crosses the board, but where the touch began decides who owns
  // it until it lifts.
  b.move(0, {100, 600});
  b.frame();
  b.move(0, {20, 300});
  b.frame();
  EXPECT_FLOAT_EQ(childX(b), x0);
  EXPECT_FALSE(b.rig().getCameraControlEnable());
  b.up(0, {20, 300});
  b.frame();
  // Without the control flag the board does not move either.
  b.rig().cameraControlFlg = false;
  b.down(0, kBoardPoint);
  b.frame();
  b.move(0, kBoardPoint + glm::vec2(80, 0));
  b.frame();
  EXPECT_FLOAT_EQ(childX(b), x0);
  b.up(0, kBoardPoint);
}

TEST(CameraViewer, TheMouseWheelZoomsTheBoardView) {
  BoardFixture b;
  followAt(b, 20);
  engine::VirtualCamera& cam = *b.rig().virtualCameras[0];
  b.input().wheel(2);
  b.frame();
  // A notch of the wheel feeds the same decaying velocity as a pinch, so the first frame shows a
  // single decayed step and the zoom then coasts on.
  EXPECT_NEAR(cam.fieldOfView(), 20 - 2 * CameraViewer::WHEEL_ZOOM_STEP * 0.88f, 1e-4f);
  b.frame(120);
  EXPECT_LT(cam.fieldOfView(), 17);
  // A huge turn the other way overshoots the soft limit; with no finger down, the spring then
  // brings the view back to 50.
  b.input().wheel(-400);
  b.frame(300);
  EXPECT_NEAR(cam.fieldOfView(), 50, 0.01f) << "springs back within the soft limit";
}

// Both modes orbit with the second virtual camera and share the same pitch limits, so one body of
// steps serves for the two.
TEST(CameraViewer, LookAtAndTrainCustomiseStopTheOrbitAtFiftyDegreesEitherWay) {
  BoardFixture b;
  CameraViewer& r = b.rig();
  r.cameraControlFlg = true;
  for (bool train : {false, true}) {
    SCOPED_TRACE(train);
    if (train)
      r.startFollowTrainCustom(r.cameraViewChild.get(), engine::BlendStyle::Cut);
    else
      r.startFollowView(r.cameraViewChild.get(), true, 18, engine::BlendStyle::Cut);
    r.setViewLookEulerAnglesX(20);
    r.cameraRotationControl = glm::vec3(0);
    b.frame();
    // A long drag downwards on screen (y from the bottom falls): the pitch rises to its limit.
    b.down(0, {320, 300});
    b.frame();
    // 60 steps of 25 px make a drag of 1500 px, which goes on well after the limit has been met.
    for (int i = 1; i <= 60; ++i) {
      b.move(0, {320, 300.0f + 25 * static_cast<float>(i)});
      b.frame();
    }
    engine::Transform& cam = r.virtualCameras[1]->transform();
    EXPECT_FLOAT_EQ(cam.localEulerAngles().x, 50);
    // Meeting the limit also clears the rotation velocity, so none is stored up against the stop.
    EXPECT_FLOAT_EQ(r.cameraRotationControl.x, 0);
    // The same finger now goes back 3750 px, through level and on to the opposite limit.
    for (int i = 59; i >= -90; --i) {
      b.move(0, {320, 300.0f + 25 * static_cast<float>(i)});
      b.frame();
    }
    // Angles are read from 0 to 360, so 310 stands for 50 degrees the other way.
    EXPECT_NEAR(cam.localEulerAngles().x, 310, 1e-3f);
    b.up(0, {320, -1950});
    b.frame();
  }
}

TEST(CameraViewer, TheCannonAimsByHorizontalDragsWithinEightyDegreesAndSoundsItsCog) {
  BoardFixture b;
  CameraViewer& r = b.rig();
  r.cameraControlFlg = true;
  r.startFollowCannon(r.cameraViewChild.get(), engine::BlendStyle::Cut);
  b.frame();
  engine::Transform& cam = r.virtualCameras[1]->transform();
  const float yaw0 = cam.localEulerAngles().y;
  b.down(0, kBoardPoint);
  b.frame();
  for (int i = 1; i <= 10; ++i) {
    b.move(0, kBoardPoint + glm::vec2(0, 20.0f * static_cast<float>(i)));
    b.frame();
  }
  EXPECT_NEAR(cam.localEulerAngles().y, yaw0, 1e-3f) << "a vertical drag changes nothing";
  // The cannon view keeps a fixed pitch of 20, whatever the vertical drag.
  EXPECT_FLOAT_EQ(cam.localEulerAngles().x, 20);
  b.up(0, kBoardPoint + glm::vec2(0, 200));
  b.frame();
  // The lift sets the cog timer so that the next drag sounds at once, then every 1.12 s.
  EXPECT_FLOAT_EQ(r.hagurumaKirikiriTime, CameraViewer::HAGURUMA_KIRIKIRI_INTERVAL);
  const int before = cogSounds();
  b.down(0, {620, 560});
  b.frame();
  // 200 frames at 60 a second last 3.33 s. A fourth sound would be due at 3.36 s, just after the
  // drag ends, so the count depends on this length.
  for (int i = 1; i <= 200; ++i) {
    b.move(0, {620.0f - 12 * static_cast<float>(i), 560});
    b.frame();
  }
  EXPECT_NEAR(cam.localEulerAngles().y, 80, 0.01f) << "the aim stops 80 degrees round";
  EXPECT_EQ(cogSounds() - before, 3) << "200 frames of dragging: at once, after 1.12 s and 2.24 s";
  b.up(0, {-1780, 560});
  b.frame();
  // The cannon's model has to follow the camera's aim; at the 80 degree stop this part of it
  // stands at 275.
  EXPECT_FLOAT_EQ(r.gameScene->cannon->group085->transform().localEulerAngles().y, 275);
}

// The rows run one after another on the same board, so each start also has to take over from the
// camera that the row before left live.
TEST(CameraViewer, StartOperationsSetTheLiveCameraStateAndFraming) {
  BoardFixture b;
  CameraViewer& r = b.rig();
  engine::GameObject* t = r.cameraViewChild.get();
  struct Case {
    const char* name;
    std::function<void()> start;
    int state;
    float live, fieldOfView, distance, screenY;
  } cases[] = {
      {"follow", [&] { r.startFollowView(t, false, 25, engine::BlendStyle::Cut); }, 0, 1, 25, 300, 0.5f},
      {"look", [&] { r.startFollowView(t, true, 7, engine::BlendStyle::EaseInOut); }, 1, 2, 7, 300, 0.5f},
      {"cannon", [&] { r.startFollowCannon(t, engine::BlendStyle::Cut); }, 2, 2, 30, 40, 0.7f},
      {"dice", [&] { r.startFollowDice(t, engine::BlendStyle::Cut); }, 3, 3, 30, 60, 0.5f},
      {"item", [&] { r.startFollowItem(t, engine::BlendStyle::Cut); }, 4, 3, 5, 300, 0.5f},
      {"other1", [&] { r.startFollowOther1(t, 60, engine::BlendStyle::Cut); }, 5, 3, 60, 300, 0.5f},
      {"other2", [&] { r.startFollowOther2(t, 6, engine::BlendStyle::Cut); }, 6, 4, 6, 300, 0.5f},
      {"train", [&] { r.startFollowTrainCustom(t, engine::BlendStyle::Cut); }, 7, 2, 8, 300, 0.2f},
      {"skill2", [&] { r.startFollowSkill2(t, 50, engine::BlendStyle::EaseInOut); }, 8, 3, 50, 300, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    EXPECT_EQ(r.getCameraState(), c.state);
    EXPECT_FLOAT_EQ(r.getLiveCameraNo(), c.live);
    EXPECT_FLOAT_EQ(r.getCameraFieldOfView(), c.fieldOfView);
    // Live camera numbers begin at 1 while the array begins at 0.
    const engine::VirtualCamera& v = *r.virtualCameras[static_cast<std::size_t>(c.live) - 1];
    EXPECT_FLOAT_EQ(v.cameraDistance(), c.distance);
    EXPECT_FLOAT_EQ(v.body().zones.screenY, c.screenY);
    EXPECT_FLOAT_EQ(v.aim().zones.screenY, c.screenY);
    EXPECT_EQ(r.getFollowTarget(), c.state == 8 ? t : t);
    // The two rows started with EaseInOut must show it here, and the row after each must be back
    // to Cut, so no blend style is carried over.
    EXPECT_EQ(r.brain->defaultBlend().style,
              c.state == 1 || c.state == 8 ? engine::BlendStyle::EaseInOut : engine::BlendStyle::Cut);
    b.frame();
  }
  // The item close-up remembers the field of view shown before it.
  r.startFollowView(t, false, 33, engine::BlendStyle::Cut);
  // The item view sets its own field of view of 5, so the remembered 33 must have been stored
  // before that change.
  r.startFollowItem(t, engine::BlendStyle::Cut);
  EXPECT_FLOAT_EQ(r.getCameraFieldOfViewKioku(), 33);
  // Equal priorities: the lower number is live.
  for (auto& v : r.virtualCameras)
    v->setPriority(1);
  EXPECT_FLOAT_EQ(r.getLiveCameraNo(), 1);
}

TEST(CameraViewer, TurningTheViewKeepsTheViewedPointAndEndsTheGoldWhaleOnAPan) {
  BoardFixture b;
  followAt(b, 20);
  CameraViewer& r = b.rig();
  const glm::vec3 viewed = r.cameraViewChild->transform().position();
  // World positions are compared, because turning the view may change the pivot's local
  // coordinates while the point looked at stays put.
  r.setViewFollowEulerAnglesY(90);
  EXPECT_NEAR(glm::distance(r.cameraViewChild->transform().position(), viewed), 0, 1e-3f);
  r.setViewFollowEulerAnglesY(0);
  b.frame();
  // The event is set by hand, without playing the skill, so the drag below is what has to bring it
  // back to 0.
  b.scene->skill2Event = 2;
  b.down(0, kBoardPoint);
  b.frame();
  b.move(0, kBoardPoint + glm::vec2(30, 0));
  b.frame();
  EXPECT_EQ(b.scene->skill2Event, 0);
  b.up(0, kBoardPoint);
}
