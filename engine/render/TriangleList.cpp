#include "engine/render/TriangleList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kOpaque = 0.999f;

}  // namespace

void TriangleList::begin(const Projection& projection) {
  projection_ = projection;
  entries_.clear();
  vertices_.clear();
}

void TriangleList::addProjected(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth,
                                int order) {
  // Corners just past the near plane project tens of thousands of pixels away, where the screen's
  // rasteriser drops the triangle and leaves a hole: such triangles are cut to a band around the
  // target first.
  const glm::vec2 lo = -projection_.size, hi = 2.0f * projection_.size;
  bool inside = true;
  for (const glm::vec2& p : pixels)
    inside = inside && p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
  if (!inside) {
    addGuarded(pixels, colors, depth, order, lo, hi);
    return;
  }
  push(pixels, colors, depth, order);
}

void TriangleList::push(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth, int order) {
  const bool blend = colors[0].a < kOpaque || colors[1].a < kOpaque || colors[2].a < kOpaque;
  entries_.push_back({depth, order, static_cast<std::uint32_t>(vertices_.size()), blend});
  for (int i = 0; i < 3; ++i)
    vertices_.push_back(RenderSystem::pack(pixels[i].x, pixels[i].y, colors[i]));
}

void TriangleList::keep(std::size_t from, Kept& out) const {
  out.clear();
  if (from >= entries_.size()) return;
  const std::uint32_t base = entries_[from].first;
  for (std::size_t i = from; i < entries_.size(); ++i) {
    Entry e = entries_[i];
    e.first -= base;
    out.entries_.push_back(e);
  }
  out.vertices_.assign(vertices_.begin() + base, vertices_.end());
}

void TriangleList::addKept(const Kept& kept, int order) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), kept.vertices_.begin(), kept.vertices_.end());
  for (Entry e : kept.entries_) {
    e.first += base;
    e.order = order;
    entries_.push_back(e);
  }
}

void TriangleList::addGuarded(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth, int order,
                              glm::vec2 lo, glm::vec2 hi) {
  // Sutherland-Hodgman against the four sides of the band; colours follow linearly on screen.
  std::vector<glm::vec2> pts(pixels, pixels + 3), nextPts;
  std::vector<Color> cols(colors, colors + 3), nextCols;
  for (int side = 0; side < 4 && !pts.empty(); ++side) {
    const int axis = side % 2;
    const float limit = side < 2 ? lo[axis] : hi[axis];
    auto in = [&](const glm::vec2& p) { return side < 2 ? p[axis] >= limit : p[axis] <= limit; };
    nextPts.clear();
    nextCols.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const std::size_t j = (i + 1) % pts.size();
      const bool aIn = in(pts[i]), bIn = in(pts[j]);
      if (aIn) {
        nextPts.push_back(pts[i]);
        nextCols.push_back(cols[i]);
      }
      if (aIn != bIn) {
        const float t = (limit - pts[i][axis]) / (pts[j][axis] - pts[i][axis]);
        nextPts.push_back(pts[i] + (pts[j] - pts[i]) * t);
        nextCols.push_back(cols[i] + (cols[j] - cols[i]) * t);
      }
    }
    pts.swap(nextPts);
    cols.swap(nextCols);
  }
  for (glm::vec2& p : pts)
    p = glm::clamp(p, lo, hi);  // rounding may leave a corner a hair outside
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    const glm::vec2 px[3] = {pts[0], pts[i], pts[i + 1]};
    const Color c[3] = {cols[0], cols[i], cols[i + 1]};
    push(px, c, depth, order);
  }
}

int TriangleList::add(const glm::vec3 (&corners)[3], const Color (&colors)[3], int order) {
  const float nearZ = projection_.nearClip;
  const int inFront = (corners[0].z > nearZ) + (corners[1].z > nearZ) + (corners[2].z > nearZ);
  if (inFront == 0) return 0;
  if (inFront == 3) {
    const glm::vec2 px[3] = {project(corners[0]), project(corners[1]), project(corners[2])};
    addProjected(px, colors, (corners[0].z + corners[1].z + corners[2].z) / 3.0f, order);
    return 1;
  }
  // One plane cuts a triangle into a triangle or a quad.
  glm::vec3 points[4];
  Color cols[4];
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const glm::vec3& a = corners[i];
    const glm::vec3& b = corners[j];
    const bool aIn = a.z > nearZ, bIn = b.z > nearZ;
    if (aIn) {
      points[n] = a;
      cols[n++] = colors[i];
    }
    if (aIn != bIn) {
      const float t = (nearZ - a.z) / (b.z - a.z);
      points[n] = a + (b - a) * t;
      points[n].z = nearZ;  // exactly on the plane, never behind it through rounding
      cols[n++] = colors[i] + (colors[j] - colors[i]) * t;
    }
  }
  addClippedPolygon(points, cols, n, order);
  return n - 2;
}

void TriangleList::addClippedPolygon(const glm::vec3* points, const Color* colors, int count, int order) {
  float depth = 0;
  for (int i = 0; i < count; ++i)
    depth += points[i].z;
  depth /= static_cast<float>(count);
  for (int i = 1; i + 1 < count; ++i) {
    const glm::vec2 px[3] = {project(points[0]), project(points[i]), project(points[i + 1])};
    const Color c[3] = {colors[0], colors[i], colors[i + 1]};
    addProjected(px, c, depth, order);
  }
}

void TriangleList::sortEntries() {
  const auto before = [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.first < b.first;  // equal depths keep the order they came in, frame after frame
  };
  // While the view holds, last frame's order is still sorted, or nearly (a few objects moved):
  // put the entries in that order and finish with an insertion sort, given a budget of moves; past
  // the budget (the view turned) a full sort. The order is total, so each way gives the same sequence.
  bool kept = false;
  if (lastOrder_.size() == entries_.size()) {
    candidate_.clear();
    for (std::uint32_t k : lastOrder_)
      candidate_.push_back(entries_[k]);
    std::size_t budget = candidate_.size() * 4;
    kept = true;
    for (std::size_t i = 1; i < candidate_.size() && kept; ++i) {
      if (!before(candidate_[i], candidate_[i - 1])) continue;
      const Entry e = candidate_[i];
      std::size_t j = i;
      for (; j > 0 && before(e, candidate_[j - 1]); --j) {
        candidate_[j] = candidate_[j - 1];
        if (budget-- == 0) {
          kept = false;
          break;
        }
      }
      candidate_[j] = e;
    }
    if (kept) entries_.swap(candidate_);
  }
  if (!kept) std::sort(entries_.begin(), entries_.end(), before);
  lastOrder_.clear();
  for (const Entry& e : entries_)
    lastOrder_.push_back(e.first / 3);
}

void TriangleList::draw(RenderSystem& render) {
  if (entries_.empty()) return;
  sortEntries();
  sorted_.clear();
  sorted_.reserve(vertices_.size());
  std::size_t runStart = 0;
  bool runBlend = entries_.front().blend;
  auto flush = [&] {
    const std::size_t count = sorted_.size() - runStart;
    if (count > 0)
      render.drawTriangles(sorted_.data() + runStart, static_cast<int>(count), nullptr, runBlend);
    runStart = sorted_.size();
  };
  for (const Entry& e : entries_) {
    if (e.blend != runBlend) {
      flush();
      runBlend = e.blend;
    }
    sorted_.insert(sorted_.end(), vertices_.begin() + e.first, vertices_.begin() + e.first + 3);
  }
  flush();
}

}  // namespace engine
