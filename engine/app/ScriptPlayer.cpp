/*
 * Feeds a parsed script into a world, one step() call per frame. step() takes entries from the
 * front of a queue and run() carries them out, until a wait begins, the queue is empty or a quit
 * is requested. Taps and pinches last several frames, so expand() puts their smaller steps back at
 * the front of the queue, ahead of the commands that follow. Script points are turned into pixels
 * when their step runs, using the stage metrics of that moment.
 */
#include "engine/app/ScriptPlayer.h"

#include <cmath>

#include "engine/ads/Mediation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/render/ScreenLocator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTapFrames = 6;  // a tap holds for 0.1 s

// Rounds to the nearest frame: 0.02 s is 1.2 frames and gives 1, 0.008 s gives 0. The parser's
// limit on seconds keeps the result within an int.
int framesOf(double seconds) {
  return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// A frame that begins while a navigation bake builds on worker threads: its length says nothing
// of the game (the bake takes what the machine gives it), so waits do not count it.
bool bakeBuilding(const World& world) {
  const Navigation* nav = world.findModule<Navigation>();
  return nav && nav->bakesOnWorkers() > 0;
}

}  // namespace

// The commands are copied, so the script need not outlive the player.
ScriptPlayer::ScriptPlayer(const Script& script) {
  for (const auto& c : script.commands())
    queue_.push_back({Step::Command, c});
}

// Goes through stage coordinates with the origin in the centre and y up. With an 800x600
// reference, a 1000x600 display area, scale 2 and a 2000x1200 screen, script point (0, 0) becomes
// stage (-400, 300), then pixel x (-400 + 500) * 2 = 200 and y 1200 - 1200 = 0.
glm::vec2 ScriptPlayer::pixelOfScriptPoint(const World& world, float x, float y) {
  const UiSystem* ui = world.findModule<UiSystem>();
  const StageMetrics m = ui ? ui->stage() : UiSystem::fit(world.screen().width, world.screen().height);
  const glm::vec2 stage(x - m.referenceWidth * 0.5f, m.referenceHeight * 0.5f - y);
  const float px = (stage.x + m.displayWidth * 0.5f) * m.scale;
  const float pyUp = (stage.y + m.displayHeight * 0.5f) * m.scale;
  return {px, static_cast<float>(world.screen().height) - pyUp};
}

bool ScriptPlayer::locate(const World& world, const std::string& name, int index, glm::vec2& pixel) {
  const auto found = world.findAll(name);
  // The index counts from 0. The sign is tested before the cast, which would turn a negative index
  // into a huge one.
  if (index < 0 || static_cast<std::size_t>(index) >= found.size()) return false;
  const GameObject& object = *found[static_cast<std::size_t>(index)];
  if (const RectTransform* r = object.rectTransform()) {
    const auto c = r->worldCorners();
    const glm::vec3 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    const UiSystem* ui = world.findModule<UiSystem>();
    if (!ui) return false;
    pixel = ui->pixelFromStage({centre.x, centre.y});
    return true;
  }
  return ScreenLocator::locate(world, object, pixel);
}

void ScriptPlayer::expand(World& world, const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  std::deque<Step> steps;
  switch (c.kind) {
    case K::Tap:
    case K::TapName: {
      glm::vec2 p = pixelOfScriptPoint(world, c.x, c.y);
      if (c.kind == K::TapName && !locate(world, c.name, c.index, p)) {
        Log::error("script line ", c.line, ": no active object '", c.name, "' #", c.index);
        // The failure is only recorded: no steps are queued, and the script goes on with its next
        // command.
        failed_ = true;
        return;
      }
      // The pixel is fixed here, so the finger lifts where it went down even if the object moves.
      // Down runs on this frame and, if no bake holds the wait, Up runs six frames later.
      steps = {{Step::Down, c, p, 0}, {Step::WaitFrames, c, p, 0, kTapFrames}, {Step::Up, c, p, 0}};
      break;
    }
    case K::Pinch: {
      // At least one frame, because run() divides by this count. A pinch of 0.05 s has 3 frames
      // and four touch steps: down, move, move, up.
      const int frames = std::max(1, framesOf(c.seconds));
      steps.push_back({Step::PinchFrame, c, {}, 0, 0, 0, frames});
      for (int i = 1; i <= frames; ++i) {
        steps.push_back({Step::WaitFrames, c, {}, 0, 1});
        steps.push_back({Step::PinchFrame, c, {}, 0, 0, i, frames});
      }
      break;
    }
    default:
      return;
  }
  // Inserted as a block at the front, which keeps the steps in order and before the rest of the
  // script.
  queue_.insert(queue_.begin(), steps.begin(), steps.end());
}

