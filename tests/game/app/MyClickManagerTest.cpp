/*
 * Sends simulated pointer input to the click manager and the touch reader and compares the events
 * that come out, in order. The scene helper puts listeners on two nested images; its down, move
 * and up calls set the pointer and run one frame, and the listeners append to one shared list. A
 * table of gestures runs with a new harness per case. The remaining tests cover replaced and
 * removed listeners, button tints, stage coordinates and tags, and the touch reader's states and
 * deltas.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MyClick.h"
#include "app/MyClickManager.h"
#include "app/TouchInput.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/GameHarness.h"

using engine::GameObject;

namespace {

// Stage layout (centre origin, y up): "back" 400 x 400 at the centre, "front" 100 x 100 on top of
// it, and empty water at (0, 400).
constexpr glm::vec2 kFront{0, 0};
// 150 is inside the back control, which reaches 200 from the centre, and outside the front one,
// which reaches 50.
constexpr glm::vec2 kBackOnly{150, 0};
constexpr glm::vec2 kEmpty{0, 400};

/// A canvas with two overlapping controls whose every event is written to `events` as "name:TYPE".
class ClickScene {
 public:
  explicit ClickScene(GameHarness& h) : h_(h) {
    GameObject* canvas = engine::ui::canvas(h.world(), "UILayer", 0);
    back = &engine::ui::image(canvas, "back", engine::Color(), {0, 0}, {400, 400})->gameObject();
    front = &engine::ui::image(back, "front", engine::Color(), {0, 0}, {100, 100})->gameObject();
    cm = MyClickManager::Instance();
    listenAll(back);
    listenAll(front);
    // A frame passes before the first input, so a recorded sequence starts from a scene that has
    // already run once.
    h.frames(1);
  }

  void listenAll(GameObject* obj) {
    static const std::pair<MouseEventType, const char*> kinds[] = {
        {MouseEventType::MOUSE_DOWN, "DOWN"}, {MouseEventType::MOUSE_UP, "UP"},
        {MouseEventType::MOUSE_MOVE, "MOVE"}, {MouseEventType::MOUSE_OVER, "OVER"},
        {MouseEventType::MOUSE_OUT, "OUT"},   {MouseEventType::CLICK, "CLICK"}};
    for (const auto& [type, label] : kinds)
      listen(type, obj, label);
  }
  // The callback keeps this scene and the bare object pointer, so both must exist whenever input
  // is sent. The last event is overwritten whatever its type, so read it right after the gesture
  // of interest.
  void listen(MouseEventType type, GameObject* obj, const std::string& label) {
    cm->addEventListener(type, obj, [this, obj, label](const MouseEvent& e) {
      events.push_back(obj->name() + ":" + label);
      lastEvent = e;
    });
  }

  // Input takes pixels with y from the top.
  glm::vec2 pixel(glm::vec2 stage) const {
    return h_.world().module<engine::UiSystem>().pixelFromStage(stage);
  }
  void down(glm::vec2 p) {
    step([&](engine::Input& in) { in.pointerDown(0, pixel(p)); });
  }
  void move(glm::vec2 p) {
    step([&](engine::Input& in) { in.pointerMove(0, pixel(p)); });
  }
  void up(glm::vec2 p) {
    step([&](engine::Input& in) { in.pointerUp(0, pixel(p)); });
  }
  // Runs frames without new input. While a control is pressed, each such frame still produces an
  // event, so the count shows up in the expected lists.
  void hold(int frames) { h_.frames(frames); }

  GameObject* back = nullptr;
  GameObject* front = nullptr;
  MyClickManager* cm = nullptr;
  std::vector<std::string> events;
  MouseEvent lastEvent;

 private:
  // The input is set first because the frame is what turns it into events. Two changes made before
  // one frame would not be seen as two steps.
  void step(const std::function<void(engine::Input&)>& f) {
    f(h_.world().module<engine::Input>());
    h_.frames(1);
  }
  GameHarness& h_;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(MyClickManager, GesturesGiveTheirEventSequences) {
  // The expected list is the complete sequence: an extra event fails the case just as a lacking
  // one does.
  struct Case {
    const char* name;
    std::function<void(ClickScene&)> setUp;
    std::function<void(ClickScene&)> gesture;
    Strings expected;
  };
  const auto none = [](ClickScene&) {};
  // Four frames in all: the press gives DOWN, the two held frames a MOVE each, and the release
  // CLICK followed by UP.
  const auto tapFront = [](ClickScene& s) {
    s.down(kFront);
    s.hold(2);
    s.up(kFront);
  };
  const Case cases[] = {
      {"press, hold still, release: moves every frame, then click and up",
       none,
       tapFront,
       {"front:DOWN", "front:MOVE", "front:MOVE", "front:CLICK", "front:UP"}},
      {"the front control consumes: the one behind gets nothing",
       none,
       [](ClickScene& s) {
         // The release comes in the frame right after the press, so there is no held frame and no
         // MOVE.
         s.down(kFront);
         s.up(kFront);
       },
       {"front:DOWN", "front:CLICK", "front:UP"}},
      {"a bubbling front control passes every event on, front first",
       [](ClickScene& s) { s.cm->setIsBubbleEvent(s.front, true); },
       [](ClickScene& s) {
         // At the release the order goes control by control, not type by type: front gets both
         // CLICK and UP before back gets its CLICK.
         s.down(kFront);
         s.hold(1);
         s.up(kFront);
       },
       {"front:DOWN", "back:DOWN", "front:MOVE", "back:MOVE", "front:CLICK", "front:UP", "back:CLICK",
        "back:UP"}},
      {"press, drag off, release away: out on every frame away and at release",
       none,
       [](ClickScene& s) {
         // The three OUTs belong to the move, the held frame and the release. Ending outside gives
         // neither CLICK nor UP.
         s.down(kFront);
         s.move(kEmpty);
         s.hold(1);
         s.up(kEmpty);
       },
       {"front:DOWN", "front:OUT", "front:OUT", "front:OUT"}},
      {"drag off and back: moves again and the release still clicks",
       none,
       [](ClickScene& s) {
         // Front consumed the press, so back was never pressed and gets OVER, not MOVE, when the
         // finger crosses it.
         s.down(kFront);
         s.move(kBackOnly);
         s.move(kFront);
         s.up(kFront);
       },
       {"front:DOWN", "back:OVER", "front:OUT", "front:MOVE", "front:CLICK", "front:UP"}},
      {"a finger that went down elsewhere only passes over",
       none,
       [](ClickScene& s) {
         // Front had no DOWN, so arriving on it gives OVER and letting go there gives no CLICK.
         s.down(kEmpty);
         s.move(kFront);
         s.up(kFront);
       },
       {"front:OVER"}},
      {"an unregistered graphic on top blocks what lies behind",
       [](ClickScene& s) {
         // The 60 x 60 label has no listener but covers the centre, where the tap lands. Neither
         // control hears of the tap.
         engine::ui::image(s.front, "label", engine::Color(), {0, 0}, {60, 60});
       },
       tapFront,
       {}},
      {"a graphic that is no hit target lets the touch through",
       [](ClickScene& s) {
         engine::ui::image(s.front, "label", engine::Color(), {0, 0}, {60, 60})->setRaycastTarget(false);
       },
       tapFront,
       {"front:DOWN", "front:MOVE", "front:MOVE", "front:CLICK", "front:UP"}},
      {"a disabled control gets nothing and still blocks",
       [](ClickScene& s) {
         // Bubbling is switched off explicitly, so the empty result also shows that back does not
         // receive the tap in place of the disabled control.
         s.cm->SetMouseEnable(s.front, false);
         s.cm->setIsBubbleEvent(s.front, false);
       },
       tapFront,
       {}},
      {"a control pressed while disabled clicks when enabled before the release",
       [](ClickScene& s) { s.cm->SetMouseEnable(s.front, false); },
       [](ClickScene& s) {
         // The DOWN is not delivered, yet the press is remembered: once enabled, the control gets
         // CLICK and UP at the release.
         s.down(kFront);
         s.cm->SetMouseEnable(s.front, true);
         s.up(kFront);
       },
       {"front:CLICK", "front:UP"}},
      {"a control removed by its own click gets no up and the walk stops there",
       [](ClickScene& s) {
         s.cm->setIsBubbleEvent(s.front, true);
         // This form without a type registers for CLICK and replaces the recording listener, so
         // the callback has to write its own entry.
         s.cm->addEventListener(s.front, [&s](const MouseEvent&) {
           s.events.push_back("front:CLICK");
           s.cm->removeEventListener(s.front);
         });
       },
       [](ClickScene& s) {
         // With bubbling on, both controls get DOWN. At the release front removes itself during
         // CLICK, so back ends with OUT and gets neither CLICK nor UP.
         s.down(kFront);
         s.up(kFront);
       },
       {"front:DOWN", "back:DOWN", "front:CLICK", "back:OUT"}},
      {"removing one type silences the object for every type",
       [](ClickScene& s) { s.cm->removeEventListenerMove(s.front); },
       tapFront,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own harness, so listeners and flags set by one case do not reach the
    // next. The scene comes second because it builds its canvas in the harness's world.
    GameHarness h(640, 1120, false);
    ClickScene scene(h);
    c.setUp(scene);
    c.gesture(scene);
    EXPECT_EQ(scene.events, c.expected);
  }
}

TEST(MyClickManager, RegistrationsReplaceAndRemovalsDoNotRevive) {
  GameHarness h(640, 1120, false);
  ClickScene s(h);
  // A second callback of the same type replaces the first.
  s.listen(MouseEventType::CLICK, s.front, "CLICK2");
  s.down(kFront);
  s.up(kFront);
  EXPECT_EQ(s.events, (Strings{"front:DOWN", "front:CLICK2", "front:UP"}));

  // Removed, then only CLICK again: the old MOVE and OUT callbacks stay gone.
  s.events.clear();
  s.cm->removeEventListener(s.front);
  s.listen(MouseEventType::CLICK, s.front, "CLICK3");
  // The finger leaves and returns on purpose: DOWN, OUT, MOVE and UP would each show up here if
  // their old callbacks were still registered.
  s.down(kFront);
  s.move(kEmpty);
  s.move(kFront);
  s.up(kFront);
  EXPECT_EQ(s.events, Strings{"front:CLICK3"});

  // Removing from null or from a never-registered object does nothing.
  s.cm->removeEventListener(nullptr);
  s.cm->removeEventListener(
      &engine::ui::image(s.back, "loose", engine::Color(), {0, 0}, {1, 1})->gameObject());

  // Clearing everything forgets the callbacks, not the tags.
  s.cm->setKey(s.front, 7);
  s.cm->removeEventListenerAll();
  s.events.clear();
  s.down(kBackOnly);
  s.up(kBackOnly);
  EXPECT_TRUE(s.events.empty());
  // An event built by hand with nothing but its target is enough to look up the tag.
  MouseEvent e;
  e.target = engine::Ref<GameObject>(s.front);
  EXPECT_EQ(s.cm->getKey(e), 7);
}

TEST(MyClickManager, SetupWhitensTheIdleTintsAndDownMeidoKeepsPressedBright) {
  GameHarness h(640, 1120, false);
  ClickScene s(h);
  auto* button = s.front->getComponent<engine::Button>();
  ASSERT_NE(button, nullptr) << "registration gives the control a button";
  const engine::Color white(1, 1, 1, 1);
  EXPECT_EQ(button->colors().highlighted, white);
  EXPECT_EQ(button->colors().selected, white);
  EXPECT_EQ(button->colors().disabled, white);
  EXPECT_NE(button->colors().pressed, white) << "the pressed tint is kept until setDownMeido";
  s.cm->setDownMeido(s.front, 1);
  EXPECT_EQ(button->colors().pressed, white);
  // The factor goes into the three colour channels while alpha stays at 1.
  s.cm->setDisableMeido(s.front, 0.5f);
  EXPECT_EQ(button->colors().disabled, engine::Color(0.5f, 0.5f, 0.5f, 1));
  // Only registered objects take tints.
  GameObject* loose = &engine::ui::button(s.back, "loose", engine::Color(), {0, 0}, {1, 1})->gameObject();
  const engine::Color before = loose->getComponent<engine::Button>()->colors().pressed;
  s.cm->setDownMeido(loose, 1);
  EXPECT_EQ(loose->getComponent<engine::Button>()->colors().pressed, before);
  // Unlike the tints, enabling and disabling also works on a button that was never registered.
  s.cm->SetMouseEnable(loose, false);
  EXPECT_FALSE(loose->getComponent<engine::Button>()->interactable());
}

TEST(MyClickManager, EventsCarryStageCoordinatesAndTags) {
  struct Case {
    int w, h;
    // Each point must stay within 50 units of the centre on both axes, or back would become the
    // target. The points off the centre would expose a swapped axis or a flipped sign.
    glm::vec2 stage;
  } cases[] = {{640, 1120, {0, 0}}, {1080, 2340, {0, 0}}, {1080, 2340, {-30, 45}}, {1536, 2048, {40, -20}}};
  for (const auto& c : cases) {
    GameHarness h(c.w, c.h, false);
    ClickScene s(h);
    s.down(c.stage);
    // The point goes from stage to pixels and back, so a small rounding error is allowed.
    EXPECT_NEAR(s.lastEvent.x, c.stage.x, 0.05f);
    EXPECT_NEAR(s.lastEvent.y, c.stage.y, 0.05f);
    EXPECT_EQ(s.lastEvent.target.get(), s.front);
    EXPECT_EQ(s.lastEvent.currentTarget.get(), s.front);
    EXPECT_EQ(s.cm->getKey(s.lastEvent), 0);
    s.cm->setKey(s.front, 3);
    // The two tags are independent: the second setKey replaces 3 with 5 and leaves the 4 alone.
    // They are set after the press and still found through the earlier event, so they are looked
    // up when asked for.
    s.cm->setKeySUB(s.front, 4);
    s.cm->setKey(s.front, 5);
    EXPECT_EQ(s.cm->getKey(s.lastEvent), 5);
    EXPECT_EQ(s.cm->getKeySUB(s.lastEvent), 4);
  }
}

TEST(TouchInput, FollowsTheFirstTouchWithDeltas) {
  GameHarness h(640, 1120, false);
  TouchInput* touch = TouchInput::Instance();
  std::vector<std::string> seen;
  // The start and end entries record a position, the move entries a change in position, so the
  // numbers in the list are not of one kind.
  touch->Started.add([&](const TouchInfo& i) { seen.push_back("S" + std::to_string(int(i.screenPoint.y))); });
  touch->Moved.add(
      [&](const TouchInfo& i) { seen.push_back("M" + std::to_string(int(i.deltaScreenPoint.y))); });
  touch->Ended.add([&](const TouchInfo& i) { seen.push_back("E" + std::to_string(int(i.screenPoint.y))); });
  engine::Input& in = h.world().module<engine::Input>();
  h.frames(1);
  EXPECT_EQ(touch->State(), TouchState::None);
  in.pointerDown(0, {100, 1020});  // 100 px from the bottom
  h.frames(1);
  EXPECT_EQ(touch->State(), TouchState::Started);
  // 1120 - 990 is 130 from the bottom, 30 above the press. The second frame has no new movement
  // and reports a delta of 0.
  in.pointerMove(0, {100, 990});
  h.frames(2);
  // The finger lifts at 1120 - 980 = 140. The last 10 pixels arrive with the end entry, not as
  // another move.
  in.pointerUp(0, {100, 980});
  h.frames(2);
  EXPECT_EQ(seen, (Strings{"S100", "M30", "M0", "E140"}));
  EXPECT_EQ(touch->State(), TouchState::None);
  EXPECT_EQ(touch->info.screenPoint, glm::vec2(0));
  // On the 640 wide screen, 320 / 640 is 0.5 and 64 / 640 is 0.1.
  const TouchInfo probe{{320, 560}, {64, 0}};
  EXPECT_NEAR(probe.viewportPoint().x, 0.5f, 1e-6f);
  EXPECT_NEAR(probe.deltaViewportPoint().x, 0.1f, 1e-6f);
}
