#include "engine/ui/UiHitIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A child spanning more cells than this is looked at wherever the point is.
constexpr int kMaxCellsPerChild = 16;
constexpr int kMaxCells = 128;
constexpr float kInf = std::numeric_limits<float>::infinity();

// The rectangle transform of a transform, found without a dynamic cast in the usual cases.
const RectTransform* asRect(const Transform& t) {
  if (typeid(t) == typeid(RectTransform)) return static_cast<const RectTransform*>(&t);
  if (typeid(t) == typeid(Transform)) return nullptr;
  return dynamic_cast<const RectTransform*>(&t);
}

bool finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

glm::vec2 sizeOf(const GameObject& g) {
  const RectTransform* r = asRect(g.transform());
  return r ? r->size() : glm::vec2(0);
}

}  // namespace

UiHitIndex::UiHitIndex(World& world) : world_(world) { addUiLayoutListener(this); }

UiHitIndex::~UiHitIndex() { removeUiLayoutListener(this); }

UiHitIndex::Area UiHitIndex::areaOf(const GameObject& child, glm::vec2 nodeSize) {
  ++areasMade_;
  glm::vec2 lo{kInf}, hi{-kInf};
  bool bounded = true;
  std::size_t count = 0;
  // Every rectangle of the subtree in the node's space, sizes worked out down the tree as
  // RectTransform::size works them out up it (the same sums). A point's place in a rectangle
  // follows from its place in the node's plane only while no depth leans into x or y; below a
  // transform that is not a rectangle, changes are not told (UiLayout.h).
  const auto add = [&](const auto& self, const GameObject& g, const glm::mat4& m, glm::vec2 parentSize) -> void {
    if (!bounded || ++count > kMaxSubtree) {
      bounded = false;
      return;
    }
    const RectTransform* r = asRect(g.transform());
    if (!r) {
      bounded = false;
      return;
    }
    const glm::vec2 size = r->sizeDelta() + parentSize * (r->anchorMax() - r->anchorMin());
    const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (m[2][0] != 0 || m[2][1] != 0 || !(std::fabs(det) >= 1e-8f)) {
      bounded = false;
      return;
    }
    const glm::vec2 pivot = r->pivot();
    const Rect rc{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    for (const glm::vec2 c : {glm::vec2(rc.x, rc.y), glm::vec2(rc.x + rc.width, rc.y), glm::vec2(rc.x, rc.y + rc.height),
                              glm::vec2(rc.x + rc.width, rc.y + rc.height)}) {
      const glm::vec2 p(m * glm::vec4(c, 0, 1));
      if (!finite(p)) bounded = false;
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    for (const auto& c : g.children()) {
      if (!bounded) return;
      self(self, *c, m * c->transform().localMatrix(), size);
    }
  };
  add(add, child, child.transform().localMatrix(), nodeSize);
  Area area;
  area.bounded = bounded;
  if (!bounded) return area;
  if (lo.x <= hi.x && lo.y <= hi.y) {
    // Room for the rounding of the full walk's inverse matrices.
    const float reach = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y), hi.x - lo.x,
                                  hi.y - lo.y});
    const float margin = 0.01f + 1e-4f * reach;
    area.lo = lo - margin;
    area.hi = hi + margin;
  } else {
    // No rectangle at all: nothing in it can be hit.
    area.lo = glm::vec2(kInf);
    area.hi = glm::vec2(-kInf);
  }
  return area;
}

UiHitIndex::Grid* UiHitIndex::gridOf(const GameObject& node, bool make) {
  auto it = grids_.find(&node);
  if (it == grids_.end()) {
    if (!make || !asRect(node.transform())) return nullptr;
    it = grids_.try_emplace(&node).first;
    it->second.node = Ref<GameObject>(const_cast<GameObject*>(&node));
    nodes_.push_back(&node);
    lastTold_ = nullptr;
    ++gridsMade_;
  } else if (it->second.node.get() != &node) {
    // Another object where a destroyed one was.
    it->second = Grid{};
    it->second.node = Ref<GameObject>(const_cast<GameObject*>(&node));
    lastTold_ = nullptr;
    ++gridsMade_;
  }
  return &it->second;
}

void UiHitIndex::layoutChanged(const GameObject& changed) {
  if (nodes_.empty() || &changed == lastTold_ || &changed.world() != &world_) return;
  lastTold_ = &changed;
  // Each indexed object above learns which of its children holds the change.
  const GameObject* below = &changed;
  for (const GameObject* g = changed.parent(); g; below = g, g = g->parent()) {
    if (std::find(nodes_.begin(), nodes_.end(), g) == nodes_.end()) continue;
    Grid& grid = grids_.find(g)->second;
    if (grid.changed.size() <= grid.children.size() + 64)
      grid.changed.push_back(below);
    else
      grid.childrenChanged = true;
  }
}

