#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;

/// Put on the object of a plain-colour image that may cover the whole screen (a full-screen list,
/// a loading curtain). Each frame the renderer checks it: while the image is drawn fully opaque
/// over every pixel, the 3-D world and the canvases under the image's own are not drawn, as
/// nothing of them would show. A cover that is hidden, see-through, clipped or smaller than the
/// screen changes nothing.
class ScreenCover : public Component {
  ENGINE_COMPONENT(ScreenCover)
 public:
  /// Whether the image on this object is drawn this frame opaque over the whole screen; its canvas
  /// (the top-level one it is drawn by) is returned through `canvas`.
  bool coversScreen(Canvas** canvas = nullptr) const;

 protected:
  void onEnable() override;

 private:
  bool overScreen(const GameObject& object, bool alignedBounds) const;
};

/// The covers of a world, kept for the renderer.
class ScreenCovers : public WorldModule {
 public:
  explicit ScreenCovers(World&) {}
  void add(ScreenCover* cover);
  /// The highest canvas that a cover fills opaquely this frame, or nullptr.
  Canvas* coveringCanvas();

 private:
  std::vector<Ref<ScreenCover>> covers_;
};

}  // namespace engine
