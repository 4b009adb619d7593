#include "engine/render/TriangleList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr float kOpaque = 0.999f;
constexpr std::uint32_t kNotKept = ~0u;

// Serials of what keep() made; 0 is an empty Kept's.
std::uint64_t lastKeptSerial = 0;

// A fixed order of points, to walk an edge the same way from either of its triangles.
template <class V>
bool before(const V& a, const V& b) {
  for (int k = 0; k < V::length(); ++k)
    if (a[k] != b[k]) return a[k] < b[k];
  return false;
}

}  // namespace

void TriangleList::begin(const Projection& projection) {
  projection_ = projection;
  float top = 0, bottom = projection.size.y;
  if (projection.rows.y > projection.rows.x) {
    top = std::max(top, projection.rows.x);
    bottom = std::min(bottom, projection.rows.y);
  }
  if (projection.wholePixelCorners) {
    // Corners cut to whole pixels: a triangle colours only pixels whose centres lie inside its cut
    // corners, so one whose corners all cut to 0 or less colours no column from 0 on (and likewise
    // at the other edges).
    shownX0_ = 1;
    shownY0_ = top + 1;
    shownX1_ = projection.size.x;
    shownY1_ = bottom;
  } else {
    // Wholly beyond an edge by more than a pixel: it colours no pixel.
    shownX0_ = -1;
    shownY0_ = top - 1;
    shownX1_ = projection.size.x + 1;
    shownY1_ = bottom + 1;
  }
  entries_.clear();
  // Past three times what the last frame drew from (and a floor), the left-over vertices go.
  if (vertices_.size() > 3 * verticesInUse_ + (std::size_t{1} << 16)) {
    vertices_.clear();
    ++storeSerial_;
  }
  verticesInUse_ = 0;
  keptRuns_.clear();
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

bool TriangleList::coloursNothing(const glm::vec2 (&pixels)[3]) const {
  if (!projection_.wholePixelCorners) return false;
  // The rasteriser's own cut (towards zero) of the corners; in a line, they enclose no pixel.
  for (const glm::vec2& p : pixels)
    if (!(std::fabs(p.x) < 1e9f && std::fabs(p.y) < 1e9f)) return false;
  const auto whole = [](float v) { return static_cast<std::int64_t>(static_cast<int>(v)); };
  const std::int64_t x0 = whole(pixels[0].x), y0 = whole(pixels[0].y);
  return (whole(pixels[1].x) - x0) * (whole(pixels[2].y) - y0) ==
         (whole(pixels[1].y) - y0) * (whole(pixels[2].x) - x0);
}

void TriangleList::push(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth, int order) {
  if (coloursNothing(pixels)) return;
  const bool blend = colors[0].a < kOpaque || colors[1].a < kOpaque || colors[2].a < kOpaque;
  entries_.push_back({depth, order, static_cast<std::uint32_t>(vertices_.size()), blend});
  verticesInUse_ += 3;
  // A flat-shaded triangle's corners share one colour: its bytes are worked out once.
  RenderSystem::PackedVertex v = RenderSystem::pack(pixels[0].x, pixels[0].y, colors[0]);
  vertices_.push_back(v);
  for (int i = 1; i < 3; ++i) {
    if (!(colors[i] == colors[i - 1])) v = RenderSystem::pack(0, 0, colors[i]);
    v.x = pixels[i].x;
    v.y = pixels[i].y;
    vertices_.push_back(v);
  }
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
  out.serial_ = ++lastKeptSerial;
  out.storedIn_ = storeSerial_;
  out.storedAt_ = base;
}

void TriangleList::addKept(const Kept& kept, int order) {
  if (kept.storedIn_ != storeSerial_) {
    kept.storedIn_ = storeSerial_;
    kept.storedAt_ = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), kept.vertices_.begin(), kept.vertices_.end());
  }
  const std::uint32_t base = kept.storedAt_;
  verticesInUse_ += kept.vertices_.size();
  const auto first = static_cast<std::uint32_t>(entries_.size());
  for (Entry e : kept.entries_) {
    e.first += base;
    e.order = order;
    entries_.push_back(e);
  }
  if (!kept.entries_.empty())
    keptRuns_.push_back({&kept, kept.serial_, order, first, static_cast<std::uint32_t>(kept.entries_.size())});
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
        // Worked out from the same end whichever way the edge is walked, so a neighbour sharing
        // the edge gets the very same point and no crack opens between the two.
        const bool flip = before(pts[j], pts[i]);
        const std::size_t from = flip ? j : i, to = flip ? i : j;
        const float t = (limit - pts[from][axis]) / (pts[to][axis] - pts[from][axis]);
        nextPts.push_back(pts[from] + (pts[to] - pts[from]) * t);
        nextCols.push_back(cols[from] + (cols[to] - cols[from]) * t);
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
      // From the same end whichever way the edge is walked, as for the band below.
      const bool flip = before(b, a);
      const glm::vec3& from = flip ? b : a;
      const glm::vec3& to = flip ? a : b;
      const Color& fromColor = flip ? colors[j] : colors[i];
      const Color& toColor = flip ? colors[i] : colors[j];
      const float t = (nearZ - from.z) / (to.z - from.z);
      points[n] = from + (to - from) * t;
      points[n].z = nearZ;  // exactly on the plane, never behind it through rounding
      cols[n++] = fromColor + (toColor - fromColor) * t;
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

