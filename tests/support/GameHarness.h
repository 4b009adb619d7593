#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"

/// A whole game in a fresh world, headless, for scene tests: the modules the runner makes, the
/// game's content, a manual wall clock, a private data directory and the log captured.
class GameHarness {
 public:
  using Settings = std::vector<std::pair<std::string, std::string>>;
  /// settings are --set values given before the boot (the outside hosts default to a closed
  /// loopback port).
  explicit GameHarness(int screenWidth = 640, int screenHeight = 1120, bool boot = true,
                       const Settings& settings = {});
  ~GameHarness();

  engine::World& world() { return world_; }
  const std::string& dataDir() const { return dataDir_; }
  /// Runs frames of 1/60 s.
  void frames(int n, float dt = 1.0f / 60);
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  /// Runs frames until the condition holds (at most maxFrames); true when it did. Frames that
  /// begin while a navigation bake is building on a worker thread are not counted: how many of
  /// them pass depends on the machine's speed and load.
  template <class F>
  bool until(F&& condition, int maxFrames = 6000) {
    for (int counted = 0; counted < maxFrames;) {
      if (condition()) return true;
      const bool waiting = bakeOnWorker();
      frames(1);
      counted += !waiting;
    }
    return condition();
  }
  /// True while a navigation bake of this world is building on a worker thread.
  bool bakeOnWorker();
  /// Index of the first captured log entry containing text at or after from; -1 when none.
  static int logIndex(const std::string& text, int from = 0);
  static int logCount(const std::string& text);

 private:
  engine::World world_;
  std::string dataDir_;
};
