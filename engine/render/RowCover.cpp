#include "engine/render/RowCover.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSlack = 1.0f / 64;  // above and below a row's centre line, in pixels
constexpr int kLines = 3;            // sample lines a row: its centre and the slack either side

float lineY(int top, std::uint32_t line) {
  const int row = top + static_cast<int>(line / kLines);
  return static_cast<float>(row) + 0.5f + kSlack * (static_cast<float>(line % kLines) - 1);
}

/// Where the edge from `p` up to `q` (p.y < q.y) crosses height `y`.
float edgeX(glm::vec2 p, glm::vec2 q, float y) {
  return p.x + (q.x - p.x) * ((y - p.y) / (q.y - p.y));
}

}  // namespace

void RowCover::begin(int width, int top, int bottom) {
  width_ = width;
  top_ = top;
  bottom_ = std::max(top, bottom);
  count_ = 0;
  spans_.clear();
  covered_.clear();
}

void RowCover::add(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y) &&
        std::isfinite(c.x) && std::isfinite(c.y)))
    return;
  // Top to bottom, so that each edge runs from its upper end in every triangle it belongs to.
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  if (!(c.y > a.y)) return;
  // The sample lines within its height.
  const float first = std::max(static_cast<float>(top_), a.y - 1), last = std::min(static_cast<float>(bottom_), c.y + 1);
  if (last <= first) return;
  const auto lines = static_cast<std::uint32_t>(kLines * (bottom_ - top_));
  auto line = static_cast<std::uint32_t>(std::max(0.0f, std::floor(first - static_cast<float>(top_)))) * kLines;
  for (; line < lines; ++line) {
    const float y = lineY(top_, line);
    if (y < a.y) continue;
    if (y > c.y) break;
    const float along = edgeX(a, c, y);
    float other;
    if (y < b.y)
      other = edgeX(a, b, y);
    else if (c.y > b.y)
      other = edgeX(b, c, y);
    else
      other = b.x;
    spans_.push_back({line, std::min(along, other), std::max(along, other)});
  }
}

void RowCover::finish() {
  const auto rows = static_cast<std::size_t>(bottom_ - top_);
  covered_.assign(rows, 0);
  count_ = 0;
  if (spans_.empty() || width_ <= 0) return;
  // The spans by sample line (a counting sort), then along each line from the left.
  const std::size_t lines = rows * kLines;
  starts_.assign(lines + 1, 0);
  for (const Span& s : spans_)
    ++starts_[s.line + 1];
  for (std::size_t i = 1; i <= lines; ++i)
    starts_[i] += starts_[i - 1];
  sorted_.resize(spans_.size());
  {
    std::vector<std::uint32_t>& at = starts_;
    std::vector<std::uint32_t> next(at.begin(), at.end() - 1);
    for (const Span& s : spans_)
      sorted_[next[s.line]++] = s;
  }
  const float w = static_cast<float>(width_);
  auto lineCovered = [&](std::size_t line) {
    const auto begin = sorted_.begin() + starts_[line], end = sorted_.begin() + starts_[line + 1];
    if (begin == end) return false;
    std::sort(begin, end, [](const Span& p, const Span& q) { return p.x0 < q.x0; });
    // Spans that touch join: a centre on the edge two triangles share is coloured by one of them.
    float reach = 0;
    for (auto s = begin; s != end && s->x0 <= reach; ++s) {
      reach = std::max(reach, s->x1);
      if (reach >= w) return true;
    }
    return false;
  };
  for (std::size_t row = 0; row < rows; ++row) {
    bool all = true;
    for (int k = 0; k < kLines && all; ++k)
      all = lineCovered(row * kLines + static_cast<std::size_t>(k));
    if (all) {
      covered_[row] = 1;
      ++count_;
    }
  }
}

}  // namespace engine
