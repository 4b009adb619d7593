// Text drawing of the render system: layout of coloured runs, wrapping, outline, caching.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Byte length of the UTF-8 sequence starting with this byte.
std::size_t utf8Length(unsigned char c) {
  // The lead byte's high bits give the length: 0xE3 is 1110 0011, so 3 bytes. A continuation or
  // malformed byte counts as 1, so loops that step by this result keep moving forward.
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xe) return 3;
  if ((c >> 3) == 0x1e) return 4;
  return 1;
}

// The raw bytes go into the key rather than decimal digits: two floats that differ in their last
// bit then give different keys, and nothing is lost to rounding.
void appendBits(std::string& key, float v) {
  char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  key.append(bytes, sizeof v);
}

// A matrix that maps the text's plane onto the screen without turning or mirroring it.
bool keepsAxes(const glm::mat4& m) {
  // glm indexes by column, so [0][0] and [1][1] are the x and y scales and the other two are the
  // shear or turn. A mirrored axis has a negative scale and fails the first tests.
  constexpr float kTiny = 1e-6f;
  return m[0][0] > kTiny && m[1][1] > kTiny && std::fabs(m[0][1]) <= kTiny && std::fabs(m[1][0]) <= kTiny;
}

// `s` (non-premultiplied colour, alpha 0..1) laid over the pixel `d` of an ARGB8888 image.
Uint32 over(Uint32 d, float sr, float sg, float sb, float sa) {
  // Source-over on straight alpha. White at sa 0.5 over an empty pixel gives oa 0.5, and the
  // colour stays full white: 0x80FFFFFF, not a greyed half.
  const float da = static_cast<float>(d >> 24) / 255.0f;
  const float oa = sa + da * (1 - sa);
  // Both layers are fully transparent here; going on would divide by zero in the channels.
  if (oa <= 0) return 0;
  auto channel = [&](float sc, int shift) {
    const float dc = static_cast<float>((d >> shift) & 0xff) / 255.0f;
    // Dividing by the resulting alpha takes the premultiplied sum back to straight colour. White
    // at 0.25 over opaque black: oa is 1, c is 0.25, stored as 64.
    const float c = (sc * sa + dc * da * (1 - sa)) / oa;
    return static_cast<Uint32>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f) << shift;
  };
  return (static_cast<Uint32>(oa * 255.0f + 0.5f) << 24) | channel(sr, 16) | channel(sg, 8) | channel(sb, 0);
}

}  // namespace

// Keeps the fonts in a least-recently-used cache. The cache owns the returned font, and a later
// call for another font may close it, so callers ask again instead of storing the pointer.
TTF_Font* RenderSystem::Impl::font(const std::string& path, int pixelSize, bool bold) {
  FontKey key{path, pixelSize, bold};
  auto it = fonts.find(key);
  if (it != fonts.end()) {
    it->second.lastUsed = frame;
    return it->second.font;
  }
  // Room is made before the new font opens, so the cache does not grow past kMaxFonts. The scan
  // over all entries happens just on a miss with a full cache.
  if (fonts.size() >= kMaxFonts) {
    auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    });
    TTF_CloseFont(oldest->second.font);
    fonts.erase(oldest);
  }
  // Every size of a face reads its glyphs from one copy of the file in memory: opened from the
  // file, each glyph loaded would seek and read it again.
  auto face = faces.find(path);
  // An entry is stored even when the read fails: its bytes are then null, the file is not read
  // again, and the open below falls back to the path.
  if (face == faces.end()) {
    std::size_t size = 0;
    void* bytes = SDL_LoadFile(path.c_str(), &size);
    if (!bytes) Log::error("font file could not be read: ", path, ": ", SDL_GetError());
    face = faces.emplace(path, FaceFile{FaceBytes(static_cast<unsigned char*>(bytes)), size}).first;
  }
  const FaceFile& file = face->second;
  // SDL takes the size as an int, so a larger file cannot go this way. The stream reads the bytes
  // in place, so the entry in `faces` must outlive the fonts opened from it.
  SDL_RWops* rw = file.bytes && file.size <= static_cast<std::size_t>(std::numeric_limits<int>::max())
                      ? SDL_RWFromConstMem(file.bytes.get(), static_cast<int>(file.size))
                      : nullptr;
  // The 1 hands the stream to SDL_ttf, which closes it along with the font; it must not be closed
  // here.
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    Log::error("font could not open: ", path, ": ", TTF_GetError());
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  // Reached after a successful open only: a failed one leaves no entry, so the next request tries
  // again.
  fonts[std::move(key)] = {f, frame};
  ++textStats.fontsOpened;
  textStats.fontsOpen = fonts.size();
  return f;
}

