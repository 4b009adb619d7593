// The picture of a frame's leading items, kept while they stand still: each frame of a fade lays
// the curtain over a copy of the picture under it, and a still screen is one copy of its picture
// (none while the screen still shows it) instead of everything drawn again.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/render/RenderImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// What an item is drawn from, word by word: equal words, equal pixels.
struct Words {
  std::vector<std::uint32_t>& out;
  void operator()(std::uint32_t v) { out.push_back(v); }
  void operator()(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    out.push_back(u);
  }
  void operator()(std::uint64_t v) {
    out.push_back(static_cast<std::uint32_t>(v));
    out.push_back(static_cast<std::uint32_t>(v >> 32));
  }
  void operator()(const void* p) { (*this)(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void operator()(Color c) {
    for (float f : {c.r, c.g, c.b, c.a})
      (*this)(f);
  }
  void operator()(const Rect& r) {
    for (float f : {r.x, r.y, r.width, r.height})
      (*this)(f);
  }
  void operator()(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r)
        (*this)(m[c][r]);
  }
  void operator()(const std::string& s) {
    out.push_back(static_cast<std::uint32_t>(s.size()));
    for (std::size_t i = 0; i < s.size(); i += 4) {
      std::uint32_t w = 0;
      std::memcpy(&w, s.data() + i, std::min<std::size_t>(4, s.size() - i));
      out.push_back(w);
    }
  }
};

}  // namespace

float RenderSystem::Impl::pixelArea(const UiDrawItem& item, const UiSystem& ui) const {
  const RectTransform* r = item.graphic->gameObject().rectTransform();
  if (!r) return 0;
  const Rect rect = r->rect();
  const glm::mat4& m = r->localToWorld();
  auto pixel = [&](float x, float y) {
    const glm::vec4 w = m * glm::vec4(x, y, 0, 1);
    return ui.pixelFromStage({w.x, w.y});
  };
  const glm::vec2 o = pixel(rect.x, rect.y), a = pixel(rect.x + rect.width, rect.y) - o,
                  b = pixel(rect.x, rect.y + rect.height) - o;
  return std::fabs(a.x * b.y - a.y * b.x);
}

bool RenderSystem::Impl::lookOf(const UiDrawItem& item, std::vector<std::uint32_t>& out) {
  Words put{out};
  const Graphic& g = *item.graphic;
  const RectTransform* r = g.gameObject().rectTransform();
  if (!r) return false;
  put(static_cast<const void*>(&g));
  put(static_cast<std::uint32_t>(g.kind()));
  put(item.alpha);
  put(static_cast<std::uint32_t>(item.clipped));
  if (item.clipped) put(item.clip);
  put(g.color());
  put(g.tint());
  put(r->rect());
  put(r->localToWorld());
  switch (g.kind()) {
    case Graphic::Kind::Image: {
      const auto& image = static_cast<const Image&>(g);
      const Sprite* sprite = image.sprite();
      put(static_cast<const void*>(sprite));
      if (sprite) {
        const Bitmap* pixels = sprite->pixels();
        put(static_cast<const void*>(pixels));
        if (pixels) {
          put(pixels->id());
          put(pixels->version());
        }
        put(Rect{static_cast<float>(sprite->x), static_cast<float>(sprite->y), static_cast<float>(sprite->width),
                 static_cast<float>(sprite->height)});
        put(Rect{sprite->size.x, sprite->size.y, sprite->border.x, sprite->border.y});
        put(Rect{sprite->border.z, sprite->border.w, 0, 0});
      }
      put(static_cast<std::uint32_t>(image.filled()) | static_cast<std::uint32_t>(image.preserveAspect()) << 1);
      put(image.fillAmount());
      return true;
    }
    case Graphic::Kind::Text: {
      const auto& text = static_cast<const Text&>(g);
      if (text.characterModifier()) return false;
      put(text.text());
      put(text.fontSize());
      put(static_cast<std::uint32_t>(text.alignment()) | static_cast<std::uint32_t>(text.wrap()) << 8 |
          static_cast<std::uint32_t>(text.bold()) << 9);
      put(text.lineSpacing());
      put(text.outlineColor());
      put(text.outlineWidth());
      // A text whose scale has just moved is drawn otherwise the next frame, at the same scale.
      const float scale = std::fabs(r->lossyScale().y);
      auto it = textStates.find(&text);
      const bool settled = it != textStates.end() && it->second.lastUsed != 0 && it->second.scale == scale;
      put(scale);
      put(static_cast<std::uint32_t>(settled));
      return true;
    }
    case Graphic::Kind::HoleOverlay:
      return false;
  }
  return false;
}

