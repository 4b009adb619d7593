#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"

class GameScene;
class StatusManager;

namespace engine {
class RenderSystem;
}

/// A headless game in a fresh data folder, booted to the title with the player state loaded, then
/// taken onto the board; the folder is removed with it.
class BenchGame {
 public:
  enum class Screen { None, Offscreen, Window };

  /// `screen` Offscreen draws into an offscreen window of that pixel size (for render benchmarks);
  /// Window opens a real window with the accelerated renderer, not held to the display's refresh,
  /// where there is a display (render() is nullptr otherwise).
  explicit BenchGame(Screen screen = Screen::None, int width = 640, int height = 1120);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  /// Enters the board; `beforeBoard` runs on the title with the state loaded. Returns once the
  /// board has run its first frame and the fade is over.
  void enterBoard(const std::function<void(StatusManager&)>& beforeBoard = {});
  /// A late game's state: past the tutorial, every rail and gate open, every station at rank 5,
  /// the twenty animals. Pass it to enterBoard.
  static void lateGame(StatusManager& st);
  /// Whole frames of 1/60 s until `done` (at most 20 000).
  void runUntil(const std::function<bool()>& done);
  /// One frame without drawing.
  void frame();
  /// Cuts the board's camera to its widest resting zoom over the middle of the board, at a pitch
  /// in degrees, then runs settleFrames frames of 1/60 s: the view comes to rest and what moves on
  /// the board (residents, animals) is spread over its pauses, walks and activities.
  void widestView(float pitch, int settleFrames = 10 * 60);

  engine::World& world() { return *world_; }
  engine::RenderSystem* render() { return render_; }
  GameScene* scene = nullptr;
  /// The longest frame while entering the board, in ms: the frame of the board's start-up build.
  double buildMs = 0;

 private:
  std::string dir_;
  std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
  engine::RenderSystem* render_ = nullptr;
};