// Breaks the text into lines of placed runs, with widths in local units, and keeps the result. The
// reference points into the cache entry, so it is good only while that entry stays.
auto RenderSystem::Impl::layoutOf(const Text& text, TTF_Font* f, int pixelSize, float toLocal, float boxWidth)
    -> const std::vector<Line>& {
  std::string key = std::to_string(pixelSize);
  key += text.bold() ? 'b' : 'r';
  key += text.wrap() ? 'w' : 'n';
  appendBits(key, toLocal);
  // The box width matters just for wrapping. Without it a constant goes in, so a rectangle that
  // changes width keeps its layout.
  appendBits(key, text.wrap() ? boxWidth : 0.0f);
  // The text comes last, behind fields of known form, so no character in it can be mistaken for
  // one of them.
  key += '|';
  key += text.text();
  CachedLayout& cached = layouts[key];
  cached.lastUsed = frame;
  // A new entry is created empty by the lookup above, so no lines means not laid out yet.
  if (!cached.lines.empty()) return cached.lines;
  ++textStats.layoutsMade;
  auto measure = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w * toLocal;
  };
  // Lines of runs, wrapping on characters when a line is wider than the rectangle.
  std::vector<Line>& lines = cached.lines;
  for (const auto& parsed : Text::parse(text.text())) {
    lines.emplace_back();
    for (const TextRun& run : parsed) {
      // White stands for no colour of its own: such a run takes the text's colour and tint when it
      // is drawn.
      const bool ownColor = run.color != Color(1, 1, 1, 1);
      std::string piece;
      for (std::size_t i = 0; i < run.text.size();) {
        const std::size_t n = utf8Length(static_cast<unsigned char>(run.text[i]));
        const std::string ch = run.text.substr(i, n);
        // The piece is measured together with the new character, not summed glyph by glyph, so
        // that the spacing between neighbours counts as it will be rendered.
        const float widthWith = lines.back().width + measure(piece + ch);
        // The last condition demands something on the line already. Without it, a character wider
        // than the box would leave an empty line in front of itself.
        if (text.wrap() && widthWith > boxWidth && (lines.back().width > 0 || !piece.empty())) {
          // Example: box 100, line at 60 from an earlier run, piece 30 wide, and the next
          // character takes the total to 105. The piece is placed at x 60, the line ends at 90,
          // and the character starts a new line.
          if (!piece.empty())
            lines.back().runs.push_back({piece, run.color, ownColor, lines.back().width, measure(piece)});
          lines.back().width += piece.empty() ? 0 : measure(piece);
          piece.clear();
          lines.emplace_back();
        }
        piece += ch;
        i += n;
      }
      // What is left of the run goes on the current line at the width reached so far, and the next
      // run continues from there.
      if (!piece.empty()) {
        const float w = measure(piece);
        lines.back().runs.push_back({piece, run.color, ownColor, lines.back().width, w});
        lines.back().width += w;
      }
    }
  }
  return lines;
}

// Gives the texture of one string for the paths that draw by run or by character. It is rendered
// white and the caller passes the colour with the vertices, so one texture serves every colour.
const RenderSystem::Impl::CachedTexture* RenderSystem::Impl::textTexture(const std::string& path,
                                                                         const std::string& text,
                                                                         int pixelSize, bool bold,
                                                                         int outline) {
  const std::string key =
      std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(outline) + "|" + text;
  auto it = texts.find(key);
  if (it != texts.end()) {
    it->second.lastUsed = frame;
    return &it->second;
  }
  TTF_Font* f = font(path, pixelSize, bold);
  if (!f) return nullptr;
  // The outline is a setting of the font shared through the cache. It goes back to 0 straight
  // after rendering; otherwise later measuring and rendering with the same font would include it.
  TTF_SetFontOutline(f, outline);
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_SetFontOutline(f, 0);
  if (!s) return nullptr;
  CachedTexture t;
  t.texture = SDL_CreateTextureFromSurface(sdl, s);
  t.width = s->w;
  t.height = s->h;
  t.lastUsed = frame;
  SDL_FreeSurface(s);
  // The surface is already freed at this point, so leaving early leaks nothing. Failures are not
  // cached.
  if (!t.texture) return nullptr;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return &(texts[key] = t);
}

