#include "board/layout/BoardLayout.h"

#include <cmath>
#include <cstdint>

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/Rock.h"
#include "data/Pro.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

constexpr int kPieces = 240;
constexpr int kClearance = 3;  // cells kept free round every rail

// A fixed sequence, so that the seabed looks the same on every load whatever the game's seed.
struct Scatter {
  uint32_t state = 12345u;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  int upTo(int n) { return static_cast<int>(next() * static_cast<float>(n)) % n; }
};

bool clearOfRails(const MapGrid& grid, int x, int y) {
  for (int j = y - kClearance; j <= y + kClearance; ++j)
    for (int i = x - kClearance; i <= x + kClearance; ++i)
      if (j >= 0 && i >= 0 && j < static_cast<int>(grid.size()) && i < static_cast<int>(grid[j].size()) &&
          grid[j][i].railType() > 0)
        return false;
  return true;
}

// A rock the dice bounce off: its box, a little inside the rounded look, takes part only while
// they roll.
void rock(GameScene& scene, GameObject* g, Scatter& s) {
  const float size = 2 + 4 * s.next();
  BoardModels::part(g, "rock", meshes::sphere(1, 6, 3), Color::rgb255(98, 104, 112), {0, size * 0.2f, 0},
                    {0, 0, 0}, {size, size * 0.6f, size * 0.8f});
  auto* box = g->addComponent<engine::BoxCollider>();
  box->setCenter({0, size * 0.2f, 0});
  box->setSize(glm::vec3(2 * size, 1.2f * size, 1.6f * size) * 0.8f);
  box->setEnabled(false);
  auto* r = g->addComponent<Rock>();
  r->gameScene = engine::Ref<GameScene>(&scene);
  r->boxCollider = engine::Ref<engine::BoxCollider>(box);
}

void coral(GameObject* g, Scatter& s) {
  static const Color colors[] = {Color::rgb255(240, 110, 120), Color::rgb255(250, 160, 80),
                                 Color::rgb255(190, 110, 220)};
  const Color c = colors[s.upTo(3)];
  for (int k = 0; k < 3; ++k) {
    const float a = 2.1f * static_cast<float>(k), h = 2 + 3 * s.next();
    BoardModels::part(g, "branch", meshes::cone(0.7f, h, 5), c, {std::cos(a), h * 0.5f, std::sin(a)});
  }
}

void kelp(GameObject* g, Scatter& s) {
  for (int k = 0; k < 3; ++k) {
    const float h = 6 + 8 * s.next();
    BoardModels::part(g, "blade", meshes::box({0.5f, h, 0.25f}), Color::rgb255(46, 140, 84),
                      {1.4f * static_cast<float>(k - 1), h * 0.5f, 0.6f * s.next()},
                      {8 * (s.next() - 0.5f), 0, 0});
  }
}

}  // namespace

void BoardLayout::buildScenery(GameScene& scene) {
  GameObject* parent = BoardModels::node(scene.dorvalin.get(), "scenery");
  const MapGrid& grid = Pro::Instance()->mapDatas;
  Scatter s;
  for (int placed = 0, tries = 0; placed < kPieces && tries < kPieces * 20; ++tries) {
    const int x = 4 + s.upTo(Pro::MAP_X - 8), y = 4 + s.upTo(Pro::MAP_Y - 8);
    if (!clearOfRails(grid, x, y)) continue;
    GameObject* g = BoardModels::node(
        parent, "scenery" + std::to_string(placed),
        {BoardModels::W * static_cast<float>(x - 150), -0.3f, BoardModels::W * static_cast<float>(100 - y)});
    g->transform().setLocalEulerAngles({0, 360 * s.next(), 0});
    switch (s.upTo(3)) {
      case 0:
        rock(scene, g, s);
        break;
      case 1:
        coral(g, s);
        break;
      default:
        kelp(g, s);
        break;
    }
    ++placed;
  }
}
