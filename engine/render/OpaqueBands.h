#pragma once

#include <vector>

namespace engine {

/// A screen-aligned rectangle in pixels (y down) that is drawn opaque over whatever lies under it.
struct OpaqueRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// Rows of a screen, [top, bottom); empty when bottom <= top.
struct RowSpan {
  int top = 0, bottom = 0;
  bool operator==(const RowSpan&) const = default;
};

/// The rows of a `width` x `height` screen left showing by opaque rectangles that span its whole
/// width and stack, without a gap, down from its top edge and up from its bottom edge (a header and
/// a footer over the 3-D view). A margin of a pixel is kept inside each band, so that a rasteriser
/// rounding the band's edge otherwise still covers every row left out. Sorts `rects`.
RowSpan openRows(std::vector<OpaqueRect>& rects, int width, int height);

/// The rows of a view `viewHeight` tall, stretched to the nearest pixel over a screen `screenHeight`
/// tall, that the screen's rows `rows` show (one row more either side, to be safe).
RowSpan viewRowsShowing(RowSpan rows, int screenHeight, int viewHeight);

}  // namespace engine