namespace {

/// Orders as (draw order ascending, depth descending): the unsigned order of the key is the draw order.
std::uint64_t sortKey(int order, float depth) {
  const auto orderBits = static_cast<std::uint32_t>(order) ^ 0x80000000u;
  std::uint32_t d;
  std::memcpy(&d, &depth, sizeof d);
  d = (d & 0x80000000u) ? ~d : (d | 0x80000000u);  // ascending as the float ascends
  return (static_cast<std::uint64_t>(orderBits) << 32) | ~d;
}

}  // namespace

bool TriangleList::offTarget(const Entry& e) const {
  // Wholly beyond one side of the shown part of the target: it colours no pixel there.
  const RenderSystem::PackedVertex* v = &vertices_[e.first];
  return (v[0].x < shownX0_ && v[1].x < shownX0_ && v[2].x < shownX0_) ||
         (v[0].y < shownY0_ && v[1].y < shownY0_ && v[2].y < shownY0_) ||
         (v[0].x >= shownX1_ && v[1].x >= shownX1_ && v[2].x >= shownX1_) ||
         (v[0].y >= shownY1_ && v[1].y >= shownY1_ && v[2].y >= shownY1_);
}

void TriangleList::collectKeys(std::uint32_t from, std::uint32_t to) {
  for (std::uint32_t i = from; i < to; ++i)
    if (!offTarget(entries_[i])) keys_.push_back({sortKey(entries_[i].order, entries_[i].depth), i});
}

void TriangleList::sortKeys() {
  // A stable radix sort of the keys, which come in the order the entries were added: equal keys
  // keep that order, frame after frame. Linear in the count, whatever moved since the last frame.
  // Every byte's counts come from one pass; a byte all keys share is skipped.
  const std::size_t n = keys_.size();
  if (n < 2) return;
  keyScratch_.resize(n);
  std::array<std::array<std::uint32_t, 256>, 8> counts{};
  for (const Key& k : keys_)
    for (int b = 0; b < 8; ++b)
      ++counts[b][(k.key >> (8 * b)) & 0xff];
  for (int b = 0; b < 8; ++b) {
    const int shift = 8 * b;
    std::array<std::uint32_t, 256>& start = counts[b];
    if (start[(keys_[0].key >> shift) & 0xff] == n) continue;  // every key has this byte
    std::uint32_t sum = 0;
    for (std::uint32_t& c : start) {
      const std::uint32_t count = c;
      c = sum;
      sum += count;
    }
    for (const Key& k : keys_)
      keyScratch_[start[(k.key >> shift) & 0xff]++] = k;
    keys_.swap(keyScratch_);
  }
}

void TriangleList::sortAll() {
  keys_.clear();
  collectKeys(0, static_cast<std::uint32_t>(entries_.size()));
  sortKeys();
  // The kept triangles' order, to be taken up again next frame.
  keptIndexOf_.assign(entries_.size(), kNotKept);
  for (std::uint32_t k = 0; k < keptEntries_.size(); ++k)
    keptIndexOf_[keptEntries_[k]] = k;
  keptOrder_.clear();
  for (const Key& k : keys_) {
    emit(k.index);
    if (keptIndexOf_[k.index] != kNotKept) keptOrder_.push_back({k.key, keptIndexOf_[k.index]});
  }
}

