#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/render/RowCover.h"

namespace engine {

/// The triangles of one frame of the 3-D view: camera-space triangles are cut at the near plane,
/// projected to target pixels, sorted by draw order and then back to front (ties in the order they
/// were added), and handed to the render system in runs (opaque runs draw without blending); those
/// that would colour no pixel shown are left out.
/// Reused from frame to frame: while the kept triangles added are those of the last frame, their
/// order is kept too and only the others are sorted, then merged in.
class TriangleList {
 public:
  /// How camera space maps to the target: tangents of the half fields of view, the near plane
  /// (world units) and the target's pixel size.
  struct Projection {
    glm::vec2 halfTan{1, 1};
    float nearClip = 0.3f;
    glm::vec2 size{640, 1120};
    /// The target's rows that show, [x, y) (the others are clipped away); y <= x: all of them.
    glm::vec2 rows{0, 0};
    /// Whether the screen's rasteriser drops the fractions of the corners' pixel positions, as SDL's
    /// software renderer does: then a triangle whose whole-pixel corners lie in a line colours
    /// nothing, and is left out.
    bool wholePixelCorners = false;
    bool operator==(const Projection&) const = default;
  };

  /// Empties the list for a new frame.
  void begin(const Projection& projection);
  /// Pixel position (y from the top) of a camera-space point in front of the near plane.
  glm::vec2 project(const glm::vec3& p) const {
    return {(0.5f + p.x / (2 * p.z * projection_.halfTan.x)) * projection_.size.x,
            (0.5f - p.y / (2 * p.z * projection_.halfTan.y)) * projection_.size.y};
  }
  /// A camera-space triangle with a colour per corner; the part nearer than the near plane is cut
  /// off. Returns the number of triangles added (0, 1 or 2).
  int add(const glm::vec3 (&corners)[3], const Color (&colors)[3], int order);
  /// A triangle already in target pixels, at a camera-space depth.
  void addProjected(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth, int order);

  std::size_t size() const { return entries_.size(); }
  /// Sorts and draws everything added since begin().
  void draw(RenderSystem& render);
  /// The rows shown that the opaque triangles added kept (those of renderers standing still in a
  /// view that holds) cover from side to side, as the screen's rasteriser draws them; worked out
  /// again only when those triangles or the projection change.
  const RowCover& keptCover();

 private:
  struct Entry {
    float depth;
    int order;
    std::uint32_t first;  // index of the first vertex in vertices_ (three per entry)
    bool blend;
  };

 public:
  /// The triangles one object added, kept to be added again as they are on a later frame (while
  /// the view, the object and its look stay the same).
  class Kept {
   public:
    void clear() {
      entries_.clear();
      vertices_.clear();
      serial_ = 0;
      storedIn_ = 0;
    }
    std::size_t size() const { return entries_.size(); }

   private:
    friend class TriangleList;
    std::vector<Entry> entries_;  // first counts from the start of vertices_
    std::vector<RenderSystem::PackedVertex> vertices_;
    std::uint64_t serial_ = 0;  // unique to what keep() put in; 0 when empty
    // Where a copy of the vertices stands in the list's own vertices, while that is the same.
    mutable std::uint64_t storedIn_ = 0;  // the list's storeSerial_ then (0: nowhere)
    mutable std::uint32_t storedAt_ = 0;
  };
  /// Where the next triangle goes; keep() copies what was added from there on.
  std::size_t mark() const { return entries_.size(); }
  void keep(std::size_t from, Kept& out) const;
  /// Adds kept triangles again, at one draw order.
  void addKept(const Kept& kept, int order);

 private:
  void addClippedPolygon(const glm::vec3* points, const Color* colors, int count, int order);
  void push(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth, int order);
  void addGuarded(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth, int order, glm::vec2 lo,
                  glm::vec2 hi);
  struct Key {
    std::uint64_t key;
    std::uint32_t index;  // into entries_ (in keptOrder_: among the kept triangles)
  };
  /// The kept triangles one addKept() call added.
  struct KeptRun {
    const Kept* kept;
    std::uint64_t serial;
    int order;
    std::uint32_t first, count;  // entries
    bool operator==(const KeptRun& o) const { return kept == o.kept && serial == o.serial && order == o.order; }
  };
  bool coloursNothing(const glm::vec2 (&pixels)[3]) const;
  bool offTarget(const Entry& e) const;
  void collectKeys(std::uint32_t from, std::uint32_t to);
  void sortKeys();
  void sortAll();
  void sortMerged();
  void emit(std::uint32_t entry);
  void flushRun();

  Projection projection_;
  std::vector<Entry> entries_;
  // Kept from frame to frame: the vertices a frame adds go after the last frame's, so the kept
  // triangles' vertices are found where they were and not copied again; emptied once they are
  // mostly left over from frames before (then the kept triangles copy theirs in afresh).
  std::vector<RenderSystem::PackedVertex> vertices_;
  std::uint64_t storeSerial_ = 1;   // changes whenever vertices_ is emptied
  std::size_t verticesInUse_ = 0;   // those the frame draws from
  std::vector<KeptRun> keptRuns_, lastKeptRuns_;
  Projection lastProjection_{{0, 0}, 0, {0, 0}};
  // The box a triangle colours no pixel beyond: wholly left of x0 or above y0, or wholly right of
  // x1 or below y1.
  float shownX0_ = 0, shownY0_ = 0, shownX1_ = 0, shownY1_ = 0;
  std::vector<std::uint32_t> keptEntries_;  // each kept triangle's entry, in the order added
  // The last frame's kept triangles on the target, in drawing order: what this frame's are while
  // keptRuns_ equals lastKeptRuns_.
  std::vector<Key> keptOrder_;
  std::vector<Key> keys_, keyScratch_;  // the triangles on the target being sorted
  std::vector<std::uint32_t> keptIndexOf_;  // per entry, its index among the kept ones (or none)
  std::vector<int> drawn_;                  // the sorted triangles' vertex indices
  struct Run {
    std::size_t start, count;  // in drawn_
    bool blend;
  };
  std::vector<Run> runs_;  // of one blending each
  RowCover cover_;
  std::vector<KeptRun> coverRuns_;  // what cover_ was worked out from
  Projection coverProjection_{{0, 0}, 0, {0, 0}};
  std::size_t runStart_ = 0;
  bool runBlend_ = false;
};

}  // namespace engine
