#include "engine/render/OpaqueBands.h"

#include <algorithm>
#include <cmath>

namespace engine {

RowSpan openRows(std::vector<OpaqueRect>& rects, int width, int height) {
  constexpr double kMargin = 1;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  std::erase_if(rects, [&](const OpaqueRect& r) { return !(r.x0 <= 0 && r.x1 >= w && r.y1 > r.y0); });
  // Down from the top edge: each band starts where the ones above reach, or above.
  std::sort(rects.begin(), rects.end(), [](const OpaqueRect& a, const OpaqueRect& b) { return a.y0 < b.y0; });
  float reach = 0;
  for (const OpaqueRect& r : rects) {
    if (r.y0 > reach) break;
    reach = std::max(reach, r.y1);
  }
  // A row is covered when its centre lies a margin inside the band.
  const int top = std::clamp(static_cast<int>(std::floor(reach - kMargin + 0.5)), 0, height);
  // Up from the bottom edge.
  std::sort(rects.begin(), rects.end(), [](const OpaqueRect& a, const OpaqueRect& b) { return a.y1 > b.y1; });
  reach = h;
  for (const OpaqueRect& r : rects) {
    if (r.y1 < reach) break;
    reach = std::min(reach, r.y0);
  }
  const int bottom = std::clamp(static_cast<int>(std::ceil(reach + kMargin - 0.5)), 0, height);
  return {top, std::max(top, bottom)};
}

RowSpan viewRowsShowing(RowSpan rows, int screenHeight, int viewHeight) {
  if (rows.bottom <= rows.top || screenHeight <= 0 || viewHeight <= 0) return {0, 0};
  if (rows.top <= 0 && rows.bottom >= screenHeight) return {0, viewHeight};
  // A screen row's centre samples the view's row under it.
  const double k = static_cast<double>(viewHeight) / screenHeight;
  const int first = static_cast<int>(std::floor((rows.top + 0.5) * k)) - 1;
  const int last = static_cast<int>(std::floor((rows.bottom - 0.5) * k)) + 1;
  return {std::clamp(first, 0, viewHeight), std::clamp(last + 1, 0, viewHeight)};
}

}  // namespace engine