void TriangleList::sortMerged() {
  // Only the triangles between the kept runs are sorted; merged by (key, order added), as the
  // stable sort of them all would order them.
  keys_.clear();
  std::uint32_t next = 0;
  for (const KeptRun& run : keptRuns_) {
    collectKeys(next, run.first);
    next = run.first + run.count;
  }
  collectKeys(next, static_cast<std::uint32_t>(entries_.size()));
  sortKeys();
  std::size_t a = 0, b = 0;
  while (a < keptOrder_.size() && b < keys_.size()) {
    const std::uint32_t keptEntry = keptEntries_[keptOrder_[a].index];
    const Key& k = keys_[b];
    if (keptOrder_[a].key < k.key || (keptOrder_[a].key == k.key && keptEntry < k.index)) {
      emit(keptEntry);
      ++a;
    } else {
      emit(k.index);
      ++b;
    }
  }
  for (; a < keptOrder_.size(); ++a)
    emit(keptEntries_[keptOrder_[a].index]);
  for (; b < keys_.size(); ++b)
    emit(keys_[b].index);
}

void TriangleList::emit(std::uint32_t entry) {
  const Entry& e = entries_[entry];
  if (e.blend != runBlend_) {
    flushRun();
    runBlend_ = e.blend;
  }
  drawn_.push_back(static_cast<int>(e.first));
  drawn_.push_back(static_cast<int>(e.first) + 1);
  drawn_.push_back(static_cast<int>(e.first) + 2);
}

void TriangleList::draw(RenderSystem& render) {
  if (entries_.empty()) return;
  keptEntries_.clear();
  for (const KeptRun& run : keptRuns_)
    for (std::uint32_t i = 0; i < run.count; ++i)
      keptEntries_.push_back(run.first + i);
  // The vertices stay where they were added; the sorted order goes to the screen as indices.
  drawn_.clear();
  drawn_.reserve(3 * entries_.size());
  runs_.clear();
  runStart_ = 0;
  runBlend_ = false;
  // The kept triangles' last order holds while they are the same and so is what leaves them out.
  if (keptRuns_ == lastKeptRuns_ && projection_ == lastProjection_) {
    sortMerged();
  } else {
    sortAll();
    lastKeptRuns_ = keptRuns_;
    lastProjection_ = projection_;
  }
  flushRun();
  const int vertexCount = static_cast<int>(vertices_.size());
  for (const Run& run : runs_)
    render.drawTriangles(vertices_.data(), vertexCount, drawn_.data() + run.start, static_cast<int>(run.count),
                         run.blend);
}

const RowCover& TriangleList::keptCover() {
  if (keptRuns_ == coverRuns_ && projection_ == coverProjection_) return cover_;
  coverRuns_ = keptRuns_;
  coverProjection_ = projection_;
  const glm::vec2 size = projection_.size;
  int top = 0, bottom = static_cast<int>(size.y);
  if (projection_.rows.y > projection_.rows.x) {
    top = std::max(top, static_cast<int>(projection_.rows.x));
    bottom = std::min(bottom, static_cast<int>(projection_.rows.y));
  }
  cover_.begin(static_cast<int>(size.x), top, bottom);
  // SDL's software rasteriser cuts the corners towards zero and colours the pixels whose centres
  // lie inside what it cut.
  const bool whole = projection_.wholePixelCorners;
  auto corner = [whole](const RenderSystem::PackedVertex& v) {
    return whole ? glm::vec2(static_cast<float>(static_cast<int>(v.x)), static_cast<float>(static_cast<int>(v.y)))
                 : glm::vec2(v.x, v.y);
  };
  for (const KeptRun& run : keptRuns_)
    for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
      const Entry& e = entries_[i];
      if (e.blend || offTarget(e)) continue;
      const RenderSystem::PackedVertex* v = &vertices_[e.first];
      cover_.add(corner(v[0]), corner(v[1]), corner(v[2]));
    }
  cover_.finish();
  return cover_;
}

void TriangleList::flushRun() {
  if (drawn_.size() > runStart_) runs_.push_back({runStart_, drawn_.size() - runStart_, runBlend_});
  runStart_ = drawn_.size();
}

}  // namespace engine
