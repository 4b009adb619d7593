#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class Input;
class RectTransform;
struct Touch;
}  // namespace engine

/// Pan and pinch-zoom of the map overlay's content, read from the touch screen every frame. One
/// finger drags the content; two fingers pinch it. After the finger lifts the content glides on,
/// losing a tenth of its speed per frame, springs back when an edge was pulled inside the view, and
/// never passes a hard overshoot limit; the zoom springs back into its range the same way. All
/// speeds are amounts per frame, whatever the frame's length. Edges are stage units counted from
/// the screen's left and bottom.
class MultiDraggable : public engine::Component {
  ENGINE_COMPONENT(MultiDraggable)

 public:
  enum class State { Default = 0, Swipe = 1, Pinch = 2 };

  /// The content that moves (a rectangle with a size) and the holder whose scale is the zoom.
  engine::Ref<engine::GameObject> MoveTargetObj;
  engine::Ref<engine::GameObject> ScaleTargetObj;
  float VIEW_STAGE_MIN_X = 0;
  float VIEW_STAGE_MAX_X = 640;
  float VIEW_STAGE_MIN_X_OVER = -100;
  float VIEW_STAGE_MAX_X_OVER = 740;
  float VIEW_STAGE_MIN_Y = 0;
  float VIEW_STAGE_MAX_Y = 1120;
  float VIEW_STAGE_MIN_Y_OVER = -100;
  float VIEW_STAGE_MAX_Y_OVER = 1220;
  float SCALE_MIN = 0.25f;
  float SCALE_MAX = 3;
  float SCALE_MIN_OVER = 0.2f;
  float SCALE_MAX_OVER = 3.25f;
  /// Scale change per stage unit of change in the fingers' spread.
  float pinchSpeed = 0.002f;
  /// Zoom speed a mouse-wheel step gives (away from the user zooms in), decaying like a pinch's.
  float wheelSpeed = 0.03f;
  /// Per-frame decay of the glide and of the zoom speed.
  float slideGensoku = 0.9f;
  float pinchGensoku = 0.9f;
  /// Glide speed (stage units per frame, previous finger point minus current) and zoom speed
  /// (scale per frame).
  glm::vec2 positionControl{0};
  float distanceControl = 0;
  engine::RectTransform* MoveTargetObjRectTransform = nullptr;
  State nowState = State::Default;
  /// Recent stage points of finger 0 and finger 1 (at most two each).
  std::array<std::vector<glm::vec2>, 2> touchPosition;
  /// The zoom at the end of the last frame.
  float lastScale = 1;
  /// The last drag step; a slow one cancels the glide.
  glm::vec2 lastMoved{0};

  /// Puts content point p at the holder's origin (the content's local position becomes -p).
  void setPosition(glm::vec3 p);
  /// The holder's scale; `lastScale` follows at the end of the next frame.
  void setScale(float s);
  float getRight() const;
  float getLeft() const;
  float getTop() const;
  float getBottom() const;
  /// A touch at a pixel point (y from the bottom) in stage units from the screen's centre.
  static glm::vec2 stagePoint(glm::vec2 pixel);

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  void touchStep(const engine::Input& input);
  void oneFinger(const engine::Touch& t);
  void twoFingers(const engine::Touch& t0, const engine::Touch& t1);
  void glideStep();
  void hardEdges();
  void zoomStep(int touchCount);
  void moveContent(glm::vec2 by);
  glm::vec2 contentSize() const;
  glm::vec2 contentPosition() const;

  std::vector<engine::UiHit> results;
};
