#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Bitmap.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class Graphic;
class HoleOverlay;
class Image;
class Text;
struct RowSpan;
struct UiDrawItem;

/// Draws a world: the 3-D view first (through the hook that the 3-D module installs), then the
/// canvases back to front. Owns the window (or the offscreen target when headless) and the caches
/// of uploaded bitmaps and rendered texts.
class RenderSystem : public WorldModule {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  /// Opens the window (or an offscreen target) of this pixel size. False when SDL cannot.
  bool open(const std::string& title, int width, int height, bool headless);
  bool isOpen() const { return renderer_ != nullptr; }
  /// The window was resized: adopt its new pixel size as the screen size.
  void syncScreenSize();
  /// Screen pixels per window point (above 1 on high-density displays).
  glm::vec2 pointScale() const;

  /// Draws one frame (not yet shown).
  void render();
  /// Shows the frame drawn last.
  void present();
  /// Waits until the frames shown so far are drawn (a graphics driver may still be drawing them
  /// after present() returns). Nothing to wait for in software.
  void finish();
  /// Whether the renderer draws on the graphics hardware's path (OpenGL), not in software.
  bool accelerated() const;
  /// The pixels of the frame drawn last.
  Bitmap capture() const;
  /// The pixels of a block of it, `left` and `top` counted from the top-left corner (clipped to
  /// the frame).
  Bitmap capture(int left, int top, int width, int height) const;

  /// Colour behind everything (the 3-D view clears to it).
  void setClearColor(Color c) { clear_ = c; }
  Color clearColor() const { return clear_; }

  /// Hook that draws the 3-D world into the renderer before the canvases (the 3-D module's).
  using WorldDrawer = std::function<void(RenderSystem&)>;
  void setWorldDrawer(WorldDrawer drawer) { worldDrawer_ = std::move(drawer); }
  const WorldDrawer& worldDrawer() const { return worldDrawer_; }

  /// Resolution of the 3-D view as a share of the screen (quality 1.0, 0.8, 0.6): below 1 the
  /// world is drawn into a smaller target and stretched over the screen, the canvases stay sharp.
  /// Values outside [0.25, 1] are refused with a log line.
  void setWorldRenderScale(float scale);
  float worldRenderScale() const { return worldScale_; }
  /// Pixel size of the target the world drawer draws into: the screen scaled by the render scale
  /// (the full screen while drawing, if the smaller target could not be made).
  glm::ivec2 worldViewSize() const;
  /// While the world drawer draws: the rows [x, y) of its target that show on the screen; the rest
  /// lie under opaque full-width bands of the canvases (a header, a footer) and are clipped away.
  glm::ivec2 worldRowsShown() const { return worldRows_; }
  /// Off draws the 3-D view under every row, the hidden ones too (the picture is the same); on by
  /// default.
  void setHiddenRowsLeftOut(bool on) { hiddenRowsLeftOut_ = on; }
  /// On (the default), the canvases that a cover of the whole screen hides are drawn out of sight,
  /// a share of them a frame, so that their textures are uploaded and their texts made before it
  /// lifts; off leaves them alone until they show.
  void setWarmUnderCover(bool on) { warmUnderCover_ = on; }

  /// Triangles in pixel coordinates (y from the top) with one colour per vertex; texture optional.
  /// `blend` false draws them opaque, which is much faster in software; alpha is then ignored.
  struct Vertex {
    float x, y;
    Color color;
    float u = 0, v = 0;
  };
  void drawTriangles(const Vertex* vertices, int count, const Bitmap* texture = nullptr, bool blend = true);
  /// Opaque triangles that the world drawer lays first, under whatever it draws next: with the
  /// opaque triangles drawn over them they must cover every pixel of the view's rows shown, since
  /// the view's clear is then left out (a full fill the driver would otherwise make for nothing).
  void drawBackdrop(const Vertex* vertices, int count);
  /// The same vertex with its colour already as bytes (0..1 clamped and rounded), as the screen's
  /// driver takes it: drawn without a conversion.
  struct PackedVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u = 0, v = 0;
  };
  static std::uint8_t colorByte(float c) {
    return static_cast<std::uint8_t>((c < 0 ? 0 : c > 1 ? 1 : c) * 255.0f + 0.5f);
  }
  static PackedVertex pack(float x, float y, const Color& c) {
    return {x, y, colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)};
  }
  void drawTriangles(const PackedVertex* vertices, int count, const Bitmap* texture = nullptr, bool blend = true);
  /// Untextured triangles picked from `vertices` (`vertexCount` of them) by `count` indices, three a
  /// triangle, drawn in the order of the indices.
  void drawTriangles(const PackedVertex* vertices, int vertexCount, const int* indices, int count, bool blend);

  /// Headless, the software renderer lays texts straight into the screen with a blend of its own
  /// that draws exactly what SDL's copy draws (checked when the screen opens), only where they have
  /// ink. Off sends every text through SDL's copy, and every plain colour over the whole screen to
  /// SDL. On wherever it can be.
  void setDirectTextBlending(bool on);
  /// Whether texts are laid straight into the screen now.
  bool directTextBlending() const;
  /// Texts' images are placed in one shared texture where they fit, so that a screen of labels is
  /// drawn from one texture instead of switching textures at each; off, each image made from then
  /// on has a texture of its own. On by default.
  void setTextAtlas(bool on);

  /// The path of the font used for texts.
  const std::string& fontPath() const { return fontPath_; }

  /// Counters of the text drawing: fonts open now and opened so far, text layouts made so far.
  struct TextStats {
    std::size_t fontsOpen = 0;
    std::uint64_t fontsOpened = 0;
    std::uint64_t layoutsMade = 0;
    std::uint64_t imagesMade = 0;  // whole-text images drawn
    std::uint64_t imagesInAtlas = 0;  // of them, placed in the shared texture (see setTextAtlas)
    std::uint64_t blendedDirect = 0;  // texts laid straight into the screen (see setDirectTextBlending)
    std::uint64_t screensTinted = 0;  // plain colours laid over the whole screen in one pass (software)
    std::uint64_t picturesKept = 0;   // frames that laid the kept picture under a curtain (software)
  };
  const TextStats& textStats() const;

  void endFrame(World& world) override;

 private:
  struct Impl;
  void drawCanvas(const std::vector<UiDrawItem>& items);
  void drawImage(Image& image, float alpha);
  void drawHoleOverlay(HoleOverlay& overlay, float alpha);
  void drawText(Text& text, float alpha);
  /// Draws the 3-D view, only its part under the screen rows `rows` (the canvases hide the others).
  void drawWorld(RowSpan rows);
  void drawSdlTriangles(const void* vertices, int count, const Bitmap* texture, bool blend);

  World& world_;
  std::unique_ptr<Impl> impl_;
  void* window_ = nullptr;
  void* renderer_ = nullptr;
  Color clear_{0.05f, 0.22f, 0.32f, 1};
  float worldScale_ = 1;
  glm::ivec2 drawingSize_{0};  // set while the world drawer runs
  glm::ivec2 worldRows_{0};    // likewise
  bool hiddenRowsLeftOut_ = true;
  bool warmUnderCover_ = true;
  WorldDrawer worldDrawer_;
  std::string fontPath_;
};

}  // namespace engine
