/*
 * Decorates the seabed with rocks, corals, kelp and moving props, and puts the compass on the
 * header. Two loops draw random cells, refuse those near a rail, and build a piece at the cell's
 * world position. Their random numbers come from two separate Scatter sequences, so the order and
 * number of draws decide where everything after them lands. The map's rails must be in Pro's
 * mapDatas before buildScenery runs, as the pieces keep clear of what is there at that moment.
 */
#include "board/layout/BoardLayout.h"

#include <cmath>
#include <cstdint>

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/hud/Header.h"
#include "board/layout/HudParts.h"
#include "board/world/Bubble.h"
#include "board/world/Compass.h"
#include "board/world/Furiko.h"
#include "board/world/Haguruma.h"
#include "board/world/Kaisou.h"
#include "board/world/Pukapuka.h"
#include "board/world/Rock.h"
#include "board/world/Rotate.h"
#include "data/Pro.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

constexpr int kPieces = 240;
constexpr int kClearance = 3;  // cells kept free round every rail

// A fixed sequence, so that the seabed looks the same on every load whatever the game's seed.
struct Scatter {
  // The unsigned state wraps at 32 bits by design. Dropping the low 8 bits leaves 24, which a
  // float holds exactly, so next() lies from 0 up to but never at 1.
  uint32_t state = 12345u;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  // Gives 0 to n - 1, so n must be positive; a draw of 0.5 with n = 3 gives 1.5, cut to 1.
  int upTo(int n) { return static_cast<int>(next() * static_cast<float>(n)) % n; }
};

// Looks at the 7 by 7 cells round (x, y). The grid is indexed row first, grid[y][x], and cells
// outside it count as free, so an empty grid refuses nothing.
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
  // Size runs from 2 to 6. The sphere of radius 1 is scaled to 2, 1.2 and 1.6 sizes across, and
  // the box takes 80% of that: size 5 looks 10 by 6 by 8 and collides as 8 by 4.8 by 6.4. Its
  // centre sits at 0.2 of the size, so the lower part is sunk in the ground.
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
  // One colour is drawn for the whole coral, then a height of 2 to 5 per branch. Angles of 0, 2.1
  // and 4.2 radians put the branches about 120 degrees apart, and the half height keeps their feet
  // on the ground.
  const Color c = colors[s.upTo(3)];
  for (int k = 0; k < 3; ++k) {
    const float a = 2.1f * static_cast<float>(k), h = 2 + 3 * s.next();
    BoardModels::part(g, "branch", meshes::cone(0.7f, h, 5), c, {std::cos(a), h * 0.5f, std::sin(a)});
  }
}

void kelp(GameObject* g, Scatter& s) {
  for (int k = 0; k < 3; ++k) {
    const float h = 6 + 8 * s.next();
    // Each blade sways from its foot: the pivot sits on the seabed, the blade above it.
    GameObject* foot = BoardModels::node(g, "kaisou", {1.4f * static_cast<float>(k - 1), 0, 0.6f * s.next()});
    // A fixed lean of up to 4 degrees either way, so the blades do not stand parallel.
    foot->transform().setLocalEulerAngles({8 * (s.next() - 0.5f), 0, 0});
    BoardModels::part(foot, "blade", meshes::box({0.5f, h, 0.25f}), Color::rgb255(46, 140, 84), {0, h * 0.5f, 0});
    foot->addComponent<Kaisou>();
  }
}

// The seabed's moving props, scattered with their own sequence so the rocks, corals and kelp keep
// their places.
constexpr int kProps = 100;

void pendulum(GameObject* g, Scatter& s) {
  const Color wood = Color::rgb255(132, 96, 64);
  BoardModels::part(g, "post", meshes::box({0.5f, 8, 0.5f}), wood, {-2.5f, 4, 0});
  BoardModels::part(g, "post", meshes::box({0.5f, 8, 0.5f}), wood, {2.5f, 4, 0});
  BoardModels::part(g, "bar", meshes::box({5.6f, 0.5f, 0.5f}), wood, {0, 8, 0});
  // The pivot sits at the height of the bar, and rod and lantern hang below it, so turning this
  // one node swings both. The lantern's lowest point is 6.1 under the pivot, 1.9 above the foot of
  // the posts.
  GameObject* pivot = BoardModels::node(g, "furiko", {0, 8, 0});
  BoardModels::part(pivot, "rod", meshes::box({0.15f, 5, 0.15f}), Color::rgb255(80, 80, 90), {0, -2.5f, 0});
  BoardModels::part(pivot, "lantern", meshes::sphere(0.8f, 8, 4), Color::rgb255(255, 214, 90), {0, -5.3f, 0});
  auto* furiko = pivot->addComponent<Furiko>();
  furiko->xyzFlg = 2;
  furiko->xyzMax = 25 + 15 * s.next();
  furiko->xyzPlusMax = 0.6f + 0.4f * s.next();
}

void buoy(GameObject* g, Scatter& s) {
  // Float and band belong to the moving body; the chain belongs to the outer object and stays
  // still while the body bobs.
  GameObject* body = BoardModels::node(g, "pukapuka", {0, 5 + 5 * s.next(), 0});
  BoardModels::part(body, "float", meshes::sphere(1, 10, 5), Color::rgb255(250, 120, 60));
  BoardModels::part(body, "band", meshes::cylinder(1.02f, 0.4f, 10), Color::rgb255(250, 245, 235));
  BoardModels::part(g, "chain", meshes::box({0.1f, 4, 0.1f}), Color::rgb255(70, 70, 80), {0, 2, 0});
  auto* bob = body->addComponent<Pukapuka>();
  bob->yPlus = 0.01f + 0.01f * s.next();
  bob->positionYPlusFlg = s.next() < 0.5f;
}