// Composes all pieces into one picture on the CPU, trims it to its ink and uploads it, into the
// shared texture if it fits. Pieces are laid in the order given, so an outline must come before
// its fill.
void RenderSystem::Impl::makeTextImage(TextImage& image, const TextLook& look, const std::string& text,
                                       const std::string& path, const std::vector<TextPiece>& pieces) {
  // The old image may still be waiting to be blended.
  if (std::any_of(pendingTexts.begin(), pendingTexts.end(), [&](const PendingText& t) { return t.image == &image; }))
    settleInk();
  // The old atlas room or texture is given back before the reset below forgets where it was.
  dropTextImage(image);
  image = TextImage{};
  image.look = look;
  image.text = text;
  // Set before anything can fail: a text with no font or no ink is then left with a null texture
  // and is not tried again at each drawing, until its look or string changes.
  image.made = true;
  TTF_Font* f = font(path, look.pixelSize, look.bold);
  if (!f) return;
  ++textStats.imagesMade;
  // Each piece rendered white; the box around them all, in pixels from the rectangle's origin (y down).
  std::vector<SDL_Surface*> surfaces;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const TextPiece& piece : pieces) {
    TTF_SetFontOutline(f, piece.outline);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(f, 0);
    // One fixed format puts the glyph coverage in the top byte, where the loop below reads it,
    // whatever format the font library returned.
    SDL_Surface* argb = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    // A failed piece is stored as null, so that surfaces[i] still belongs to pieces[i].
    surfaces.push_back(argb);
    if (!argb) continue;
    // An empty box marks that no piece has been counted yet. The first one sets the box outright,
    // since joining it with the origin would stretch the box to (0, 0).
    const bool first = x0 == x1;
    x0 = first ? piece.x : std::min(x0, piece.x);
    y0 = first ? piece.y : std::min(y0, piece.y);
    x1 = std::max(first ? piece.x + argb->w : x1, piece.x + argb->w);
    y1 = std::max(first ? piece.y + argb->h : y1, piece.y + argb->h);
  }
  const int w = x1 - x0, h = y1 - y0;
  // Starts fully transparent. With no piece rendered the box is empty and so is the buffer.
  std::vector<Uint32> pixels(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0), 0);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SDL_Surface* src = surfaces[i];
    if (!src) continue;
    const TextPiece& piece = pieces[i];
    const float r = piece.color.r, g = piece.color.g, b = piece.color.b, a = piece.color.a;
    for (int y = 0; y < src->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
      // The box contains every piece, so both offsets are at least 0 and the row stays inside the
      // buffer.
      Uint32* out = &pixels[static_cast<std::size_t>(piece.y - y0 + y) * w + (piece.x - x0)];
      for (int x = 0; x < src->w; ++x)
        if (const Uint32 coverage = row[x] >> 24)
          out[x] = over(out[x], r, g, b, a * static_cast<float>(coverage) / 255.0f);
    }
    SDL_FreeSurface(src);
  }
  // Only the inked part is kept: every pixel drawn is blended.
  int ix0 = w, iy0 = h, ix1 = 0, iy1 = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixels[static_cast<std::size_t>(y) * w + x] >> 24) {
        ix0 = std::min(ix0, x);
        iy0 = std::min(iy0, y);
        ix1 = std::max(ix1, x + 1);
        iy1 = std::max(iy1, y + 1);
      }
  // Nothing visible, as with a text of spaces: the texture stays null and drawText draws nothing.
  if (ix1 <= ix0 || iy1 <= iy0) return;
  image.width = ix1 - ix0;
  image.height = iy1 - iy0;
  const float unitsToPixels = 1.0f / look.toLocal;
  // Back from pixels with y down to local units with y up. With toLocal 0.5, an inked corner at
  // pixel (10, -40) gives left 5 and top 20.
  image.left = static_cast<float>(x0 + ix0) / unitsToPixels;
  image.top = -static_cast<float>(y0 + iy0) / unitsToPixels;
  // The trimmed part is read in place: the pointer starts at its first pixel, while the pitch
  // stays that of the full picture, so each step down lands on the right row.
  const Uint32* inked = &pixels[static_cast<std::size_t>(iy0) * w + ix0];
  const int pitch = w * static_cast<int>(sizeof(Uint32));
  // Refused for a large text, a full atlas or a failed upload; the image then gets a texture of
  // its own.
  if (!placeInAtlas(image, inked, pitch)) {
    image.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                      image.height);
    if (!image.texture) return;
    SDL_UpdateTexture(image.texture, nullptr, inked, pitch);
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  }
  if (directBlend) image.ink = InkImage(inked, image.width, image.height, pitch);
}

