/*
 * Turns touches and the mouse wheel into a moving content and a scaled holder. Each frame the
 * touch step moves the content or sets a zoom speed, then come the glide, the hard limits and the
 * zoom, in that order. positionControl and distanceControl carry the speeds from frame to frame,
 * and lastScale carries the zoom. Finger steps and edges are in stage units, while the content's
 * position lies inside the scaled holder, so shifts are divided by lastScale before they are
 * applied.
 */
#include "board/hud/MultiDraggable.h"

#include <cmath>

#include "app/MainEngine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

// Keeps the newest point of a finger's list once a step has used it.
void dropOldest(std::vector<glm::vec2>& points) {
  if (points.size() >= 2) points.erase(points.begin());
}

}  // namespace

void MultiDraggable::onCreate() {
  if (engine::GameObject* content = MoveTargetObj.get())
    MoveTargetObjRectTransform = content->rectTransform();
  touchPosition[0].reserve(3);
  touchPosition[1].reserve(3);
}

void MultiDraggable::onStart() {
  // A controller set up after its creation finds its content's rectangle here.
  if (!MoveTargetObjRectTransform)
    if (engine::GameObject* content = MoveTargetObj.get())
      MoveTargetObjRectTransform = content->rectTransform();
}

// With a stage scale of 2 and a display width of 640, pixel x 640 gives 640 / 2 - 320 = 0, the
// middle of the screen.
glm::vec2 MultiDraggable::stagePoint(glm::vec2 pixel) {
  return {pixel.x / MainEngine::stageScale - MainEngine::displayWidth / 2,
          pixel.y / MainEngine::stageScale - MainEngine::displayHeight / 2};
}

void MultiDraggable::setPosition(glm::vec3 p) {
  if (engine::GameObject* content = MoveTargetObj.get()) content->transform().setLocalPosition(-p);
}

void MultiDraggable::setScale(float s) {
  if (engine::GameObject* holder = ScaleTargetObj.get())
    holder->transform().setLocalScale(glm::vec3(s, s, 1));
}

glm::vec2 MultiDraggable::contentSize() const {
  return MoveTargetObjRectTransform ? MoveTargetObjRectTransform->size() : glm::vec2(0);
}

glm::vec2 MultiDraggable::contentPosition() const {
  const engine::GameObject* content = MoveTargetObj.get();
  return content ? glm::vec2(content->transform().localPosition()) : glm::vec2(0);
}

// The edge formulas take the content as centred on its position and the holder as centred on the
// screen. At zoom 1, position 0, width 1000 and display width 640, the right edge is 500 + 320 =
// 820 and the left one -180.
float MultiDraggable::getRight() const {
  return lastScale * (contentPosition().x + contentSize().x / 2) + MainEngine::displayWidth / 2;
}
float MultiDraggable::getLeft() const {
  return lastScale * (contentPosition().x - contentSize().x / 2) + MainEngine::displayWidth / 2;
}
float MultiDraggable::getTop() const {
  return lastScale * (contentPosition().y + contentSize().y / 2) + MainEngine::displayHeight / 2;
}
float MultiDraggable::getBottom() const {
  return lastScale * (contentPosition().y - contentSize().y / 2) + MainEngine::displayHeight / 2;
}

void MultiDraggable::moveContent(glm::vec2 by) {
  engine::GameObject* content = MoveTargetObj.get();
  if (!content) return;
  const glm::vec3 p = content->transform().localPosition();
  content->transform().setLocalPosition({p.x + by.x, p.y + by.y, p.z});
}

void MultiDraggable::onUpdate() {
  if (!MoveTargetObj || !ScaleTargetObj) return;
  const engine::Input& input = world().module<engine::Input>();
  touchStep(input);
  positionControl *= slideGensoku;
  // The limit is on the length, not on each axis: a step of (0.6, 0.6) is large enough to move the
  // content in oneFinger, but its length of about 0.85 still ends the glide.
  if (lastMoved != glm::vec2(0) && glm::length(lastMoved) < 1) {
    // A slow last drag step leaves no glide.
    lastMoved = glm::vec2(0);
    positionControl = glm::vec2(0);
  }
  // While a finger is down the drag itself moves the content, and a glide on top would move it
  // twice.
  if (input.touchCount() == 0) glideStep();
  // Comes after the drag and the glide so that both are limited in the same frame. The zoom below
  // changes the edges again, which the next frame's pass deals with.
  hardEdges();
  // The wheel zooms as a pinch would; none while fingers are down.
  if (input.touchCount() == 0 && input.wheelDelta() != 0) distanceControl += input.wheelDelta() * wheelSpeed;
  zoomStep(input.touchCount());
}

