#pragma once

#include <deque>
#include <string>

#include <glm/glm.hpp>

#include "engine/app/Script.h"

namespace engine {

class World;

/// Replays a script frame by frame: before each frame, step() feeds the input, pause, clock and
/// quit commands that fall on that frame. Waits count frames at 60 per second, leaving out the
/// frames that begin while a navigation bake builds on worker threads.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(const Script& script);

  /// Feeds this frame's commands to the world.
  void step(World& world);
  /// A screenshot requested this frame (after rendering), or "".
  std::string takeScreenshotRequest();
  bool finished() const { return queue_.empty() && waitFrames_ == 0; }
  /// Set when a command could not be carried out (e.g. no object of that name).
  bool failed() const { return failed_; }

  /// Pixel position (y from the top) of a stage point given with origin top left, y down.
  static glm::vec2 pixelOfScriptPoint(const World& world, float x, float y);
  /// The on-screen centre of the index-th active object of that name, in pixels (y from the top).
  static bool locate(const World& world, const std::string& name, int index, glm::vec2& pixel);

 private:
  struct Step {
    enum Kind { Command, Down, Up, WaitFrames, PinchFrame } kind;
    ScriptCommand command;
    glm::vec2 pixel{0};
    int finger = 0;
    int frames = 0;
    int pinchFrame = 0;
    int pinchFrames = 0;
  };
  void run(World& world, const Step& s);
  void expand(World& world, const ScriptCommand& c);
  /// The `video` command: the simulated video service's stock and outcomes.
  static void video(World& world, const std::string& word);

  std::deque<Step> queue_;
  int waitFrames_ = 0;
  std::string screenshot_;
  bool failed_ = false;
};

}  // namespace engine