bool RenderSystem::Impl::placeInAtlas(TextImage& image, const std::uint32_t* pixels, int pitch) {
  // Large texts keep a texture of their own: they would crowd the shelves out.
  const int w = image.width + 1, h = image.height + 1;
  if (!atlasOn || atlasFailed || w > kAtlasWidth / 2 || h > kAtlasHeight / 8) return false;
  // Made at the first text that needs it. After a failure atlasFailed stops further attempts, and
  // with them a log line for each text.
  if (!atlas) {
    atlas = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasWidth, kAtlasHeight);
    if (!atlas) {
      Log::error("texts' atlas could not be made: ", SDL_GetError());
      atlasFailed = true;
      return false;
    }
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
  }
  ShelfPacker::Place at;
  if (!atlasRoom.place(w, h, at)) return false;
  // The room right of and below the image is cleared with it: nothing of an earlier image there can
  // be sampled into this one.
  atlasRows.assign(static_cast<std::size_t>(w) * h, 0);
  // Rows are copied one at a time because the source rows lie `pitch` bytes apart and the room's
  // rows are w pixels wide.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&atlasRows[static_cast<std::size_t>(y) * w],
                reinterpret_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
  const SDL_Rect room{at.x, at.y, w, h};
  if (SDL_UpdateTexture(atlas, &room, atlasRows.data(), w * static_cast<int>(sizeof(std::uint32_t))) != 0) {
    // The room was taken but holds nothing usable, so it goes back to the packer before the caller
    // falls back.
    atlasRoom.release(at, w);
    return false;
  }
  image.texture = atlas;
  image.inAtlas = true;
  // The source rectangle leaves out the spare column and row, which belong to the room and not to
  // the picture.
  image.source = {at.x, at.y, image.width, image.height};
  ++textStats.imagesInAtlas;
  return true;
}

// Atlas images give back their room, others destroy their texture. The atlas itself must survive,
// as other texts are drawn from it. The width released is the image's plus the spare column, as
// placeInAtlas took it.
void RenderSystem::Impl::dropTextImage(TextImage& image) {
  if (image.inAtlas)
    atlasRoom.release({image.source.x, image.source.y}, image.source.w + 1);
  else if (image.texture)
    SDL_DestroyTexture(image.texture);
  // Cleared so that dropping the same image twice does nothing the second time.
  image.texture = nullptr;
  image.inAtlas = false;
}

