/*
 * Reads the few facts needed from an SVG's text and draws it to an exact pixel size. The size,
 * border and scale readers find the root's start tag, pick an attribute by name and parse its
 * numbers, falling back to a default or nullopt on bad input. Drawing first runs the tag-nesting
 * check and the size reader, and only then hands the text to SDL_image. The functions keep no
 * state between calls, and the string views they pass around point into the caller's text.
 */
#include "engine/assets/VectorImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::vector_image {
namespace {

// The value of an attribute inside a start tag, or nullopt.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Whitespace must come before the name, so "width" is not found inside "stroke-width".
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
      const char quote = tag[p];
      const std::size_t end = tag.find(quote, p + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return tag.substr(p + 1, end - p - 1);
    }
    // Not this attribute: the search goes on behind the match.
    at += name.size();
  }
  return std::nullopt;
}

// A length in user units ("120", "120px"); nullopt for other units or a malformed number.
std::optional<float> length(std::string_view v) {
  while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
  float out = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (ec != std::errc() || !(out > 0) || !std::isfinite(out)) return std::nullopt;
  std::string_view unit(end, static_cast<std::size_t>(v.data() + v.size() - end));
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  // "100%" leaves "%" as the unit and gives nullopt, which lets documentSize turn to the viewBox.
  if (!unit.empty() && unit != "px") return std::nullopt;
  return out;
}

// The viewBox's width and height.
std::optional<glm::vec2> viewBoxSize(std::string_view v) {
  float n[4];
  const char* p = v.data();
  const char* end = v.data() + v.size();
  for (float& x : n) {
    while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    const auto r = std::from_chars(p, end, x);
    if (r.ec != std::errc()) return std::nullopt;
    p = r.ptr;
  }
  // Only the last two numbers matter: "0 0 24 16" gives 24 x 16, and the origin is ignored.
  if (!(n[2] > 0) || !(n[3] > 0) || !std::isfinite(n[2]) || !std::isfinite(n[3])) return std::nullopt;
  return glm::vec2(n[2], n[3]);
}

}  // namespace

