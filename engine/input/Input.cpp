/*
 * Pointer events are queued with y flipped as they arrive, and frameStart() applies them to
 * fingers_ and rebuilds touches_ from that. Touches and the primary button state therefore stay
 * fixed between two frame starts.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

// On a screen 1080 high, y = 100 from the top becomes 980 from the bottom.
glm::vec2 Input::flip(glm::vec2 p) const {
  return {p.x, static_cast<float>(world_.screen().height) - p.y};
}

void Input::pointerDown(int finger, glm::vec2 p) {
  queue_.push_back({Event::Down, finger, flip(p)});
}
void Input::pointerMove(int finger, glm::vec2 p) {
  queue_.push_back({Event::Move, finger, flip(p)});
}
void Input::pointerUp(int finger, glm::vec2 p) {
  queue_.push_back({Event::Up, finger, flip(p)});
}

// Finger positions are flipped already, so these releases go straight into the queue and not
// through pointerUp().
void Input::cancelAll() {
  for (auto& f : fingers_)
    queue_.push_back({Event::Up, f.id, f.pos});
}

void Input::frameStart(World&) {
  // Movement reported from here on collects in pendingWheel_ for the next frame, so each delta
  // counts in one frame only.
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
  // Fingers that ended last frame are gone now.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (auto& f : fingers_) {
    f.began = false;
    f.lastPos = f.pos;
  }
  // Apply queued events; a finger pressed this frame keeps its release for the next frame.
  std::vector<Event> later;
  for (const Event& e : queue_) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.finger; });
    switch (e.kind) {
      case Event::Down:
        // A press waits while its id is still listed, even if that finger ended earlier in this
        // loop: the ended entry goes at the next frameStart(), which makes room for a new Began.
        if (it == fingers_.end())
          fingers_.push_back({e.finger, e.pos, e.pos, true, true, false});
        else
          later.push_back(e);
        break;
      case Event::Move:
        if (it != fingers_.end() && !it->ended) it->pos = e.pos;
        break;
      case Event::Up:
        if (it == fingers_.end()) break;
        if (it->began) {
          later.push_back(e);
        } else {
          it->pos = e.pos;
          it->down = false;
          it->ended = true;
        }
        break;
    }
  }
  queue_ = std::move(later);
  touches_.clear();
  for (const auto& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.pos;
    t.deltaPosition = f.pos - f.lastPos;
    // The order matters: a finger that moved and was released in one frame reports Ended, with the
    // movement still in deltaPosition.
    if (f.began)
      t.phase = TouchPhase::Began;
    else if (f.ended)
      t.phase = TouchPhase::Ended;
    else if (f.pos != f.lastPos)
      t.phase = TouchPhase::Moved;
    else
      t.phase = TouchPhase::Stationary;
    // A move in the pressing frame shifts the position, yet a Began touch reports no delta.
    if (f.began) t.deltaPosition = {0, 0};
    touches_.push_back(t);
  }
}

bool Input::primaryHeld() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id == 0 && f.down; });
}
bool Input::primaryPressed() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id == 0 && f.began; });
}
bool Input::primaryReleased() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id == 0 && f.ended; });
}

}  // namespace engine