void MultiDraggable::touchStep(const engine::Input& input) {
  const int n = input.touchCount();
  if (n == 1)
    oneFinger(input.touch(0));
  else if (n == 2)
    twoFingers(input.touch(0), input.touch(1));
}

void MultiDraggable::oneFinger(const engine::Touch& t) {
  const glm::vec2 s = stagePoint(t.position);
  if (t.phase == engine::TouchPhase::Began) {
    // A touch that begins on the interface (its bars and buttons) drags nothing.
    results = world().module<engine::UiSystem>().raycastAll(t.position);
    if (results.empty() || results.front().layer != "UI") {
      // Starting the list anew keeps the first move from being measured against a point of an
      // earlier gesture.
      touchPosition[0].assign(1, s);
      nowState = State::Swipe;
    }
  } else if (t.phase == engine::TouchPhase::Moved && nowState == State::Swipe) {
    std::vector<glm::vec2>& points = touchPosition[0];
    points.push_back(s);
    if (points.size() >= 2) {
      // Previous minus current, so the sign is opposite to the finger's. A finger going from x 10
      // to 16 gives -6; at zoom 2 the content moves by +3 inside the holder, which is 6 on the
      // screen.
      const glm::vec2 step = points[points.size() - 2] - points.back();
      lastMoved = step;
      if (std::abs(step.x) >= 0.5f || std::abs(step.y) >= 0.5f) {
        positionControl = step;
        moveContent(-step / lastScale);
      }
    }
    dropOldest(points);
  } else if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
    nowState = State::Default;
  }
}

void MultiDraggable::twoFingers(const engine::Touch& t0, const engine::Touch& t1) {
  const glm::vec2 s0 = stagePoint(t0.position), s1 = stagePoint(t1.position);
  // The second finger's arrival restarts both lists and drops a running swipe; the state stays
  // Default until the movement proves to be a pinch.
  if (t1.phase == engine::TouchPhase::Began) {
    touchPosition[0].assign(1, s0);
    touchPosition[1].assign(1, s1);
    nowState = State::Default;
    return;
  }
  if (t1.phase != engine::TouchPhase::Moved) return;
  std::vector<glm::vec2>& p0 = touchPosition[0];
  std::vector<glm::vec2>& p1 = touchPosition[1];
  p0.push_back(s0);
  p1.push_back(s1);
  if (p0.size() >= 2 && p1.size() >= 2) {
    const glm::vec2 old0 = p0[p0.size() - 2], old1 = p1[p1.size() - 2];
    // dd is how far the fingers' steps differ. Steps (5, 0) and (6, 0) differ by 1, less than
    // either length, so they count as moving together; (-5, 0) and (5, 0) differ by 10 and start a
    // pinch. A finger at rest beside a moving one also allows a pinch.
    const glm::vec2 d0 = s0 - old0, d1 = s1 - old1, dd = d1 - d0;
    const float l0 = glm::length(d0), l1 = glm::length(d1), ldd = glm::length(dd);
    // Both fingers moving the same way is no pinch.
    if (nowState == State::Default && !(l0 != 0 && ldd < l0 && l1 != 0 && ldd < l1)) nowState = State::Pinch;
    if (nowState == State::Pinch) {
      positionControl = glm::vec2(0);
      // A spread growing from 200 to 250 gives 50 * 0.002 = 0.1, of which zoomStep applies 0.09
      // after its decay.
      distanceControl = (glm::distance(s0, s1) - glm::distance(old0, old1)) * pinchSpeed;
    }
  }
  dropOldest(p0);
  dropOldest(p1);
  if (t0.phase == engine::TouchPhase::Ended) {
    // The remaining finger goes on dragging.
    touchPosition[0].assign(1, s1);
    nowState = State::Swipe;
  }
}

