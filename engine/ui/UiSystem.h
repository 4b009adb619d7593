#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHitIndex.h"

namespace engine {

class Canvas;
class Graphic;
class Button;

/// How the stage (reference size in stage units) fits the screen: shown whole and centred.
struct StageMetrics {
  float referenceWidth = 640;
  float referenceHeight = 1120;
  float displayWidth = 640;  ///< the screen in stage units
  float displayHeight = 1120;
  float scale = 1;  ///< pixels per stage unit
};

/// A graphic to draw, with the alpha of the canvas groups above it and the clip of the masks above
/// it (stage units, screen-aligned).
struct UiDrawItem {
  Graphic* graphic = nullptr;
  float alpha = 1;
  bool clipped = false;
  Rect clip;
};

/// One hit of a UI hit test.
struct UiHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
  std::string layer;
  int canvasOrder = 0;
};

/// The UI of a world: stage metrics, canvas layout, hit tests (front to back) and the pointer
/// system's current selection.
class UiSystem : public WorldModule {
 public:
  explicit UiSystem(World& world);

  const StageMetrics& stage() const { return stage_; }
  /// Replaces the stage metrics (the game computes them from the screen).
  void setStage(const StageMetrics& m) {
    stage_ = m;
    stageFixed_ = true;
  }
  /// The default fit of the reference size into a screen of this pixel size.
  static StageMetrics fit(int pixelWidth, int pixelHeight, float referenceWidth = 640,
                          float referenceHeight = 1120);

  /// Stage coordinates (origin at the centre, y up) of a pixel position with y from the bottom.
  glm::vec2 stageFromPixel(glm::vec2 pixelBottomUp) const;
  /// Pixel position (y from the TOP, as screenshots and windows count) of a stage point.
  glm::vec2 pixelFromStage(glm::vec2 stage) const;

  /// Active canvases, back to front.
  std::vector<Canvas*> canvases() const;
  /// Called by a canvas when it is enabled; the list keeps it until it is destroyed.
  void addCanvas(Canvas* canvas);
  /// Graphics of a canvas in drawing order with their effective alpha and clip.
  std::vector<UiDrawItem> drawList(Canvas& canvas) const;
  /// The same into `out` (cleared first), which keeps its storage from frame to frame.
  void drawList(Canvas& canvas, std::vector<UiDrawItem>& out) const;
  /// Every hit-testable graphic under a pixel position (y from the bottom), front to back. Under
  /// objects with many children only those whose area holds the point are walked (UiHitIndex).
  std::vector<UiHit> raycastAll(glm::vec2 pixelBottomUp) const;
  /// The same by a walk over every graphic: what raycastAll must always give.
  std::vector<UiHit> raycastAllWalked(glm::vec2 pixelBottomUp) const;
  const UiHitIndex& hitIndex() const { return hitIndex_; }
  /// True when the stage point lies inside the object's UI rectangle.
  static bool containsStagePoint(const GameObject& object, glm::vec2 stage);

  GameObject* currentSelected() const { return selected_.get(); }
  void setSelected(GameObject* object);
  /// The control pressed by the first touch, if any.
  Button* pressedButton() const { return pressed_.get(); }

  /// Lays every canvas out for the current screen (also run each frame after tweens).
  void layout();
  void frameStart(World& world) override;
  /// Lays out, then brings the hit index up to the frame's changes.
  void lateFrame(World& world) override;

 private:
  /// The graphics under g in drawing order; for hits only those under raycast-blocking groups, and
  /// with `point` (stage) only where the hit index says the point may lie.
  void collect(GameObject& g, UiDrawItem state, bool blocks, std::vector<UiDrawItem>& out, bool forHits,
               const glm::vec2* point = nullptr) const;
  std::vector<UiHit> raycast(glm::vec2 pixelBottomUp, bool indexed) const;
  void handlePointer();

  World& world_;
  StageMetrics stage_;
  bool stageFixed_ = false;
  // Every canvas enabled so far (dead ones are dropped as they are met); saves a walk over all
  // objects each time the canvases are needed.
  mutable std::vector<Ref<Canvas>> known_;
  mutable UiHitIndex hitIndex_;
  Ref<GameObject> selected_;
  Ref<Button> pressed_;
  Ref<Button> hovered_;
};

}  // namespace engine
