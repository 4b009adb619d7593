/*
 * Builds the dice meshes from coloured square cells, with no texture. pipAt decides which cells
 * are pips, DieMesh lays out one face at a time, and the public functions combine six faces into a
 * mesh. Face directions come from DiceRoll, so the pips agree with the scripted roll's idea of
 * which face is up. Finished meshes are kept in function statics and shared by later calls.
 */
#include "board/world/DiceModels.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "board/world/DiceRoll.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"

using engine::Color;

namespace {

constexpr int kCells = 7;
const Color kIvory = Color::rgb255(250, 248, 240);
const Color kPip = Color::rgb255(28, 32, 52);
const Color kRedPip = Color::rgb255(214, 36, 44);

// Which cells of a face's 7 x 7 grid hold a pip, for 1 to 6 pips (pips sit on rows and columns
// 1, 3 and 5; the single pip fills the middle 3 x 3).
bool pipAt(int n, int i, int j) {
  // The single pip covers nine cells; pips on the other faces cover one each.
  if (n == 1) return i >= 2 && i <= 4 && j >= 2 && j <= 4;
  const auto at = [&](int a, int b) { return i == a && j == b; };
  const bool corners1 = at(1, 1) || at(5, 5);
  const bool corners2 = at(1, 5) || at(5, 1);
  const bool middle = at(3, 3);
  const bool sides = at(1, 3) || at(5, 3);
  switch (n) {
    case 2:
      return corners1;
    case 3:
      return corners1 || middle;
    case 4:
      return corners1 || corners2;
    case 5:
      return corners1 || corners2 || middle;
    case 6:
      // Gives two rows of three: i = 1 and i = 5, each with j = 1, 3 and 5.
      return corners1 || corners2 || sides;
    default:
      return false;
  }
}

struct DieMesh : engine::meshes::ColoredMeshBuilder {
  // One face: a grid of cells on the side `normal` points to, facing out.
  void face(glm::vec3 normal, int pips, Color body) {
    // The first edge must not be parallel to the normal, or the cross product below would be zero;
    // top and bottom faces therefore use x instead of y.
    const glm::vec3 u = std::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // With this order u cross v equals the normal, so the corners passed to quad run
    // counter-clockwise seen from outside.
    const glm::vec3 v = glm::cross(normal, u);
    const float cell = 1.0f / kCells;
    for (int i = 0; i < kCells; ++i)
      for (int j = 0; j < kCells; ++j) {
        const Color c = pipAt(pips, i, j) ? (pips == 1 ? kRedPip : kPip) : body;
        // The cell's lowest corner, measured from the face's centre. Cell 0 starts at -0.5, and
        // cell 3 spans about -0.071 to 0.071, centring the middle pip.
        const glm::vec3 o = normal * 0.5f + u * (-0.5f + cell * static_cast<float>(i)) +
                            v * (-0.5f + cell * static_cast<float>(j));
        quad(o, o + u * cell, o + u * cell + v * cell, o + v * cell, normal, c);
      }
  }
};

}  // namespace

std::shared_ptr<const engine::Mesh> DiceModels::die() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    DieMesh m;
    for (int face = 1; face <= 6; ++face)
      m.face(DiceRoll::faceNormal(face), face, kIvory);
    return m.finish("dice");
  }();
  return mesh;
}

std::shared_ptr<const engine::Mesh> DiceModels::ticketDie(int n) {
  // Entry 0 stays null so that n indexes directly; the return line never selects it, as numbers
  // outside 1 to 6 fall back to die 1.
  static const std::array<std::shared_ptr<const engine::Mesh>, 7> meshes = [] {
    std::array<std::shared_ptr<const engine::Mesh>, 7> out;
    for (int k = 1; k <= 6; ++k) {
      DieMesh m;
      for (int face = 1; face <= 6; ++face)
        m.face(DiceRoll::faceNormal(face), k, ticketColor(k));
      out[static_cast<std::size_t>(k)] = m.finish("dice" + std::to_string(k));
    }
    return out;
  }();
  return meshes[static_cast<std::size_t>(n >= 1 && n <= 6 ? n : 1)];
}

Color DiceModels::ticketColor(int n) {
  // Pale tints of the six tickets' colours, so the pips stay dark on them.
  static const Color kTints[7] = {kIvory,
                                  Color::rgb255(250, 190, 186),
                                  Color::rgb255(252, 214, 160),
                                  Color::rgb255(246, 236, 150),
                                  Color::rgb255(184, 232, 190),
                                  Color::rgb255(180, 214, 250),
                                  Color::rgb255(214, 194, 246)};
  // Numbers outside 1 to 6 get ivory, whereas ticketDie gives them the mesh of die 1.
  return kTints[n >= 1 && n <= 6 ? n : 0];
}
