/*
 * Polls the engine's touch list once per frame and turns its front touch into events. onUpdate
 * asks State for the phase and Position for the pixels, updates the shared info record, and only
 * then raises the one matching event, so subscribers read current values. Without a touch the
 * record is zeroed and nothing is raised.
 */
#include "app/TouchInput.h"

#include "engine/input/Input.h"

namespace {

glm::vec2 screenSize() {
  const engine::ScreenSize& s = engine::World::current().screen();
  // A size of 0 or less counts as 1, so the viewport methods never divide by zero.
  return {static_cast<float>(s.width > 0 ? s.width : 1), static_cast<float>(s.height > 0 ? s.height : 1)};
}

}  // namespace

glm::vec2 TouchInfo::viewportPoint() const {
  return screenPoint / screenSize();
}

glm::vec2 TouchInfo::deltaViewportPoint() const {
  return deltaScreenPoint / screenSize();
}

TouchState TouchInput::State() const {
  const auto& touches = world().module<engine::Input>().touches();
  if (touches.empty()) return TouchState::None;
  switch (touches.front().phase) {
    case engine::TouchPhase::Began:
      return TouchState::Started;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      return TouchState::Moved;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      return TouchState::Ended;
  }
  return TouchState::None;
}

glm::vec2 TouchInput::Position() const {
  const auto& touches = world().module<engine::Input>().touches();
  return touches.empty() ? glm::vec2(0) : touches.front().position;
}

void TouchInput::onUpdate() {
  const TouchState state = State();
  if (state == TouchState::None) {
    info.screenPoint = info.deltaScreenPoint = glm::vec2(0);
    return;
  }
  const glm::vec2 position = Position();
  if (state == TouchState::Started) {
    info.screenPoint = position;
    info.deltaScreenPoint = glm::vec2(0);
    Started.raise(info);
    return;
  }
  // The delta needs the old screenPoint, so it comes first: (100, 50) to (104, 47) gives (4, -3).
  info.deltaScreenPoint = position - info.screenPoint;
  info.screenPoint = position;
  if (state == TouchState::Moved)
    Moved.raise(info);
  else
    Ended.raise(info);
}
