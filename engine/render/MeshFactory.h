#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

/// Simple meshes for placeholder models, each centred on its local origin with y up. Sizes are
/// world units; `segments` is the number of sides around the y axis (at least 3). Bad sizes are
/// logged and give an empty mesh.
namespace meshes {

/// A box of this size.
std::shared_ptr<const Mesh> box(glm::vec3 size = {1, 1, 1});
/// A flat rectangle in the x/z plane facing up (+y), cut into segments × segments squares so that
/// large planes sort well against what stands on them.
std::shared_ptr<const Mesh> plane(glm::vec2 size = {10, 10}, int segments = 1);
std::shared_ptr<const Mesh> cylinder(float radius = 0.5f, float height = 1, int segments = 16);
/// A cone with its base down and its tip up.
std::shared_ptr<const Mesh> cone(float radius = 0.5f, float height = 1, int segments = 16);
/// A sphere of `rings` bands from pole to pole.
std::shared_ptr<const Mesh> sphere(float radius = 0.5f, int segments = 16, int rings = 8);
/// A cylinder with half-sphere ends; `height` is the whole length (at least 2 × radius).
std::shared_ptr<const Mesh> capsule(float radius = 0.5f, float height = 2, int segments = 16);
/// A prism: a simple polygon in the x/z plane (x, z) extruded along y over `height`. Either
/// winding; concave outlines are fine.
std::shared_ptr<const Mesh> extrude(const std::vector<glm::vec2>& outline, float height);
/// The outline of a ring sector in the x/z plane (x, z), for curved pieces: from yaw `fromDegrees`
/// to `toDegrees` (0 along +z, 90 along +x) between the two radii.
std::vector<glm::vec2> arcOutline(float innerRadius, float outerRadius, float fromDegrees, float toDegrees,
                                  int segments = 12);

/// A mesh with one colour per vertex, built a quad at a time.
class ColoredMeshBuilder {
 public:
  /// The quad a-b-c-d (in order around it), its front turned to the side `outward` points to.
  void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward, Color color);
  /// The mesh of every quad so far; the builder is left empty.
  std::shared_ptr<const Mesh> finish(const std::string& name);

 private:
  std::vector<glm::vec3> positions_;
  std::vector<std::uint32_t> indices_;
  std::vector<Color> colors_;
};

}  // namespace meshes
}  // namespace engine