// Queues the text for blendInk and returns true, or returns false when the caller must draw it
// through SDL. Nothing reaches the screen here.
bool RenderSystem::Impl::blendDirect(const TextImage& image, const SDL_FRect& dst) {
  if (!directBlend || !directBlendOn || image.ink.empty() || SDL_GetRenderTarget(sdl)) return false;
  // Where SDL's software renderer would copy it: the rectangle cut to whole pixels toward zero; a
  // size other than the image's is a scaled copy, left to SDL.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  if (static_cast<int>(dst.w) != image.width || static_cast<int>(dst.h) != image.height) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(sdl, &view);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl, &sx, &sy);
  // A moved or scaled view would put SDL's copy somewhere other than x, y, so these cases are left
  // to SDL.
  if (view.x != 0 || view.y != 0 || sx != 1 || sy != 1) return false;
  SDL_Rect clip = view;
  if (SDL_RenderIsClipEnabled(sdl)) SDL_RenderGetClipRect(sdl, &clip);
  const SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888) return false;
  // The queue holds pointers to the image and its ink, so the image must not change until
  // settleInk or blendInk has run. The clip is stored by value, since it may be another one by
  // then.
  pendingTexts.push_back({&image, dst, {&image.ink, x, y, clip}, SDL_RenderIsClipEnabled(sdl) == SDL_TRUE});
  return true;
}

// Sends the queued texts through SDL's copy in their order. Needed before something else is drawn
// by SDL, which would otherwise end up under texts queued before it.
void RenderSystem::Impl::settleInk() {
  if (pendingTexts.empty()) return;
  ++screenWrites;
  // The clip in force is noted here and put back at the end, because each queued text is copied
  // under the clip it was queued with.
  const bool clipped = SDL_RenderIsClipEnabled(sdl) == SDL_TRUE;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(sdl, &clip);
  for (const PendingText& t : pendingTexts) {
    SDL_RenderSetClipRect(sdl, t.clipped ? &t.place.clip : nullptr);
    // Opaque texts alone are queued, but the texture may be the shared one, still carrying the
    // alpha of a faded text.
    SDL_SetTextureAlphaMod(t.image->texture, 255);
    SDL_RenderCopyF(sdl, t.image->texture, sourceOf(*t.image), &t.dst);
  }
  SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
  pendingTexts.clear();
}

// The direct counterpart of settleInk: writes the queued texts into the window's surface, past
// SDL's renderer.
void RenderSystem::Impl::blendInk() {
  if (pendingTexts.empty()) return;
  ++screenWrites;
  placements.clear();
  for (const PendingText& t : pendingTexts)
    placements.push_back(t.place);
  const std::lock_guard lock(sdlSurfaceMutex());
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  // SDL batches its drawing. What it still holds must reach the surface first, or it would later
  // be painted over these texts.
  if (screen && SDL_RenderFlush(sdl) == 0) {
    blendInOrder(*screen, placements.data(), placements.size());
    textStats.blendedDirect += placements.size();
  }
  pendingTexts.clear();
}

void RenderSystem::Impl::makeTextImages(RenderSystem& render, const std::vector<std::vector<UiDrawItem>>& lists,
                                        std::size_t from) {
  const UiSystem& ui = render.world_.module<UiSystem>();
  // While this is set, drawText stops once the image is made: it draws nothing and leaves the
  // text's scale state alone.
  makingTextImages = true;
  for (std::size_t i = from; i < lists.size(); ++i) {
    for (const UiDrawItem& item : lists[i]) {
      if (item.alpha <= 0 || item.graphic->kind() != Graphic::Kind::Text) continue;
      if (item.clipped) {
        // As drawCanvas skips a text clipped to no pixel.
        const glm::vec2 topLeft = ui.pixelFromStage({item.clip.x, item.clip.y + item.clip.height});
        const glm::vec2 bottomRight = ui.pixelFromStage({item.clip.x + item.clip.width, item.clip.y});
        // Rounding up keeps a clip of a fraction of a pixel: 0.2 wide becomes 1 and stays, 0 or
        // less is skipped.
        if (static_cast<int>(std::ceil(bottomRight.x - topLeft.x)) <= 0 ||
            static_cast<int>(std::ceil(bottomRight.y - topLeft.y)) <= 0)
          continue;
      }
      render.drawText(static_cast<Text&>(*item.graphic), item.alpha);
    }
  }
  makingTextImages = false;
}

