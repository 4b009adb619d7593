/*
 * Turns raw touches into drag and pinch callbacks for a camera. update picks the path by touch
 * count, and both paths share touchPosition and nowState, so a gesture can carry on when a finger
 * is lifted. A moving finger appends its new point, the callback compares it with the previous
 * one, and the older point is then dropped so that the newest serves as the next frame's
 * reference.
 */
#include "board/camera/CameraGesture.h"

#include <cmath>

#include "engine/input/Input.h"

using engine::TouchPhase;

CameraGesture::CameraGesture() {
  for (auto& list : touchPosition)
    list.reserve(3);
}

void CameraGesture::restart(std::vector<glm::vec2>& list, glm::vec2 point) {
  list.clear();
  list.push_back(point);
}

void CameraGesture::dropOldest(std::vector<glm::vec2>& list) {
  if (list.size() > 1) list.erase(list.begin());
}

void CameraGesture::update(const engine::Input& input, const DragRule& drag, const PinchRule& pinch) {
  if (input.touchCount() == 1)
    oneFinger(input, drag);
  else if (input.touchCount() == 2)
    twoFingers(input, pinch);
}

bool CameraGesture::oneFinger(const engine::Input& input, const DragRule& drag) {
  const engine::Touch& t = input.touch(0);
  std::vector<glm::vec2>& list = touchPosition[0];
  if (t.phase == TouchPhase::Began) {
    restart(list, t.position);
    nowState = State::Swipe;
  } else if (t.phase == TouchPhase::Moved || nowState == State::Swipe) {
    // With no earlier point the current one is pushed twice, so the delta is zero and the camera
    // does not jump.
    if (list.empty()) {
      list.push_back(t.position);
      nowState = State::Swipe;
    }
    list.push_back(t.position);
    if (list.size() > 1) {
      const glm::vec2 delta = list[0] - list[1];
      // Movement under half a pixel on both axes is not reported. The old point is dropped anyway,
      // so such small steps do not add up over frames.
      if (std::abs(delta.x) >= 0.5f || std::abs(delta.y) >= 0.5f) drag(delta);
      list.erase(list.begin());
    }
  }
  // Tested after the drag, so during a swipe the lifting frame's last movement still counts.
  const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  if (ended) nowState = State::Default;
  return ended;
}

// Fingers moving together keep the state at Default, and the next move is tested again. Movements
// (10, 0) and (8, 0) differ by 2, less than either length, so no pinch starts; (5, 0) and (-5, 0)
// differ by 10, so one does. A finger that stayed still also makes it a pinch.
void CameraGesture::classify(glm::vec2 d0, glm::vec2 d1) {
  const glm::vec2 dd = d1 - d0;
  const bool together = d0 != glm::vec2(0) && d1 != glm::vec2(0) && glm::length(dd) < glm::length(d0) &&
                        glm::length(dd) < glm::length(d1);
  if (!together) nowState = State::Pinch;
}

void CameraGesture::twoFingers(const engine::Input& input, const PinchRule& pinch) {
  const engine::Touch& t0 = input.touch(0);
  const engine::Touch& t1 = input.touch(1);
  auto& [list0, list1] = touchPosition;
  if (t1.phase == TouchPhase::Began) {
    restart(list0, t0.position);
    restart(list1, t1.position);
    nowState = State::Default;
  } else if (t1.phase == TouchPhase::Moved) {
    // Both lists grow even if only the second finger moved, which keeps their points paired for
    // the distances.
    list0.push_back(t0.position);
    list1.push_back(t1.position);
    if (list0.size() > 1 && list1.size() > 1) {
      if (nowState == State::Default) classify(list0[1] - list0[0], list1[1] - list1[0]);
      // classify may have set Pinch just above, so the first pinch goes out in the same frame.
      if (nowState == State::Pinch)
        pinch(glm::distance(list0[1], list1[1]), glm::distance(list0[0], list1[0]));
    }
    dropOldest(list0);
    dropOldest(list1);
  }
  twoFingerEnds(input);
}

void CameraGesture::twoFingerEnds(const engine::Input& input) {
  const auto ended = [](const engine::Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  };
  // The remaining finger's position goes into list 0 because oneFinger reads that list; its next
  // delta then starts from there.
  if (ended(input.touch(0))) {
    restart(touchPosition[0], input.touch(1).position);
    nowState = State::Swipe;
  }
  if (ended(input.touch(1))) {
    restart(touchPosition[0], input.touch(0).position);
    nowState = State::Swipe;
  }
}
