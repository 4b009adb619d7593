#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Which rows of a target opaque triangles cover from side to side, drawn by a rasteriser that
/// colours the pixels whose centres lie inside a triangle and, where two triangles share an edge,
/// colours a centre on it from one of them (OpenGL's rule). A row counts as covered where every
/// pixel centre along it lies inside the triangles, and so does every point a sixty-fourth of a
/// pixel above and below it: the rasteriser's rounding of the corners to its sub-pixel grid cannot
/// open a gap there. The edges shared by two triangles meet exactly: each edge is worked out from
/// its upper end whichever triangle it belongs to.
class RowCover {
 public:
  /// Starts over for a target `width` pixels wide, looking at its rows [top, bottom).
  void begin(int width, int top, int bottom);
  /// An opaque triangle, in target pixels (y down).
  void add(glm::vec2 a, glm::vec2 b, glm::vec2 c);
  /// Works the covered rows out from the triangles added since begin().
  void finish();
  /// Whether row `y` is covered (false outside [top, bottom) and before finish()).
  bool covered(int y) const {
    return y >= top_ && y < bottom_ && static_cast<std::size_t>(y - top_) < covered_.size() &&
           covered_[static_cast<std::size_t>(y - top_)] != 0;
  }
  /// How many rows are covered.
  int count() const { return count_; }

 private:
  struct Span {
    std::uint32_t line;  // the sample line: three a row
    float x0, x1;
  };
  int width_ = 0, top_ = 0, bottom_ = 0, count_ = 0;
  std::vector<Span> spans_, sorted_;
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint8_t> covered_;
};

}  // namespace engine