void RenderSystem::Impl::drawCanvases(RenderSystem& render, const std::vector<std::vector<UiDrawItem>>& lists,
                                      std::size_t from, bool blankWorld) {
  UiSystem& ui = render.world_.module<UiSystem>();
  SDL_Surface* screen = software && directBlend && directBlendOn && blankWorld && !SDL_GetRenderTarget(sdl)
                            ? SDL_GetWindowSurface(window)
                            : nullptr;
  if (screen && screen->format->format != SDL_PIXELFORMAT_RGB888) screen = nullptr;
  // The items in drawing order; what each is drawn from, item after item, after the screen's own.
  std::vector<const UiDrawItem*>& flat = under.items;
  std::vector<std::size_t>& ends = under.ends;
  std::vector<std::uint32_t>& look = under.look;
  flat.clear();
  ends.clear();
  look.clear();
  for (std::size_t i = from; i < lists.size(); ++i)
    for (const UiDrawItem& item : lists[i])
      flat.push_back(&item);
  std::size_t described = 0;  // the leading items whose look is known
  if (screen) {
    Words put{look};
    put(static_cast<std::uint32_t>(screen->w));
    put(static_cast<std::uint32_t>(screen->h));
    put(static_cast<std::uint32_t>(screen->pitch));
    put(render.clear_);
    const glm::vec2 o = ui.pixelFromStage({0, 0}), u = ui.pixelFromStage({1, 1});
    for (float f : {o.x, o.y, u.x, u.y})
      put(f);
    ends.push_back(look.size());
    while (described < flat.size() && lookOf(*flat[described], look)) {
      ends.push_back(look.size());
      ++described;
    }
  }
  // Items [first, last) of `flat`, each canvas's share drawn as that canvas.
  auto draw = [&](std::size_t first, std::size_t last) {
    std::size_t n = 0;
    for (std::size_t i = from; i < lists.size() && first < last; ++i) {
      const std::size_t size = lists[i].size();
      if (first < n + size) {
        const std::size_t a = first - n, b = std::min(last - n, size);
        if (a == 0 && b == size) {
          render.drawCanvas(lists[i]);
        } else {
          under.part.assign(lists[i].begin() + static_cast<std::ptrdiff_t>(a),
                            lists[i].begin() + static_cast<std::ptrdiff_t>(b));
          render.drawCanvas(under.part);
        }
        first = n + b;
      }
      n += size;
    }
  };
  // Whether the first `count` items are drawn from what `words` (ending at `end`) holds.
  auto same = [&](std::size_t count, const std::vector<std::uint32_t>& words, std::size_t end) {
    return screen && count <= described && ends[count] == end && words.size() >= end &&
           std::equal(look.begin(), look.begin() + static_cast<std::ptrdiff_t>(end), words.begin());
  };
  // The leading items drawn as the last frame drew them.
  std::size_t still = 0;
  if (screen && !under.lastEnds.empty() && ends[0] == under.lastEnds[0] &&
      std::equal(look.begin(), look.begin() + static_cast<std::ptrdiff_t>(ends[0]), under.lastLook.begin()))
    while (still < described && still + 1 < under.lastEnds.size() && ends[still + 1] == under.lastEnds[still + 1] &&
           std::equal(look.begin() + static_cast<std::ptrdiff_t>(ends[still]),
                      look.begin() + static_cast<std::ptrdiff_t>(ends[still + 1]),
                      under.lastLook.begin() + static_cast<std::ptrdiff_t>(ends[still])))
      ++still;
  const auto rowBytes = screen ? static_cast<std::size_t>(screen->w) * 4 : 0;
  auto* rows = screen ? static_cast<std::uint8_t*>(screen->pixels) : nullptr;
  // The clear left to this drawing, done before the first item is drawn unless the kept picture,
  // which covers the whole screen, is laid instead.
  bool owed = std::exchange(clearOwed, false);
  auto clear = [&] {
    if (owed) clearScreen(render.clear_);
    owed = false;
  };
  std::size_t start = 0;
  if (under.keptCount > 0 && same(under.keptCount, under.keptLook, under.keptLook.size())) {
    // Where the screen still shows it as the last frame left it, only the rows that texts were
    // blended into over it are laid again.
    const bool shown = under.shown && under.shownWrites == screenWrites && under.shownScreen == screen->pixels;
    const int top = shown ? under.drawnTop : 0, bottom = shown ? under.drawnBottom : screen->h;
    if (top >= bottom) {
      ++textStats.picturesKept;
      start = under.keptCount;
    } else {
      // Whatever SDL has queued goes first; the kept picture is laid over it.
      settleInk();
      const std::lock_guard lock(sdlSurfaceMutex());
      if (SDL_RenderFlush(sdl) == 0) {
        for (int y = top; y < bottom; ++y)
          std::memcpy(rows + static_cast<std::ptrdiff_t>(y) * screen->pitch,
                      under.pixels.data() + static_cast<std::size_t>(y) * screen->w, rowBytes);
        ++screenWrites;
        ++textStats.picturesKept;
        start = under.keptCount;
      }
    }
  }
  if (start == 0) clear();
  // The still items' picture is kept, when more of them stand still than are kept and they are the
  // whole frame or cover a quarter of the screen or more: laying it costs a little more than the
  // clear it replaces, and spares drawing them.
  float area = 0;
  for (std::size_t k = 0; k < still && still > start && still < flat.size(); ++k)
    area += pixelArea(*flat[k], ui);
  if (screen && still > start &&
      (still == flat.size() || area >= 0.25f * static_cast<float>(screen->w) * static_cast<float>(screen->h))) {
    draw(start, still);
    // The picture as SDL and the texts leave it.
    blendInk();
    const std::lock_guard lock(sdlSurfaceMutex());
    if (SDL_RenderFlush(sdl) == 0) {
      under.pixels.resize(static_cast<std::size_t>(screen->w) * static_cast<std::size_t>(screen->h));
      for (int y = 0; y < screen->h; ++y)
        std::memcpy(under.pixels.data() + static_cast<std::size_t>(y) * screen->w,
                    rows + static_cast<std::ptrdiff_t>(y) * screen->pitch, rowBytes);
      under.keptCount = still;
      under.keptLook.assign(look.begin(), look.begin() + static_cast<std::ptrdiff_t>(ends[still]));
    } else {
      under.keptCount = 0;
    }
    start = still;
  } else if (start == 0) {
    under.keptCount = 0;
  }
  const std::uint64_t writes = screenWrites;
  const std::size_t waiting = pendingTexts.size();
  draw(start, flat.size());
  // Where nothing but texts blended straight into the screen is drawn over the kept picture, the
  // next frame finds it on the screen but in their rows, if nothing else draws there meanwhile
  // (their blend, or their copy by SDL, is one write more).
  under.shown = screen && under.keptCount > 0 && start == under.keptCount && writes == screenWrites && waiting == 0;
  under.drawnTop = screen ? screen->h : 0;
  under.drawnBottom = 0;
  for (std::size_t i = 0; under.shown && i < pendingTexts.size(); ++i) {
    const PendingText& t = pendingTexts[i];
    const int y0 = std::max({t.place.y, t.place.clip.y, 0});
    const int y1 = std::min({t.place.y + t.place.image->height(), t.place.clip.y + t.place.clip.h, screen->h});
    if (y0 >= y1) continue;
    under.drawnTop = std::min(under.drawnTop, y0);
    under.drawnBottom = std::max(under.drawnBottom, y1);
  }
  under.shownWrites = screenWrites + (pendingTexts.empty() ? 0 : 1);
  under.shownScreen = screen ? screen->pixels : nullptr;
  under.lastLook.swap(look);
  under.lastEnds.swap(ends);
  if (!screen) under.lastEnds.clear();
}

}  // namespace engine