void ScriptPlayer::run(World& world, const Step& s) {
  using K = ScriptCommand::Kind;
  Input& input = world.module<Input>();
  const ScriptCommand& c = s.command;
  if (s.kind == Step::Down) return input.pointerDown(s.finger, s.pixel);
  if (s.kind == Step::Up) return input.pointerUp(s.finger, s.pixel);
  if (s.kind == Step::PinchFrame) {
    // The fingers lie on a horizontal line, half the distance to each side of the point. Going
    // from 100 to 200 in 4 frames, frame 1 has t = 0.25 and d = 125, so they stand 62.5 left and
    // right.
    const float t = static_cast<float>(s.pinchFrame) / static_cast<float>(s.pinchFrames);
    const float d = c.from + (c.to - c.from) * t;
    const glm::vec2 a = pixelOfScriptPoint(world, c.x - d * 0.5f, c.y);
    const glm::vec2 b = pixelOfScriptPoint(world, c.x + d * 0.5f, c.y);
    if (s.pinchFrame == 0) {
      input.pointerDown(0, a);
      input.pointerDown(1, b);
    } else if (s.pinchFrame == s.pinchFrames) {
      input.pointerUp(0, a);
      input.pointerUp(1, b);
    } else {
      input.pointerMove(0, a);
      input.pointerMove(1, b);
    }
    return;
  }
  const glm::vec2 p = pixelOfScriptPoint(world, c.x, c.y);
  switch (c.kind) {
    case K::Wait:
      waitFrames_ = framesOf(c.seconds);
      break;
    case K::Tap:
    case K::TapName:
    case K::Pinch:
      expand(world, c);
      break;
    case K::Down:
      input.pointerDown(0, p);
      break;
    case K::Move:
      input.pointerMove(0, p);
      break;
    case K::Up:
      input.pointerUp(0, p);
      break;
    case K::Touch2:
      // The second finger is pointer 1; tap, down, move and up drive pointer 0.
      if (c.name == "down")
        input.pointerDown(1, p);
      else if (c.name == "move")
        input.pointerMove(1, p);
      else
        input.pointerUp(1, p);
      break;
    case K::Pause:
      world.applicationPause.raise(true);
      break;
    case K::Resume:
      world.applicationPause.raise(false);
      break;
    case K::Clock:
      if (!world.clock().shift(c.seconds))
        Log::warning("script line ", c.line, ": the clock stops at the end of its range");
      break;
    case K::Screenshot:
      // Holds one path: a second screenshot command on the same frame replaces the first, so
      // scripts need a wait between them.
      screenshot_ = c.name;
      break;
    case K::Quit:
      world.requestQuit();
      break;
    case K::Wheel:
      input.wheel(static_cast<float>(c.seconds));
      break;
    case K::Video:
      video(world, c.name);
      break;
  }
}

void ScriptPlayer::video(World& world, const std::string& word) {
  Mediation& m = world.module<Mediation>();
  if (word == "available" || word == "unavailable")
    m.setStock(word == "available");
  else if (word == "loadfail")
    m.failNextLoad();
  else
    m.steer(word == "success" ? Mediation::Outcome::Watched
            : word == "stop"  ? Mediation::Outcome::Closed
                              : Mediation::Outcome::Failed);
}

void ScriptPlayer::step(World& world) {
  // Read once, before any command runs, so a bake started by this frame's commands does not affect
  // this frame's count.
  const bool counts = !bakeBuilding(world);
  if (waitFrames_ > 0) {
    if (counts) --waitFrames_;
    return;
  }
  while (!queue_.empty() && !world.quitRequested()) {
    // A copy, because run() may insert into the queue while it still uses the step.
    Step s = queue_.front();
    queue_.pop_front();
    if (s.kind == Step::WaitFrames) {
      waitFrames_ = s.frames;
    } else {
      run(world, s);
    }
    if (waitFrames_ > 0) {
      // The frame on which a wait starts is its first, so after "wait 1" the next command runs 60
      // counted frames later.
      if (counts) --waitFrames_;
      return;
    }
  }
}

// Empties the request as it hands it over, so each one is reported once.
std::string ScriptPlayer::takeScreenshotRequest() {
  return std::exchange(screenshot_, std::string());
}

}  // namespace engine