void MultiDraggable::glideStep() {
  const glm::vec2 c = positionControl;
  const glm::vec2 size = contentSize();
  const float right = getRight(), left = getLeft(), top = getTop(), bottom = getBottom();
  const float w = VIEW_STAGE_MAX_X - VIEW_STAGE_MIN_X, h = VIEW_STAGE_MAX_Y - VIEW_STAGE_MIN_Y;
  // Each frame a tenth of the gap to the view's edge: a large content is pulled back until it
  // covers the view, a small one until it lies inside it.
  float fx = -c.x;
  if (size.x * lastScale > w) {
    if (right - c.x < VIEW_STAGE_MAX_X) fx = (VIEW_STAGE_MAX_X - right - c.x) * 0.1f;
    if (left + fx > VIEW_STAGE_MIN_X) fx = (fx + VIEW_STAGE_MIN_X - left) * 0.1f;
  } else {
    if (left - c.x < VIEW_STAGE_MIN_X) fx = (VIEW_STAGE_MIN_X - left - c.x) * 0.1f;
    if (right + fx > VIEW_STAGE_MAX_X) fx = (fx + VIEW_STAGE_MAX_X - right) * 0.1f;
  }
  float fy = -c.y;
  if (size.y * lastScale > h) {
    if (bottom - c.y > VIEW_STAGE_MIN_Y) fy = (VIEW_STAGE_MIN_Y - bottom - c.y) * 0.1f;
    if (top + fy < VIEW_STAGE_MAX_Y) fy = (fy + VIEW_STAGE_MAX_Y - top) * 0.1f;
  } else {
    if (top - c.y > VIEW_STAGE_MAX_Y) fy = (VIEW_STAGE_MAX_Y - top - c.y) * 0.1f;
    if (bottom + fy < VIEW_STAGE_MIN_Y) fy = (fy + VIEW_STAGE_MIN_Y - bottom) * 0.1f;
  }
  // The shift really made becomes the new speed, with the sign turned back, so the next frame
  // decays and continues the spring's motion rather than the old glide.
  positionControl = {-fx, -fy};
  moveContent(glm::vec2(fx, fy) / lastScale);
}

void MultiDraggable::hardEdges() {
  const glm::vec2 size = contentSize();
  const float right = getRight(), left = getLeft(), top = getTop(), bottom = getBottom();
  const float w = VIEW_STAGE_MAX_X - VIEW_STAGE_MIN_X, h = VIEW_STAGE_MAX_Y - VIEW_STAGE_MIN_Y;
  const auto correct = [this](glm::vec2 by) {
    moveContent(by / lastScale);
    positionControl = glm::vec2(0);
  };
  if (size.x * lastScale > w) {
    // For large content the allowed overshoot grows with the zoom: by default the right edge may
    // come in to 640 - 100 = 540 at zoom 1 and to 440 at zoom 2. Small content uses the fixed OVER
    // limits instead.
    const float r = VIEW_STAGE_MAX_X + lastScale * (VIEW_STAGE_MAX_X - VIEW_STAGE_MAX_X_OVER);
    const float l = VIEW_STAGE_MIN_X + lastScale * (VIEW_STAGE_MIN_X - VIEW_STAGE_MIN_X_OVER);
    if (right < r) correct({r - right, 0});
    if (left > l) correct({l - left, 0});
  } else {
    if (left < VIEW_STAGE_MIN_X_OVER) correct({VIEW_STAGE_MIN_X_OVER - left, 0});
    if (right > VIEW_STAGE_MAX_X_OVER) correct({VIEW_STAGE_MAX_X_OVER - right, 0});
  }
  if (size.y * lastScale > h) {
    const float b = VIEW_STAGE_MIN_Y + lastScale * (VIEW_STAGE_MIN_Y - VIEW_STAGE_MIN_Y_OVER);
    const float t = VIEW_STAGE_MAX_Y + lastScale * (VIEW_STAGE_MAX_Y - VIEW_STAGE_MAX_Y_OVER);
    if (bottom > b) correct({0, b - bottom});
    if (top < t) correct({0, t - top});
  } else {
    if (top > VIEW_STAGE_MAX_Y_OVER) correct({0, VIEW_STAGE_MAX_Y_OVER - top});
    if (bottom < VIEW_STAGE_MIN_Y_OVER) correct({0, VIEW_STAGE_MIN_Y_OVER - bottom});
  }
}

void MultiDraggable::zoomStep(int touchCount) {
  distanceControl *= pinchGensoku;
  // With two fingers down there is no spring, so a pinch can stretch the zoom up to the OVER
  // limits. Afterwards the spring replaces the speed: from 3.2 it is (3 - 3.2) * 0.1 = -0.02,
  // giving 3.18.
  if (touchCount <= 1) {
    if (lastScale > SCALE_MAX)
      distanceControl = (SCALE_MAX - lastScale) * 0.1f;
    else if (lastScale < SCALE_MIN)
      distanceControl = (SCALE_MIN - lastScale) * 0.1f;
  }
  // Read from the holder rather than from lastScale, so a value put there by setScale() is taken
  // up here. onUpdate has already checked the reference.
  engine::Transform& holder = ScaleTargetObj->transform();
  float scale = holder.localScale().x + distanceControl;
  if (scale > SCALE_MAX_OVER)
    scale = SCALE_MAX_OVER;
  else if (scale < SCALE_MIN_OVER)
    scale = SCALE_MIN_OVER;
  holder.setLocalScale(glm::vec3(scale, scale, 1));
  lastScale = scale;
}
