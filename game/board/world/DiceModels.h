#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {
class Mesh;
}

/// Placeholder models of the dice: a cube of side 1 centred on the origin whose faces carry their
/// pips in a 7 x 7 grid of flat cells (the one-pip face a large red pip), so a face reads at a
/// glance from any side. Faces follow DiceRoll::faceNormal. Meshes are made once per run.
class DiceModels {
 public:
  /// The physics die: faces 1 to 6 on their own sides, on an ivory body.
  static std::shared_ptr<const engine::Mesh> die();
  /// A ticket die of number n (1 to 6): n pips on every face, on a body of the ticket's colour.
  static std::shared_ptr<const engine::Mesh> ticketDie(int n);
  /// The body colour of ticket die n (the ticket's colour).
  static engine::Color ticketColor(int n);
};
