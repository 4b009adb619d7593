#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// Keys and the two movement axes, built each frame from the key events the platform reported
/// since the last frame. Keys are named in lower case as the platform names them ("left shift",
/// "escape", "w", "up"). The axes: "Horizontal" (a / left -1, d / right +1) and "Vertical"
/// (s / down -1, w / up +1), each -1, 0 or 1. The cursor lock is a request the window applies;
/// headless runs keep it as state only.
class Keyboard : public WorldModule {
 public:
  explicit Keyboard(World&) {}

  /// A key went down or up (from the platform, or a test); takes effect at the next frame.
  void keyEvent(const std::string& name, bool down) { queue_.emplace_back(name, down); }
  /// Every held key comes up at the next frame (the window lost the focus, so no releases come).
  void releaseAll();

  /// Held after this frame's events.
  bool key(const std::string& name) const { return held_.count(name) > 0; }
  /// Went down this frame.
  bool keyDown(const std::string& name) const { return pressed_.count(name) > 0; }
  /// -1, 0 or 1 for "Horizontal" and "Vertical"; 0 for other names.
  float axis(const std::string& name) const;

  /// Whether the cursor should be held in the window and hidden.
  bool cursorLocked() const { return cursorLocked_; }
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }

  void frameStart(World& world) override;

 private:
  std::vector<std::pair<std::string, bool>> queue_;
  std::set<std::string> held_;
  std::set<std::string> pressed_;
  bool cursorLocked_ = false;
};

}  // namespace engine
