#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/MapData.h"
#include "engine/render/Bitmap.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

/// The board's placeholder 3-D models, built from flat-shaded simple meshes: the rail pieces (opened
/// and not yet opened), the square markers, the train, the stations, the animals and the pickups.
/// Meshes are made once per run and shared by every copy.
class BoardModels {
 public:
  /// Side of one board cell in world units.
  static constexpr float W = MapData::WORLD_BLOCK_WIDTH_HEIGHT;

  /// A child object drawing a mesh in one colour, at a local position, Euler angles and scale.
  static engine::GameObject* part(engine::GameObject* parent, const std::string& name,
                                  std::shared_ptr<const engine::Mesh> mesh, engine::Color color,
                                  glm::vec3 position = glm::vec3(0), glm::vec3 euler = glm::vec3(0),
                                  glm::vec3 scale = glm::vec3(1));
  /// An empty child object at a local position.
  static engine::GameObject* node(engine::GameObject* parent, const std::string& name,
                                  glm::vec3 position = glm::vec3(0));

  /// The centre lines of a piece in its local space: a straight runs along z; a curve turns round
  /// the origin from (W, 0, W/2) to (-W/2, 0, -W); a junction runs along x = W with a branch at z = 0.
  static std::vector<std::vector<glm::vec3>> straightPath();
  /// The curve's and the junction's centre lines.
  static std::vector<std::vector<glm::vec3>> curvePath();
  static std::vector<std::vector<glm::vec3>> junctionPath();
  /// Track along the centre lines: bed, sleepers and rails when opened; a pale bed with sleepers
  /// when not yet opened.
  static std::shared_ptr<const engine::Mesh> track(const std::string& name,
                                                   const std::vector<std::vector<glm::vec3>>& paths,
                                                   bool opened);
  /// The plain-square marks across a straight piece at the cell's edges.
  static std::shared_ptr<const engine::Mesh> squareMarks();
  /// A seabed floor of this size in the x/z plane, with light ripples of the given colours.
  static std::shared_ptr<const engine::Mesh> seabed(glm::vec2 size, engine::Color sand, engine::Color ripple);
  /// A flat star of five points (radius 1) facing up, extruded by `height`.
  static std::shared_ptr<const engine::Mesh> star(float height);
  /// A heart shape (radius about 1) standing in the x/y plane, extruded along z by `depth`.
  static std::shared_ptr<const engine::Mesh> heart(float depth);
};
