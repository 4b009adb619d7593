#pragma once

// Private to the render module: SDL state and caches shared by its source files.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlStretch.h"
#include "engine/render/OpaqueBands.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

/// Held while the renderer runs its queued drawing (present, read-back) and while a worker encodes
/// a picture through SDL surfaces: SDL's software blitters are not safe against each other.
std::mutex& sdlSurfaceMutex();

/// A colour as SDL's bytes (components clamped to 0..1, rounded).
inline SDL_Color sdlColor(Color c) {
  using R = RenderSystem;
  return {R::colorByte(c.r), R::colorByte(c.g), R::colorByte(c.b), R::colorByte(c.a)};
}

struct RenderSystem::Impl {
  /// Open fonts are bounded: past this many sizes the least recently used one is closed.
  static constexpr std::size_t kMaxFonts = 12;
  struct CachedFont {
    TTF_Font* font = nullptr;
    std::int64_t lastUsed = 0;
  };
  /// A run of a laid-out line; `ownColor` false takes the text's colour.
  struct PlacedRun {
    std::string text;
    Color color;
    bool ownColor = false;
    float x = 0;      // local units, from the line's left
    float width = 0;  // local units
  };
  struct Line {
    std::vector<PlacedRun> runs;
    float width = 0;
  };
  struct CachedLayout {
    std::vector<Line> lines;
    std::int64_t lastUsed = 0;
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
    int width = 0, height = 0;
  };
  /// What a text's image depends on besides its string: made again when any of it changes.
  struct TextLook {
    int pixelSize = 0, outline = 0, alignment = 0;
    bool bold = false, wrap = false;
    float toLocal = 0, lineSpacing = 0;
    Rect rect;
    std::uint32_t color = 0, outlineColor = 0;  // as bytes; the alpha is applied at drawing
    bool operator==(const TextLook& o) const {
      return pixelSize == o.pixelSize && outline == o.outline && alignment == o.alignment && bold == o.bold &&
             wrap == o.wrap &&
             toLocal == o.toLocal && lineSpacing == o.lineSpacing && rect.x == o.rect.x && rect.y == o.rect.y &&
             rect.width == o.rect.width && rect.height == o.rect.height && color == o.color &&
             outlineColor == o.outlineColor;
    }
  };
  /// The whole of a text drawn into one image (every line and run, outlines, colours but not the
  /// alpha), kept until its look or string changes; drawn as one quad.
  struct TextImage {
    TextLook look;
    std::string text;
    bool made = false;
    SDL_Texture* texture = nullptr;  // its own, or the atlas (see inAtlas)
    bool inAtlas = false;            // drawn from `source` of the texts' atlas
    SDL_Rect source{};
    InkImage ink;               // its pixels, for blending straight into the screen (software)
    int width = 0, height = 0;  // pixels
    float left = 0, top = 0;    // local units: the image's top-left corner in the text's rectangle
  };
  /// What is kept of a text between frames: the scale it was last drawn at (to tell a scale that
  /// moves from one at rest) and its image.
  struct TextState {
    float scale = 0;
    std::int64_t lastUsed = 0;  // 0 until first drawn
    TextImage image;
  };
  /// Fonts are keyed by face and pixel size.
  struct FontKey {
    std::string face;
    int pixelSize = 0;
    bool bold = false;
    auto operator<=>(const FontKey&) const = default;
  };
  SDL_Renderer* sdl = nullptr;
  std::unordered_map<std::uint64_t, CachedTexture> bitmaps;  // by Bitmap::id
  std::unordered_map<std::string, CachedTexture> texts;      // by run key
  /// A face's file as read into memory, shared by its open sizes.
  struct FreeBytes {
    void operator()(unsigned char* p) const { SDL_free(p); }
  };
  using FaceBytes = std::unique_ptr<unsigned char, FreeBytes>;
  struct FaceFile {
    FaceBytes bytes;  // null when the file could not be read (fonts then open from the file)
    std::size_t size = 0;
  };
  std::map<std::string, FaceFile> faces;  // by path; outlives every font open from it
  std::map<FontKey, CachedFont> fonts;
  std::unordered_map<std::string, CachedLayout> layouts;     // by layoutKey
  std::unordered_map<const void*, TextState> textStates;     // by Text, only compared as a key
  /// The texts' shared texture: their images are placed in it where they fit, so that a screen of
  /// labels draws from one texture (switching textures is what costs an accelerated renderer most),
  /// each with a pixel of clear room right and below it.
  static constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;
  SDL_Texture* atlas = nullptr;
  bool atlasOn = true;
  bool atlasFailed = false;  // SDL could not make it: every image has its own texture
  ShelfPacker atlasRoom{kAtlasWidth, kAtlasHeight};
  std::vector<std::uint32_t> atlasRows;  // an image and its clear room, as uploaded
  TextStats textStats;
  SDL_Texture* worldTarget = nullptr;  // the scaled 3-D view
  int worldTargetWidth = 0, worldTargetHeight = 0;
  GlStretch stretch;  // the scaled view's copy over the screen, with OpenGL's renderer
  void (*glFinish)() = nullptr;  // the accelerated renderer's, taken when its window opened
  std::vector<SDL_Vertex> scratch;  // drawTriangles' converted vertices
  std::vector<SDL_Vertex> fitted;   // textured triangles cut for the software rasteriser
  /// A breakpoint across or up an image with its texture coordinate (drawImage's).
  struct UvStop {
    float at, uv;
  };
  std::vector<UvStop> stopsX, stopsY, stopsSplit;  // drawImage's, kept to spare allocations
  std::vector<Vertex> cells;
  std::vector<std::vector<UiDrawItem>> canvasItems;  // the frame's draw list of each canvas
  std::vector<OpaqueRect> opaqueRects;                // render's
  /// The longest run of an area's rows that are opaque all across, [from, to) counted from the
  /// area's top row, as of a version of its bitmap's pixels.
  struct AreaKey {
    std::uint64_t bitmap = 0;
    int x = 0, y = 0, width = 0, height = 0;
    auto operator<=>(const AreaKey&) const = default;
  };
  struct AreaOpacity {
    std::uint64_t version = 0;
    int from = 0, to = 0;
    std::int64_t lastUsed = 0;
  };
  std::map<AreaKey, AreaOpacity> opaqueAreas;
  std::vector<int> sequence;        // 0, 1, 2, ...: an index list for untextured software batches
  std::int64_t frame = 0;
  bool ttfReady = false;
  // This renderer's hold on SDL's video, given back when it closes. SDL counts holds in a byte:
  // holds never given back wrap it to nought, and the next open restarts video under the windows
  // still open.
  bool videoHeld = false;
  bool software = false;  // SDL's software rasteriser draws
  bool softwareVertices = false;  // an OpenGL driver that processes vertices on the CPU draws
  bool directBlend = false;     // texts can be blended straight into the window's surface
  bool directBlendOn = true;    // and are
  SDL_Window* window = nullptr;
  /// A text waiting to be blended into the screen, with what SDL needs to copy it instead.
  struct PendingText {
    const TextImage* image = nullptr;
    SDL_FRect dst{};
    InkPlacement place;
    bool clipped = false;
  };
  std::vector<PendingText> pendingTexts;  // the frame's last texts, drawn after all SDL has queued
  std::vector<InkPlacement> placements;   // blendInk's
  /// The canvases hidden under a cover of the whole screen are drawn into this one-pixel target, a
  /// share of their items a frame, so that their textures are uploaded and their texts made before
  /// the cover lifts (see warmUnderCover).
  SDL_Texture* warmTarget = nullptr;
  std::size_t warmCursor = 0;         // the next item to warm, round the hidden canvases' items
  std::vector<UiDrawItem> warmItems;  // the hidden canvases' items, back to front
  std::vector<UiDrawItem> warmOne;
  /// Per-channel tables of a colour blended over the whole screen as SDL blends it (see tintScreen).
  struct TintTables {
    std::uint64_t key = 0;  // the colour's bytes (r g b a) and the quad's diagonal
    bool made = false, exact = false;
    std::uint8_t r[256], g[256], b[256];
  };
  TintTables tint;
  SDL_Surface* tintProbe = nullptr;         // the surface SDL blends the colour over to make them
  SDL_Renderer* tintProbeRenderer = nullptr;
  /// The picture under a fade's curtain (the first plain colour over the whole screen) while it
  /// stands still, and what it was drawn from (see drawCanvases).
  struct KeptPicture {
    std::size_t keptCount = 0;  // the leading items of the frame that `pixels` shows drawn (0: none)
    /// The screen was left showing `pixels` as they are but in its rows [drawnTop, drawnBottom),
    /// which texts blended over them touch, as of `shownWrites` of screenWrites (the writes they
    /// take included): nothing else was drawn over them after they were laid or taken.
    bool shown = false;
    int drawnTop = 0, drawnBottom = 0;
    std::uint64_t shownWrites = 0;
    const void* shownScreen = nullptr;  // the screen's pixels then
    std::vector<std::uint32_t> look, lastLook, keptLook;  // what this frame's, the last's and the kept were drawn from
    std::vector<std::size_t> ends, lastEnds;              // where each item's words end in them
    std::vector<std::uint32_t> pixels;
    std::vector<const UiDrawItem*> items;  // the frame's items in drawing order
    std::vector<UiDrawItem> part;          // a share of a canvas's items
  };
  KeptPicture under;
  /// While set, drawText makes the image a text needs and draws nothing (see makeTextImages).
  bool makingTextImages = false;
  std::uint64_t queued = 0;  // triangle batches queued to SDL so far
  std::uint64_t screenWrites = 0;  // clears, triangle batches and screen tints queued or done so far
  /// The screen's clear, left to drawCanvases when no 3-D view is drawn: a kept picture of the
  /// whole screen is laid instead of it.
  bool clearOwed = false;

