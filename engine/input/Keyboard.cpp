/*
 * Key events wait in a queue until frameStart() applies them in order, so the held and pressed
 * sets, and the axes read from them, stay fixed within a frame.
 */
#include "engine/input/Keyboard.h"

namespace engine {

float Keyboard::axis(const std::string& name) const {
  const auto either = [this](const char* a, const char* b) { return key(a) || key(b); };
  if (name == "Horizontal") return (either("d", "right") ? 1.f : 0.f) - (either("a", "left") ? 1.f : 0.f);
  if (name == "Vertical") return (either("w", "up") ? 1.f : 0.f) - (either("s", "down") ? 1.f : 0.f);
  return 0;
}

void Keyboard::releaseAll() {
  // Includes keys whose press is still queued; they would otherwise stay held.
  std::set<std::string> names = held_;
  for (const auto& [name, down] : queue_)
    if (down) names.insert(name);
  for (const std::string& name : names)
    queue_.emplace_back(name, false);
}

void Keyboard::frameStart(World&) {
  pressed_.clear();
  for (const auto& [name, down] : queue_) {
    if (down) {
      // Repeated presses of a held key insert nothing, so they don't count as pressed again.
      if (held_.insert(name).second) pressed_.insert(name);
    } else {
      held_.erase(name);
    }
  }
  queue_.clear();
}

}  // namespace engine