// Chooses between two ways: one kept image for upright text without a character modifier, and
// textured quads by run or by character for the rest.
void RenderSystem::drawText(Text& text, float alpha) {
  const RectTransform* r = text.gameObject().rectTransform();
  if (!r || text.text().empty() || fontPath_.empty() || !impl_->ttfReady) return;
  Color base = text.color() * text.tint();
  base.a *= alpha;
  if (base.a <= 0) return;
  UiSystem& ui = world_.module<UiSystem>();
  const float scale = std::fabs(r->lossyScale().y);
  if (scale < 1e-3f) return;  // too small to show a pixel
  // A text whose scale moves (a popup's scale-in) is drawn from its glyphs at scale 1, stretched, so
  // that no font opens and no run renders at each step; once its scale holds it is drawn at its size.
  Impl::TextState& state = impl_->textStates[&text];
  // Compares with the scale of the last drawing, so this must come before the state is updated
  // below.
  const bool settled = state.lastUsed != 0 && state.scale == scale;
  // Making the images ahead leaves the state as it was, for the drawing to find.
  const bool imageOnly = impl_->makingTextImages;
  if (!imageOnly) {
    state.scale = scale;
    state.lastUsed = impl_->frame;
  }
  // With a stage scale of 2 and font size 20, a text first drawn at scale 1.5 uses a 40-pixel font
  // stretched by its matrix. Drawn again at 1.5 it counts as settled and uses 60 pixels.
  const float unitsToPixels = ui.stage().scale * (scale == 1.0f || settled ? scale : 1.0f);
  const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * unitsToPixels)));
  const float toLocal = 1.0f / unitsToPixels;
  const Rect rect = r->rect();
  const glm::mat4& m = r->localToWorld();
  // A thin outline is kept at one pixel at least: a width that comes to 0.2 pixels would round to
  // 0 and vanish.
  const int outline = text.outlineWidth() > 0
                          ? std::max(1, static_cast<int>(std::lround(text.outlineWidth() * unitsToPixels)))
                          : 0;
  // The alignment is read as a 3 by 3 grid: a / 3 is the row (top, middle, bottom) and a % 3 the
  // column (left, centre, right).
  const int a = static_cast<int>(text.alignment());
  auto pixel = [&](float x, float y) {
    const glm::vec4 p = m * glm::vec4(x, y, 0, 1);
    return ui.pixelFromStage({p.x, p.y});
  };

  // The font and the lines are only needed to lay the text out; a kept image needs neither.
  TTF_Font* f = nullptr;
  const std::vector<Impl::Line>* lines = nullptr;
  float lineHeight = 0, top = 0;
  auto layOut = [&] {
    f = impl_->font(fontPath_, pixelSize, text.bold());
    if (!f) return false;
    lines = &impl_->layoutOf(text, f, pixelSize, toLocal, rect.width);
    lineHeight = TTF_FontLineSkip(f) * toLocal * text.lineSpacing();
    const float totalHeight = lineHeight * static_cast<float>(lines->size());
    top = rect.y + rect.height;
    // The block of lines is centred: in a box from 0 to 100, two lines of height 20 start at 50 +
    // 20 = 70 and end at 30.
    if (a / 3 == 1) top = rect.y + rect.height * 0.5f + totalHeight * 0.5f;
    if (a / 3 == 2) top = rect.y + totalHeight;
    return true;
  };
  // Left edge of a line as the alignment places it (local units).
  auto lineLeft = [&](const Impl::Line& line) {
    if (a % 3 == 1) return rect.x + (rect.width - line.width) * 0.5f;
    if (a % 3 == 2) return rect.x + rect.width - line.width;
    return rect.x;
  };

  if (!text.characterModifier() && keepsAxes(m)) {
    // The whole text as one image in its colours; only the alpha is applied at drawing.
    const Color baked = (text.color() * text.tint()).withAlpha(1);
    auto bytes = [](Color c) {
      const SDL_Color b = sdlColor(c);
      return static_cast<std::uint32_t>(b.r) << 24 | b.g << 16 | b.b << 8 | b.a;
    };
    // Holds what the picture depends on besides the string. A new property that changes the
    // picture must be added here, or a stale image would go on being drawn. The matrix is absent
    // because it is applied at drawing.
    const Impl::TextLook look{pixelSize,
                              outline,
                              a,
                              text.bold(),
                              text.wrap(),
                              toLocal,
                              text.lineSpacing(),
                              rect,
                              bytes(baked),
                              bytes(text.outlineColor().withAlpha(outline > 0 ? text.outlineColor().a : 0))};
    Impl::TextImage& image = state.image;
    if (!image.made || !(image.look == look) || image.text != text.text()) {
      if (!layOut()) return;
      std::vector<Impl::TextPiece> pieces;
      const float unitsToPx = 1.0f / toLocal;
      // Turns a local position into whole pixels from the rectangle's origin; y is negated because
      // the image counts downwards.
      auto place = [&](const std::string& s, float x, float y, int width, Color c) {
        pieces.push_back({s, width, c, static_cast<int>(std::lround(x * unitsToPx)),
                          static_cast<int>(std::lround(-y * unitsToPx))});
      };
      for (std::size_t li = 0; li < lines->size(); ++li) {
        const Impl::Line& line = (*lines)[li];
        const float left = lineLeft(line);
        const float y = top - lineHeight * static_cast<float>(li);
        for (const Impl::PlacedRun& run : line.runs) {
          // An outlined rendering is larger by the outline on every side, so it starts that much
          // further left and higher to sit centred behind its fill.
          const float inset = static_cast<float>(outline) * toLocal;
          if (outline > 0) place(run.text, left + run.x - inset, y + inset, outline, text.outlineColor());
          place(run.text, left + run.x, y, 0, run.ownColor ? run.color : baked);
        }
      }
      impl_->makeTextImage(image, look, text.text(), fontPath_, pieces);
    }
    // When images are made ahead, the work ends here with the texture ready.
    if (!image.texture || imageOnly) return;
    const glm::vec2 tl = pixel(image.left, image.top);
    const glm::vec2 br = pixel(image.left + image.width * toLocal, image.top - image.height * toLocal);
    SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    // Drawn at its own size the image spans its pixels exactly: a last bit short, SDL would squeeze
    // it into a pixel less.
    auto exact = [](float& size, int pixels) {
      if (std::fabs(size - static_cast<float>(pixels)) < 1e-3f) size = static_cast<float>(pixels);
    };
    exact(dst.w, image.width);
    exact(dst.h, image.height);
    // At its own size, the accelerated renderer samples the image's texels at the screen's pixel
    // centres: placed at a half pixel, which texel each pixel takes would be left to rounding (and
    // differ between a texture of its own and the shared one), so it is placed at the nearest pixel.
    if (!impl_->software && dst.w == static_cast<float>(image.width) && dst.h == static_cast<float>(image.height)) {
      dst.x = std::floor(dst.x + 0.5f);
      dst.y = std::floor(dst.y + 0.5f);
    }
    // The image's colours already carry their own alpha from the runs; this is the text's overall
    // alpha, applied to the whole picture at once.
    const Uint8 alphaByte = sdlColor(Color(1, 1, 1, base.a)).a;
    // The direct blend takes no overall alpha, so anything faded goes through SDL.
    if (alphaByte == 255 && impl_->blendDirect(image, dst)) return;
    // Texts queued earlier must lie under this one, so they are handed to SDL first.
    impl_->settleInk();
    ++impl_->screenWrites;
    // Set at every drawing, since texts in the atlas share one texture and the last one's alpha
    // would otherwise carry over.
    SDL_SetTextureAlphaMod(image.texture, alphaByte);
    SDL_RenderCopyF(impl_->sdl, image.texture, Impl::sourceOf(image), &dst);
    return;
  }

  // Text drawn as quads has no whole-text image to prepare, so making images ahead skips it.
  if (imageOnly || !layOut()) return;
  auto measure = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w * toLocal;
  };
  // A run with its own colour keeps it, untouched by the text's colour and tint, and takes just
  // their alpha. A run of alpha 0.5 in a text at 0.5 is drawn at 0.25.
  auto colorOf = [&](const Impl::PlacedRun& run) {
    return run.ownColor ? run.color.withAlpha(run.color.a * base.a) : base;
  };
  Color outlineColor = text.outlineColor();
  outlineColor.a *= base.a;

  // Draws a texture over a quad given by its corners in local units (bl, tl, tr, br).
  auto drawQuad = [&](const Impl::CachedTexture& t, const std::array<glm::vec2, 4>& q, Color c) {
    const SDL_Color color = sdlColor(c);
    const glm::vec2 corners[4] = {pixel(q[0].x, q[0].y), pixel(q[1].x, q[1].y), pixel(q[2].x, q[2].y),
                                  pixel(q[3].x, q[3].y)};
    // Same order as the corners: bottom left, top left, top right, bottom right, with v 0 at the
    // texture's top row.
    const SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    SDL_Vertex v[6];
    // Two triangles that share the diagonal from bottom left to top right.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
      v[i] = {{corners[order[i]].x, corners[order[i]].y}, color, uv[order[i]]};
    impl_->geometry(t.texture, v, 6);
  };
  // x and y name the run's top left corner; `inset` moves an outlined texture out so that its
  // glyphs line up with the fill.
  auto drawRun = [&](const Impl::CachedTexture& t, float x, float y, Color c, float inset) {
    const float w = t.width * toLocal, h = t.height * toLocal;
    const float x0 = x - inset, y1 = y + inset;
    drawQuad(t, {glm::vec2(x0, y1 - h), glm::vec2(x0, y1), glm::vec2(x0 + w, y1), glm::vec2(x0 + w, y1 - h)},
             c);
  };

  if (text.characterModifier()) {
    // Character by character: lay each one out, let the modifier move the quads, draw them.
    std::vector<TextCharacter> chars;
    // Runs parallel to `chars`: the colour at k belongs to the character at k.
    std::vector<Color> colors;
    const float ascent = TTF_FontAscent(f) * toLocal;
    for (std::size_t li = 0; li < lines->size(); ++li) {
      const Impl::Line& line = (*lines)[li];
      const float left = lineLeft(line);
      const float y = top - lineHeight * static_cast<float>(li);
      for (const Impl::PlacedRun& run : line.runs) {
        for (std::size_t i = 0; i < run.text.size();) {
          const std::size_t n = utf8Length(static_cast<unsigned char>(run.text[i]));
          const std::string ch = run.text.substr(i, n);
          // The whole text before the character is measured, rather than adding up single widths,
          // so rounding errors do not pile up along the run.
          const float x0 = left + run.x + measure(run.text.substr(0, i));
          const float x1 = x0 + measure(ch);
          const float h = TTF_FontHeight(f) * toLocal;
          chars.push_back({ch,
                           {glm::vec2(x0, y - h), glm::vec2(x0, y), glm::vec2(x1, y), glm::vec2(x1, y - h)},
                           y - ascent,
                           ch != " " && ch != "\u3000"});
          colors.push_back(colorOf(run));
          i += n;
        }
      }
    }
    text.characterModifier()(chars);
    // Bounded by both lists, so a modifier that changes the number of characters cannot lead past
    // the end of the colours.
    for (std::size_t k = 0; k < chars.size() && k < colors.size(); ++k) {
      if (!chars[k].visible) continue;
      if (outline > 0)
        if (const auto* t = impl_->textTexture(fontPath_, chars[k].text, pixelSize, text.bold(), outline))
          drawQuad(*t, chars[k].corners, outlineColor);
      if (const auto* t = impl_->textTexture(fontPath_, chars[k].text, pixelSize, text.bold(), 0))
        drawQuad(*t, chars[k].corners, colors[k]);
    }
    return;
  }

  // Turned or mirrored text without a modifier comes here: each run is one quad whose corners go
  // through the matrix, outline first so that the fill covers it.
  for (std::size_t li = 0; li < lines->size(); ++li) {
    const Impl::Line& line = (*lines)[li];
    const float left = lineLeft(line);
    const float y = top - lineHeight * static_cast<float>(li);
    for (const Impl::PlacedRun& run : line.runs) {
      if (outline > 0) {
        if (const auto* t = impl_->textTexture(fontPath_, run.text, pixelSize, text.bold(), outline))
          drawRun(*t, left + run.x, y, outlineColor, outline * toLocal);
      }
      if (const auto* t = impl_->textTexture(fontPath_, run.text, pixelSize, text.bold(), 0))
        drawRun(*t, left + run.x, y, colorOf(run), 0);
    }
  }
}

}  // namespace engine