void cog(GameObject* g, Scatter& s) {
  // A sunken machine: a cog standing on its rim, turning about its axle.
  const float r = 1.5f + 1.5f * s.next();
  // The stand tips the wheel upright and lifts it by its radius so that the rim meets the ground.
  // Keeping this tilt on a node of its own leaves the wheel's rotation free for Haguruma.
  GameObject* stand = BoardModels::node(g, "stand", {0, r, 0});
  stand->transform().setLocalEulerAngles({90, 0, 0});
  GameObject* wheel = BoardModels::node(stand, "haguruma");
  const Color metal = Color::rgb255(150, 120, 70);
  BoardModels::part(wheel, "disc", meshes::cylinder(r, 0.6f, 14), metal);
  // Eight teeth at steps of 0.785 radians (45 degrees), each turned back by the same angle to face
  // outward. For r = 2 a tooth reaches from 1.95 to 2.55, so it is rooted slightly in the disc.
  for (int k = 0; k < 8; ++k)
    BoardModels::part(wheel, "tooth", meshes::box({0.6f, 0.6f, 0.6f}), metal,
                      {(r + 0.25f) * std::cos(0.785f * static_cast<float>(k)), 0,
                       (r + 0.25f) * std::sin(0.785f * static_cast<float>(k))},
                      {0, -45 * static_cast<float>(k), 0});
  auto* turn = wheel->addComponent<Haguruma>();
  turn->rotateXYZ = 1;
  turn->rotateDirection = s.next() < 0.5f ? 1 : 0;
  turn->rotateSpeed = 0.3f + 0.7f * s.next();
}

void bubbles(GameObject* g, Scatter& s) {
  for (int k = 0; k < 4; ++k) {
    // The bubbles start at heights 3, 6, 9 and 12, up to 1 off the middle. The braces guarantee
    // that the two draws happen left to right; as plain function arguments their order would be
    // open and the sequence could differ between compilers.
    GameObject* bubble = BoardModels::node(g, "bubble",
                                           {2 * (s.next() - 0.5f), 3 + 3 * static_cast<float>(k), 2 * (s.next() - 0.5f)});
    // A disc facing along its forward axis, which the bubble turns to the camera.
    BoardModels::part(bubble, "disc", meshes::cylinder(0.4f + 0.3f * s.next(), 0.05f, 10),
                      Color::rgb255(200, 235, 250), glm::vec3(0), {90, 0, 0});
    bubble->addComponent<Bubble>();
  }
}

void starfish(GameObject* g) {
  BoardModels::part(g, "star", BoardModels::star(0.4f), Color::rgb255(240, 150, 60), {0, 0.2f, 0}, glm::vec3(0),
                    glm::vec3(1.6f));
  g->addComponent<Rotate>();
}

void buildProps(GameObject* parent, const MapGrid& grid) {
  // Its own seed keeps changes to the props from moving the scenery. The tries are capped at 2000,
  // so a map crowded with rails ends with fewer props instead of an endless loop.
  Scatter s{98765u};
  for (int placed = 0, tries = 0; placed < kProps && tries < kProps * 20; ++tries) {
    const int x = 4 + s.upTo(Pro::MAP_X - 8), y = 4 + s.upTo(Pro::MAP_Y - 8);
    if (!clearOfRails(grid, x, y)) continue;
    GameObject* g = BoardModels::node(
        parent, "prop" + std::to_string(placed),
        {BoardModels::W * static_cast<float>(x - 150), -0.3f, BoardModels::W * static_cast<float>(100 - y)});
    g->transform().setLocalEulerAngles({0, 360 * s.next(), 0});
    // Kinds go round in turn, not by chance, so a full set of 100 has 20 of each. The starfish
    // draws nothing from the sequence.
    switch (placed % 5) {
      case 0: pendulum(g, s); break;
      case 1: buoy(g, s); break;
      case 2: cog(g, s); break;
      case 3: bubbles(g, s); break;
      default: starfish(g); break;
    }
    ++placed;
  }
}

}  // namespace

void BoardLayout::buildScenery(GameScene& scene) {
  GameObject* parent = BoardModels::node(scene.dorvalin.get(), "scenery");
  const MapGrid& grid = Pro::Instance()->mapDatas;
  Scatter s;
  for (int placed = 0, tries = 0; placed < kPieces && tries < kPieces * 20; ++tries) {
    // Staying 4 cells from the border keeps the clearance window inside the map. A refused cell
    // uses up these two draws but none of those below, so moving a rail can shift all later
    // pieces.
    const int x = 4 + s.upTo(Pro::MAP_X - 8), y = 4 + s.upTo(Pro::MAP_Y - 8);
    if (!clearOfRails(grid, x, y)) continue;
    // Cell (150, 100) is the world's origin, and a growing y runs towards negative z. Cells
    // already used are not remembered, so two pieces may share one.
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
  buildProps(parent, grid);
}

void BoardLayout::buildCompass(GameScene& scene) {
  Header* header = scene.header.get();
  // Without a header there is nothing to hang the compass on, and it is left out.
  if (!header) return;
  // Stage units from the header's centre, y up: left of the header's lower row.
  engine::Image* dial =
      HudParts::plate(&header->gameObject(), "compass", Color(1, 1, 1), {-270, 380}, {64, 64});
  dial->setSprite(HudParts::sprite("コンパス_文字盤"));
  engine::Image* needle = HudParts::plate(&dial->gameObject(), "compassHari", Color(1, 1, 1), {0, 0}, {12, 40});
  needle->setSprite(HudParts::sprite("コンパス_針"));
  // The component sits on the needle, a child centred on the dial, so the needle can turn while
  // the dial stays put.
  needle->gameObject().addComponent<Compass>()->gameScene = engine::Ref<GameScene>(&scene);
}