void UiHitIndex::childrenChanged(const GameObject& parent) {
  if (&parent.world() != &world_) return;
  lastTold_ = nullptr;
  if (Grid* grid = gridOf(parent, parent.childCount() >= kMinChildren)) grid->childrenChanged = true;
  layoutChanged(parent);
}

void UiHitIndex::setFloating(Grid& grid, std::size_t i) {
  Area& a = grid.areas[i];
  if (a.floating) return;
  a.floating = true;
  ++grid.floating;
  const auto at = std::lower_bound(grid.everywhere.begin(), grid.everywhere.end(), i);
  if (at == grid.everywhere.end() || *at != i) grid.everywhere.insert(at, i);
}

void UiHitIndex::catchUp() {
  for (auto it = grids_.begin(); it != grids_.end();) {
    if (const GameObject* node = it->second.node.get()) {
      catchUp(it->second, *node);
      ++it;
    } else {
      std::erase(nodes_, it->first);
      it = grids_.erase(it);
    }
  }
}

void UiHitIndex::catchUp(Grid& grid, const GameObject& node) {
  lastTold_ = nullptr;
  const glm::vec2 size = sizeOf(node);
  const auto& live = node.children();
  bool fresh = false;
  if (size != grid.nodeSize) {
    // Stretched children follow the node's size: every area is made again.
    grid.nodeSize = size;
    grid.children.clear();
    grid.areas.clear();
    grid.changed.clear();
    grid.childrenChanged = true;
    fresh = true;
  }
  // Children whose areas are made in this catch-up need no second look for their changes.
  std::size_t made = grid.children.size();
  if (grid.childrenChanged && !fresh && live.size() >= grid.children.size() &&
      std::equal(grid.children.begin(), grid.children.end(), live.begin(), [](const Child& k, const auto& c) {
        return k.object == c.get() && k.serial == c->serial();
      })) {
    // Only added at the end (the usual case, as a list fills): they float until the cells are
    // filled again.
    for (std::size_t i = grid.children.size(); i < live.size(); ++i) {
      const GameObject& c = *live[i];
      grid.children.push_back({&c, c.serial()});
      grid.areas.push_back(areaOf(c, size));
      grid.indexOf[&c] = static_cast<std::uint32_t>(i);
      setFloating(grid, i);
    }
    grid.childrenChanged = false;
  }
  if (grid.childrenChanged) {
    // Children keep their order when others are taken out, and new ones come last; a child known
    // by its object and serial keeps its area, the others get theirs made.
    std::vector<Child> children;
    std::vector<Area> areas;
    children.reserve(live.size());
    areas.reserve(live.size());
    std::size_t j = 0;
    bool kept = true;
    made = live.size();
    for (const auto& c : live) {
      while (j < grid.children.size() &&
             !(grid.children[j].object == c.get() && grid.children[j].serial == c->serial())) {
        ++j;
        kept = false;
      }
      children.push_back({c.get(), c->serial()});
      if (j < grid.children.size()) {
        areas.push_back(grid.areas[j++]);
      } else {
        made = std::min(made, areas.size());
        areas.push_back(areaOf(*c, size));
        areas.back().floating = true;  // not in any cell yet
      }
    }
    if (j < grid.children.size()) kept = false;
    const std::size_t before = grid.children.size();
    grid.children = std::move(children);
    grid.areas = std::move(areas);
    if (!kept || fresh) {
      grid.indexOf.clear();
      for (std::size_t i = 0; i < grid.children.size(); ++i)
        grid.indexOf[grid.children[i].object] = static_cast<std::uint32_t>(i);
      fillCells(grid);
    } else {
      // Only added at the end: they float until the cells are filled again.
      for (std::size_t i = before; i < grid.children.size(); ++i) {
        grid.indexOf[grid.children[i].object] = static_cast<std::uint32_t>(i);
        grid.areas[i].floating = false;
        setFloating(grid, i);
      }
    }
    grid.childrenChanged = false;
  }
  std::sort(grid.changed.begin(), grid.changed.end());
  grid.changed.erase(std::unique(grid.changed.begin(), grid.changed.end()), grid.changed.end());
  for (const GameObject* c : grid.changed) {
    const auto it = grid.indexOf.find(c);
    if (it == grid.indexOf.end()) continue;
    const std::size_t i = it->second;
    if (i >= made || i >= live.size() || live[i].get() != c) continue;
    const Area old = grid.areas[i];
    Area& a = grid.areas[i];
    a = areaOf(*c, size);
    a.floating = false;
    if (old.floating) {
      a.floating = true;
    } else {
      setFloating(grid, i);
    }
  }
  grid.changed.clear();
  if (grid.floating > 64 + grid.children.size() / 8) fillCells(grid);
}