  ~Impl();
  SDL_Texture* textureOf(const Bitmap& bitmap);
  /// Queues triangles (three vertices each); textured ones are first made safe for the software
  /// rasteriser (see fitForSoftwareRaster).
  void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count);
  /// Queues untextured triangles picked by an index list (in batches where the driver's vertex
  /// stage runs on the CPU).
  void geometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int count);
  TTF_Font* font(const std::string& path, int pixelSize, bool bold);
  /// The lines of a text laid out with this font, cached until its string, size or box changes.
  const std::vector<Line>& layoutOf(const Text& text, TTF_Font* font, int pixelSize, float toLocal,
                                    float boxWidth);
  /// A white rendering of a text run (outline > 0: the outline only), cached.
  const CachedTexture* textTexture(const std::string& path, const std::string& text, int pixelSize, bool bold,
                                   int outline);
  /// A run to draw into a text's image: white glyphs (outline > 0: the outline only) tinted by
  /// `color`, their top-left corner at (x, y) pixels from the text's rectangle origin, y down.
  struct TextPiece {
    std::string text;
    int outline = 0;
    Color color;
    int x = 0, y = 0;
  };
  /// Draws a text's image again from `pieces` for this look and string; leaves it without a texture
  /// when it has no ink or SDL cannot.
  void makeTextImage(TextImage& image, const TextLook& look, const std::string& text, const std::string& path,
                     const std::vector<TextPiece>& pieces);
  /// Puts a text's pixels (ARGB8888) in the atlas; false when it has no room or is not to be used.
  bool placeInAtlas(TextImage& image, const std::uint32_t* pixels, int pitch);
  /// Frees a text image's texture or its room in the atlas.
  void dropTextImage(TextImage& image);
  /// Where a text's image is in its texture (nullptr: the whole of it).
  static const SDL_Rect* sourceOf(const TextImage& image) { return image.inAtlas ? &image.source : nullptr; }
  /// Takes a text's image to be blended over the screen at `dst` (pixels) as SDL would copy it
  /// there at full alpha, once SDL has drawn what it has queued; false when it cannot, and SDL is
  /// to draw it. Only the texts that end a frame are blended so: a text that anything else is
  /// drawn after goes to SDL then (settleInk), so the frame is drawn in order and only when shown.
  bool blendDirect(const TextImage& image, const SDL_FRect& dst);
  /// Hands the waiting texts to SDL as copies; called before anything else is drawn and before a
  /// waiting text's image can change.
  void settleInk();
  /// Draws what SDL has queued, then the waiting clear and texts; called before the frame is read
  /// back or shown.
  void blendInk();
  /// Clears the renderer's target to an opaque colour.
  void clearScreen(Color color);
  /// The clear of the 3-D view's target, left until something is drawn into it: a backdrop over the
  /// whole view leaves it out (see RenderSystem::drawBackdrop).
  void oweViewClear(Color color) {
    viewClearOwed = true;
    viewClear = color;
  }
  void payViewClear() {
    if (!viewClearOwed) return;
    viewClearOwed = false;
    clearScreen(viewClear);
  }
  bool viewClearOwed = false;
  Color viewClear;
  void evict();
  /// Draws the items of `canvases[0, covered)`, which a cover hides this frame, into warmTarget
  /// for up to a few milliseconds, resuming where the last frame stopped: the first frame they show
  /// then finds their textures uploaded and their texts made. Called before anything else is
  /// queued in the frame; texts keep the scale they were last shown at.
  void warmUnderCover(RenderSystem& render, const std::vector<Canvas*>& canvases, std::size_t covered);
  /// Where `quad` (two triangles) is an upright rectangle of one colour over the whole software
  /// screen, blends it over every pixel exactly as SDL would, but in one pass of the screen's
  /// memory, and returns true. False, with nothing drawn, where it is not or cannot be drawn so
  /// (not headless software, a render target or clip set, or SDL's blend found to depend on more
  /// than each channel's own two values).
  bool tintScreen(const Vertex* quad, int count);
  /// Draws the frame's canvases from `from` on, first clearing the screen if that is owed
  /// (clearOwed). Where the software screen shows no 3-D view (`blankWorld`: only its clear), the
  /// picture of the leading items that are drawn as they were the last frame is kept, when they
  /// are all of the frame's items or cover a quarter of the screen or more (a still screen, the
  /// picture under a fade's curtain); while they stay so, later frames lay it down as it is instead
  /// of the clear and them, or leave the screen as it is where it still shows it. The same pixels.
  void drawCanvases(RenderSystem& render, const std::vector<std::vector<UiDrawItem>>& lists, std::size_t from,
                    bool blankWorld);
  /// Makes the images of the texts of `lists[from...]` that need new ones, before anything of the
  /// frame is queued: putting an image into the texts' shared texture once a queued draw uses it
  /// makes SDL draw everything queued so far on the spot (with the software renderer, the whole
  /// 3-D view, rasterised while the frame is being queued).
  void makeTextImages(RenderSystem& render, const std::vector<std::vector<UiDrawItem>>& lists, std::size_t from);
  /// The pixels an item's rectangle spans on the screen.
  float pixelArea(const UiDrawItem& item, const UiSystem& ui) const;
  /// Appends what an item is drawn from (equal words, equal pixels); false for an item whose
  /// drawing hangs on more than that (a text with a character modifier, a hole overlay).
  bool lookOf(const UiDrawItem& item, std::vector<std::uint32_t>& out);
  /// The pixel rectangle an image of a draw list covers opaquely: its part over the sprite's opaque
  /// rows when it is drawn upright, whole and with an opaque colour; false when there is none.
  bool opaqueRect(const UiDrawItem& item, const UiSystem& ui, OpaqueRect& out);
  /// The target of the scaled 3-D view at this size, made or remade as needed; nullptr if SDL cannot.
  SDL_Texture* worldTargetOf(int width, int height);
  /// Frees the scaled view's target (the world is drawn at full size).
  void dropWorldTarget();
};

}  // namespace engine
