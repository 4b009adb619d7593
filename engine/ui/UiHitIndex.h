#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class GameObject;
class World;

/// Speeds up UI hit tests under objects with many children (a scrolling map of thousands of
/// images). For such an object it keeps, in the object's own space, a grid of where each child's
/// subtree lies: the union of every rectangle in it, whatever is active, enabled or masked. A hit
/// test then walks only the children whose area holds the point; the others could not be hit, so
/// the result is the full walk's. The grid is made as children are added and kept up as the
/// layout changes (UiLayout.h): only a child whose subtree changed has its area worked out again,
/// and moving, scaling or turning the object itself changes nothing in its grid.
class UiHitIndex final : public UiLayoutListener {
 public:
  /// Objects with fewer children are walked whole; so are children with more objects below them
  /// than kMaxSubtree (they are indexed themselves where they have the children for it).
  static constexpr std::size_t kMinChildren = 32;
  static constexpr std::size_t kMaxSubtree = 64;

  explicit UiHitIndex(World& world);
  ~UiHitIndex();
  UiHitIndex(const UiHitIndex&) = delete;
  UiHitIndex& operator=(const UiHitIndex&) = delete;

  /// Puts into `out`, in their order, the indices of the children of `node` that the stage point
  /// can hit, and returns true; false (and `out` untouched) when every child is to be walked: the
  /// node has too few children, or the point cannot be placed in its space.
  bool candidates(const GameObject& node, glm::vec2 stage, std::vector<std::size_t>& out);
  /// Brings every grid up to the layout (run once a frame, so no hit test waits for it).
  void catchUp();

  /// Children's areas worked out so far, and grids made whole (for tests and benchmarks).
  std::uint64_t areasMade() const { return areasMade_; }
  std::uint64_t gridsMade() const { return gridsMade_; }

  void layoutChanged(const GameObject& changed) override;
  void childrenChanged(const GameObject& parent) override;

 private:
  /// A child's area in the node's space, grown by a margin. Unbounded children are walked wherever
  /// the point is; a floating child's area changed since the cells were filled, so it is looked at
  /// from the `everywhere` list instead of its old cells.
  struct Area {
    glm::vec2 lo{0}, hi{0};
    bool bounded = false;
    bool floating = false;
  };
  struct Child {
    const GameObject* object = nullptr;
    std::uint64_t serial = 0;
  };
  struct Grid {
    Ref<GameObject> node;
    std::uint64_t lastUsed = 0;
    glm::vec2 nodeSize{0};
    std::vector<Child> children;
    std::vector<Area> areas;
    std::unordered_map<const GameObject*, std::uint32_t> indexOf;
    /// Told since the last catch-up: the children list changed, or these children's subtrees did.
    bool childrenChanged = true;
    std::vector<const GameObject*> changed;
    /// Children looked at wherever the point is (unbounded, spanning many cells, or floating), in order.
    std::vector<std::size_t> everywhere;
    std::size_t floating = 0;
    glm::vec2 origin{0}, end{0}, cell{1};
    int columns = 0, rows = 0;
    /// Children by cell: cellStart[c] .. cellStart[c + 1] in cellChildren.
    std::vector<std::uint32_t> cellStart, cellChildren;
  };

  /// The area of a child's subtree in the node's space.
  Area areaOf(const GameObject& child, glm::vec2 nodeSize);
  /// Grid of a node, made when the node is a UI object; nullptr otherwise.
  Grid* gridOf(const GameObject& node, bool make);
  void catchUp(Grid& grid, const GameObject& node);
  void setFloating(Grid& grid, std::size_t i);
  void fillCells(Grid& grid);
  void sweep();

  World& world_;
  std::unordered_map<const GameObject*, Grid> grids_;
  /// The indexed objects, looked through on every change (few, and in the cache).
  std::vector<const GameObject*> nodes_;
  /// The object last told of, whose change every grid above it holds until its next catch-up, or
  /// until the tree changes shape (a rectangle set up is told of several times in a row).
  const GameObject* lastTold_ = nullptr;
  std::uint64_t uses_ = 0;
  std::uint64_t areasMade_ = 0;
  std::uint64_t gridsMade_ = 0;
};

}  // namespace engine