void UiHitIndex::fillCells(Grid& grid) {
  const std::size_t n = grid.areas.size();
  glm::vec2 lo{kInf}, hi{-kInf};
  std::size_t bounded = 0;
  for (Area& a : grid.areas) {
    a.floating = false;
    if (a.bounded && a.lo.x <= a.hi.x) {
      lo = glm::min(lo, a.lo);
      hi = glm::max(hi, a.hi);
      ++bounded;
    }
  }
  grid.floating = 0;
  grid.everywhere.clear();
  grid.columns = grid.rows = 0;
  if (bounded > 0) {
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-3f));
    const float aspect = extent.x / extent.y;
    const auto count = static_cast<float>(bounded);
    grid.columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * aspect))), 1, kMaxCells);
    grid.rows = std::clamp(static_cast<int>(std::ceil(std::sqrt(count / aspect))), 1, kMaxCells);
    grid.origin = lo;
    grid.end = hi;
    grid.cell = extent / glm::vec2(grid.columns, grid.rows);
  }
  const auto span = [&](const Area& a, int& x0, int& y0, int& x1, int& y1) {
    x0 = std::clamp(static_cast<int>(std::floor((a.lo.x - grid.origin.x) / grid.cell.x)), 0, grid.columns - 1);
    x1 = std::clamp(static_cast<int>(std::floor((a.hi.x - grid.origin.x) / grid.cell.x)), 0, grid.columns - 1);
    y0 = std::clamp(static_cast<int>(std::floor((a.lo.y - grid.origin.y) / grid.cell.y)), 0, grid.rows - 1);
    y1 = std::clamp(static_cast<int>(std::floor((a.hi.y - grid.origin.y) / grid.cell.y)), 0, grid.rows - 1);
    return (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCellsPerChild;
  };
  const std::size_t cells = static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);
  grid.cellStart.assign(cells + 1, 0);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<char> inCells(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Area& a = grid.areas[i];
    if (a.bounded && a.lo.x > a.hi.x) continue;  // never hit
    if (!a.bounded || !span(a, x0, y0, x1, y1)) {
      grid.everywhere.push_back(i);
      continue;
    }
    inCells[i] = 1;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        ++grid.cellStart[static_cast<std::size_t>(y * grid.columns + x) + 1];
  }
  for (std::size_t c = 0; c < cells; ++c)
    grid.cellStart[c + 1] += grid.cellStart[c];
  grid.cellChildren.assign(grid.cellStart[cells], 0);
  std::vector<std::uint32_t> next(grid.cellStart.begin(), grid.cellStart.end() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (!inCells[i]) continue;
    span(grid.areas[i], x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        grid.cellChildren[next[static_cast<std::size_t>(y * grid.columns + x)]++] = static_cast<std::uint32_t>(i);
  }
}

bool UiHitIndex::candidates(const GameObject& node, glm::vec2 stage, std::vector<std::size_t>& out) {
  if (node.childCount() < kMinChildren) return false;
  const glm::mat4& world = node.transform().localToWorld();
  // A node squeezed flat in the screen's plane places points too loosely to leave anything out.
  const float det = world[0][0] * world[1][1] - world[0][1] * world[1][0];
  if (!(std::fabs(det) >= 1e-6f)) return false;
  const glm::vec2 q(glm::inverse(world) * glm::vec4(stage, 0, 1));
  if (!finite(q)) return false;
  Grid* found = gridOf(node, true);
  if (!found) return false;
  Grid& grid = *found;
  if (grid.childrenChanged || !grid.changed.empty() || sizeOf(node) != grid.nodeSize) catchUp(grid, node);
  // Told nothing of a change the walk would see: the children are as the grid has them.
  if (grid.children.size() != node.childCount()) return false;
  const auto holds = [&](std::size_t i) {
    const Area& a = grid.areas[i];
    return !a.bounded || (q.x >= a.lo.x && q.x <= a.hi.x && q.y >= a.lo.y && q.y <= a.hi.y);
  };
  out.clear();
  const std::uint32_t* from = nullptr;
  const std::uint32_t* to = nullptr;
  // Cells are found as the areas' spans were: the same sums, clamped alike at the far edges.
  if (grid.columns > 0 && q.x >= grid.origin.x && q.y >= grid.origin.y && q.x <= grid.end.x && q.y <= grid.end.y) {
    const int fx = std::clamp(static_cast<int>(std::floor((q.x - grid.origin.x) / grid.cell.x)), 0, grid.columns - 1);
    const int fy = std::clamp(static_cast<int>(std::floor((q.y - grid.origin.y) / grid.cell.y)), 0, grid.rows - 1);
    const std::size_t c = static_cast<std::size_t>(fy * grid.columns + fx);
    from = grid.cellChildren.data() + grid.cellStart[c];
    to = grid.cellChildren.data() + grid.cellStart[c + 1];
  }
  // Both lists are in child order: merged, they stay so. A floating child's old cells are passed over.
  auto e = grid.everywhere.begin();
  while (from != to || e != grid.everywhere.end()) {
    if (e == grid.everywhere.end() || (from != to && *from < *e)) {
      const std::size_t i = *from++;
      if (!grid.areas[i].floating && holds(i)) out.push_back(i);
    } else {
      const std::size_t i = *e++;
      if (holds(i)) out.push_back(i);
    }
  }
  return true;
}

}  // namespace engine