std::string checkWellFormed(std::string_view svg) {
  // Names of the elements still open, innermost last. In "<svg><g></svg>" the top is "g" when
  // "</svg>" arrives, so that closing tag is reported.
  std::vector<std::string_view> open;
  std::size_t at = 0;
  bool sawRoot = false;
  while ((at = svg.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = svg.substr(at);
    std::size_t end;
    // Comments and CDATA are skipped whole, since they may hold '<' and '>' that are not tags.
    if (rest.starts_with("<!--")) {
      end = svg.find("-->", at);
      if (end == std::string_view::npos) return "a comment is not closed";
      at = end + 3;
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      end = svg.find("]]>", at);
      if (end == std::string_view::npos) return "a CDATA section is not closed";
      at = end + 3;
      continue;
    }
    end = svg.find('>', at);
    if (end == std::string_view::npos) return "a tag is not closed";
    std::string_view tag = svg.substr(at + 1, end - at - 1);
    at = end + 1;
    // The XML declaration and a doctype open no element, so they may stand before the root.
    if (tag.starts_with('?') || tag.starts_with('!')) continue;
    const bool closing = tag.starts_with('/');
    const bool selfClosing = !closing && tag.ends_with('/');
    if (closing) tag.remove_prefix(1);
    std::size_t n = 0;
    while (n < tag.size() && !std::isspace(static_cast<unsigned char>(tag[n])) && tag[n] != '/') ++n;
    const std::string_view name = tag.substr(0, n);
    if (name.empty()) return "an empty tag";
    if (closing) {
      if (open.empty() || open.back() != name) return "</" + std::string(name) + "> closes nothing open";
      open.pop_back();
      continue;
    }
    // An empty stack means this tag starts a root, which must be the first one and named svg.
    if (open.empty()) {
      if (sawRoot) return "content after the root element";
      if (name != "svg") return "the root element is not <svg>";
      sawRoot = true;
    }
    if (!selfClosing) open.push_back(name);
  }
  if (!sawRoot) return "no <svg> root element";
  if (!open.empty()) return "<" + std::string(open.back()) + "> is not closed";
  return "";
}

namespace {

// The root element's start tag (without its brackets), or nullopt.
std::optional<std::string_view> rootTag(std::string_view svg) {
  std::size_t at = 0;
  for (;;) {
    at = svg.find("<svg", at);
    if (at == std::string_view::npos) return std::nullopt;
    const char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
    // The name must end here, so a longer one that merely begins with "svg" is passed over.
    if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') break;
    at += 4;
  }
  const std::size_t close = svg.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  return svg.substr(at, close - at);
}

}  // namespace

std::optional<glm::vec2> documentSize(std::string_view svg) {
  const auto tag = rootTag(svg);
  if (!tag) return std::nullopt;
  const auto w = attribute(*tag, "width"), h = attribute(*tag, "height");
  if (w && h) {
    const auto wl = length(*w), hl = length(*h);
    // Both sides must be usable; with just one, the size comes from the viewBox.
    if (wl && hl) return glm::vec2(*wl, *hl);
  }
  if (const auto box = attribute(*tag, "viewBox")) return viewBoxSize(*box);
  return std::nullopt;
}

glm::vec4 documentBorder(std::string_view svg) {
  const auto tag = rootTag(svg);
  if (!tag) return glm::vec4(0);
  const auto value = attribute(*tag, "data-border");
  if (!value) return glm::vec4(0);
  float n[4];
  int count = 0;
  const char* p = value->data();
  const char* end = p + value->size();
  while (count < 4) {
    while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    if (p >= end) break;
    const auto r = std::from_chars(p, end, n[count]);
    // One bad or negative number voids the whole border, not only its own side.
    if (r.ec != std::errc() || !(n[count] >= 0) || !std::isfinite(n[count])) return glm::vec4(0);
    p = r.ptr;
    ++count;
  }
  // "8" gives 8 on all four sides; two or three numbers count as malformed.
  if (count == 1) return glm::vec4(n[0]);
  if (count != 4) return glm::vec4(0);
  // Written top, right, bottom, left; kept as left, bottom, right, top.
  return {n[3], n[2], n[1], n[0]};
}

float documentRasterScale(std::string_view svg) {
  const auto tag = rootTag(svg);
  const auto value = tag ? attribute(*tag, "data-raster") : std::nullopt;
  if (!value) return 1;
  float n = 0;
  const char* end = value->data() + value->size();
  const auto r = std::from_chars(value->data(), end, n);
  // The number must fill the whole value: "2" gives 2, while "2x", "0.5" and "9" all give 1.
  if (r.ec != std::errc() || r.ptr != end || !(n >= 1) || !(n <= 8)) return 1;
  return n;
}

glm::ivec2 pixelSize(glm::vec2 stageSize, float pixelScale) {
  auto side = [&](float s) {
    const float px = std::round(s * pixelScale);
    // The cap at 1e6 comes before the cast because converting a float too large for int is
    // undefined. A side of 10.4 at scale 2 is 20.8 and becomes 21; 0.2 at scale 1 rounds to 0 and
    // is raised to 1.
    return std::clamp(std::isfinite(px) ? static_cast<int>(std::min(px, 1e6f)) : 1, 1, kMaxPixels);
  };
  return {side(stageSize.x), side(stageSize.y)};
}

std::shared_ptr<Bitmap> rasterise(std::string_view svg, int width, int height, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Bitmap> {
    if (error) *error = why;
    return nullptr;
  };
  if (width <= 0 || height <= 0 || width > kMaxPixels || height > kMaxPixels) return fail("bad pixel size");
  if (const std::string bad = checkWellFormed(svg); !bad.empty()) return fail(bad);
  if (!documentSize(svg)) return fail("no <svg> root with a width and height or a viewBox");
  // The rasteriser reads a terminated copy.
  std::string text(svg);
  // SDL reads straight from this memory without copying it, so text has to outlive rw.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return fail(SDL_GetError());
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
  // The sized loader leaves the stream open, so it is closed here whether or not loading worked.
  SDL_RWclose(rw);
  if (!loaded) return fail(IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  // Released before the result is tested, so the failure return below leaks nothing.
  SDL_FreeSurface(loaded);
  if (!rgba) return fail(SDL_GetError());
  // The rasteriser keeps the document's aspect and rounds up, so its picture can be a pixel off the
  // asked size: copy what overlaps and repeat the last row and column.
  auto bmp = std::make_shared<Bitmap>(width, height);
  auto& px = bmp->mutablePixels();
  // An empty surface has no last row or column to repeat, and h - 1 would be -1.
  if (rgba->w > 0 && rgba->h > 0) {
    for (int y = 0; y < height; ++y) {
      // Rows are stepped by pitch, in bytes, because a surface may pad them. Past the last row,
      // min keeps returning that row.
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                               std::min(y, rgba->h - 1) * rgba->pitch);
      const int n = std::min(width, rgba->w);
      std::memcpy(&px[static_cast<std::size_t>(y) * width], row, static_cast<std::size_t>(n) * 4);
      // With width 10 and a surface 9 wide, x = 9 takes row[8].
      for (int x = n; x < width; ++x) px[static_cast<std::size_t>(y) * width + x] = row[n - 1];
    }
  }
  SDL_FreeSurface(rgba);
  return bmp;
}

std::shared_ptr<Bitmap> missingMark(int width, int height) {
  // At least one pixel a side, so the slope below never divides by zero.
  width = std::clamp(width, 1, kMaxPixels);
  height = std::clamp(height, 1, kMaxPixels);
  auto bmp = std::make_shared<Bitmap>(width, height);
  const Color magenta(1, 0, 1, 1), black(0, 0, 0, 1);
  // A 64 x 32 mark gets cells of 8 pixels; small ones keep cells of 4.
  const int cell = std::max(4, std::min(width, height) / 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bmp->set(x, y, ((x / cell + y / cell) % 2) ? black : magenta);
  const float slope = static_cast<float>(height) / static_cast<float>(width);
  const int thick = std::max(1, std::min(width, height) / 16);
  for (int x = 0; x < width; ++x) {
    // At 64 x 32 the slope is 0.5, so x = 63 gives y = 31 on one diagonal and 32 - 1 - 31 = 0 on
    // the other. The strokes reach thick pixels above and below, clamped to the picture.
    const int y = static_cast<int>(x * slope);
    for (int t = -thick; t <= thick; ++t) {
      bmp->set(x, std::clamp(y + t, 0, height - 1), Color(1, 1, 1, 1));
      bmp->set(x, std::clamp(height - 1 - y + t, 0, height - 1), Color(1, 1, 1, 1));
    }
  }
  return bmp;
}

}  // namespace engine::vector_image
