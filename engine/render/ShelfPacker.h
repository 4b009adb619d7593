#pragma once

// Private to the render module: places rectangles in a page of fixed size (the texts' shared
// texture), reusing the room of the ones taken out.

#include <vector>

namespace engine {

/// Rectangles laid on shelves across a page: a shelf's height is its first rectangle's, rounded up
/// to eight pixels, and it takes rectangles of its height class left to right; a rectangle taken
/// out leaves its room on the shelf to the next that fits.
class ShelfPacker {
 public:
  struct Place {
    int x = 0, y = 0;
  };
  ShelfPacker(int width, int height) : width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  /// Room for a width x height rectangle; false when the page has none (or it is larger than the page).
  bool place(int width, int height, Place& out);
  /// Gives back the room of a rectangle placed at `at` with this width.
  void release(Place at, int width);

 private:
  struct Gap {
    int x, width;
  };
  struct Shelf {
    int y, height;
    std::vector<Gap> gaps;  // free room, left to right, none touching
  };
  static bool takeFrom(Shelf& shelf, int width, Place& out);

  int width_, height_;
  int top_ = 0;  // the rows [0, top_) have shelves
  std::vector<Shelf> shelves_;
};

}  // namespace engine
