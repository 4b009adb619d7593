#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// An RGBA colour with components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  /// From 0..255 components.
  static constexpr Color rgb255(int r, int g, int b, int a = 255) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  }
  /// From "#RRGGBB" or "#RRGGBBAA"; white when malformed.
  static Color fromHex(const std::string& hex);
  Color withAlpha(float alpha) const { return Color(r, g, b, alpha); }
  Color operator*(const Color& o) const { return Color(r * o.r, g * o.g, b * o.b, a * o.a); }
  Color operator+(const Color& o) const { return Color(r + o.r, g + o.g, b + o.b, a + o.a); }
  Color operator-(const Color& o) const { return Color(r - o.r, g - o.g, b - o.b, a - o.a); }
  Color operator*(float k) const { return Color(r * k, g * k, b * k, a * k); }
  bool operator==(const Color& o) const = default;
  std::uint32_t packed() const;  ///< 0xRRGGBBAA
};

/// CPU-side RGBA8 pixels (row 0 at the top). Sprites, atlases and screenshots use it; the renderer
/// uploads it to the screen when first drawn and again after a change (version()).
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(const Bitmap& other)
      : width_(other.width_), height_(other.height_), pixels_(other.pixels_), version_(other.version_) {}
  Bitmap& operator=(const Bitmap& other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    ++version_;
    return *this;
  }
  Bitmap(int width, int height, Color fill = Color(0, 0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }
  /// Pixels as 0xAABBGGRR words (bytes R, G, B, A in memory order).
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  std::vector<std::uint32_t>& mutablePixels() {
    ++version_;
    return pixels_;
  }
  std::uint64_t version() const { return version_; }
  /// Unique for the life of the process (a cache key that never repeats).
  std::uint64_t id() const { return id_; }

  Color at(int x, int y) const;
  void set(int x, int y, Color c);
  /// Draws over what is there, blending by alpha.
  void blend(int x, int y, Color c);
  void fillRect(int x, int y, int w, int h, Color c);
  void fillRoundedRect(int x, int y, int w, int h, int radius, Color c);
  void fillCircle(float cx, float cy, float radius, Color c);
  void strokeCircle(float cx, float cy, float radius, float thickness, Color c);
  void fillTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Color color);
  /// Copies another bitmap in (alpha-blended) at a position.
  void draw(const Bitmap& src, int x, int y);

  /// Loads a PNG file; nullptr (and a log line) when it cannot be read.
  static std::shared_ptr<Bitmap> loadPng(const std::string& path);
  bool savePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 1;
  std::uint64_t id_ = nextId();
  static std::uint64_t nextId();
};

}  // namespace engine
