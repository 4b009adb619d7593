/*
 * Creates the stations numbered 1 to Pro::STATION_DATA_LENGTH under one "stations" node and
 * records them in scene.stations. Each root is first placed beside its map square by reading the
 * rail grid in Pro, so the grid and the station places must be loaded beforehand. It then gets the
 * component class of its number, its two signs, five building parts with scaffolds and markers,
 * and the ceremony node. BoardLayoutStationSite::build runs after these because it works on the
 * fields they fill.
 */
#include "board/layout/BoardLayout.h"

#include <cmath>

#include "board/layout/BoardLayoutStationSite.h"
#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/KanbanMark.h"
#include "board/world/Station.h"
#include "board/world/Station12.h"
#include "board/world/StationResidents.h"
#include "engine/physics/BoxCollider.h"
#include "data/Pro.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

constexpr float kW = BoardModels::W;

// The eight colours repeat: station 9 gives (9 - 1) % 8 = 0 and shares the first colour with
// station 1, and station 20 gives 3. n must be at least 1, as 0 would index -1.
Color stationColor(int n) {
  static const Color palette[] = {Color::rgb255(226, 84, 72),   Color::rgb255(242, 150, 60),
                                  Color::rgb255(236, 200, 70),  Color::rgb255(110, 190, 90),
                                  Color::rgb255(60, 170, 160),  Color::rgb255(70, 140, 220),
                                  Color::rgb255(140, 110, 220), Color::rgb255(220, 100, 170)};
  return palette[(n - 1) % 8];
}

// Cells off the map count as having no rail, so the callers can probe past the edge. The range
// tests must stay ahead of grid[y][x], and the width is checked against that row's own length.
bool railAt(const MapGrid& grid, int x, int y) {
  return y >= 0 && x >= 0 && y < static_cast<int>(grid.size()) && x < static_cast<int>(grid[y].size()) &&
         grid[y][x].railType() > 0;
}

// Rail cells in the 3 x 3 block whose centre lies `reach` cells away along (dx, dy).
int railsNear(const MapGrid& grid, PlaceXY c, int dx, int dy, int reach) {
  int count = 0;
  // With reach 3 the block spans 2 to 4 cells away along the direction and one cell to either
  // side, so the result runs from 0 to 9.
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      count += railAt(grid, c.x + dx * reach + i, c.y + dy * reach + j);
  return count;
}

// The station stands beside its square, facing the track, on the side with less track.
void place(GameObject* station, PlaceXY cell) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  // A rail directly above or below makes the track vertical, even if there are rails beside it as
  // well. Without either, the station goes above or below the square.
  const bool vertical = railAt(grid, cell.x, cell.y - 1) || railAt(grid, cell.x, cell.y + 1);
  const int dx = vertical ? 1 : 0, dy = vertical ? 0 : -1;
  // On a tie the station takes the first side: +x for a vertical track, the smaller row number for
  // a horizontal one.
  const int side = railsNear(grid, cell, dx, dy, 3) <= railsNear(grid, cell, -dx, -dy, 3) ? 1 : -1;
  // Cell (150, 100) is the world origin, and rows count downwards while z grows upwards. Cell
  // (160, 90) therefore lands at x = 10 kW, z = 10 kW. The same flip is why dy is negated in
  // `away`.
  const glm::vec3 square{kW * static_cast<float>(cell.x - 150), 0, kW * static_cast<float>(100 - cell.y)};
  const glm::vec3 away{static_cast<float>(dx * side), 0, static_cast<float>(-dy * side)};
  station->transform().setLocalPosition(square + away * 5.0f);
  // Turns local +z away from the track: `away` (1, 0, 0) gives 90 degrees, (0, 0, -1) gives 180.
  // Whatever is built at positive z, such as the house, thus ends up on the far side from the
  // rails.
  station->transform().setLocalEulerAngles({0, glm::degrees(std::atan2(away.x, away.z)), 0});
}

GameObject* sign(GameObject* parent, const std::string& name, Color board, glm::vec3 at) {
  GameObject* g = BoardModels::node(parent, name, at);
  BoardModels::part(g, "post", meshes::box({0.35f, 3.0f, 0.35f}), Color::rgb255(120, 84, 50), {0, 1.5f, 0});
  BoardModels::part(g, "board", meshes::box({2.6f, 1.5f, 0.3f}), board, {0, 3.2f, 0});
  return g;
}

template <class T>
Station* addStation(GameObject& g) {
  // Returning the base pointer gives every instantiation the same signature, which lets them share
  // one table of function pointers.
  return g.addComponent<T>();
}

// Station n carries the class of its number.
using StationAdder = Station* (*)(GameObject&);
// Slot 0 is empty so that the station number is the index. The last valid number is 20, so raising
// Pro::STATION_DATA_LENGTH beyond that needs new entries here.
constexpr StationAdder kStationClasses[21] = {
    nullptr,              &addStation<Station1>,  &addStation<Station2>,  &addStation<Station3>,
    &addStation<Station4>,  &addStation<Station5>,  &addStation<Station6>,  &addStation<Station7>,
    &addStation<Station8>,  &addStation<Station9>,  &addStation<Station10>, &addStation<Station11>,
    &addStation<Station12>, &addStation<Station13>, &addStation<Station14>, &addStation<Station15>,
    &addStation<Station16>, &addStation<Station17>, &addStation<Station18>, &addStation<Station19>,
    &addStation<Station20>};

// Building part k + 1 of a station, standing in a row behind the platform.
GameObject* buildingPart(GameObject* parent, int k, Color color) {
  // The node stays at the station's origin and the offsets are in the meshes, so parts can be
  // shown separately and still fit together.
  GameObject* g = BoardModels::node(parent, "stationObject" + std::to_string(k + 1));
  const Color roof = color * 0.7f;
  switch (k) {
    case 0:
      BoardModels::part(g, "platform", meshes::box({10, 0.6f, 4}), Color::rgb255(210, 204, 190),
                        {0, 0.3f, 1.5f});
      BoardModels::part(g, "house", meshes::box({6, 3.5f, 4}), Color::rgb255(246, 240, 226), {0, 2.3f, 4.5f});
      BoardModels::part(g, "roof", meshes::cone(4.4f, 2.2f, 4), roof.withAlpha(1), {0, 5.1f, 4.5f},
                        {0, 45, 0}, {1.0f, 1, 0.7f});
      break;
    case 1:
      BoardModels::part(g, "wing", meshes::box({4, 3, 4}), color, {-6, 1.5f, 4.5f});
      break;
    case 2:
      BoardModels::part(g, "tower", meshes::box({2.6f, 7, 2.6f}), Color::rgb255(246, 240, 226), {6, 3.5f, 5});
      BoardModels::part(g, "spire", meshes::cone(2, 2.5f, 4), roof.withAlpha(1), {6, 8.2f, 5}, {0, 45, 0});
      break;
    case 3:
      // Set against the tower of part 3, whose front is at z = 5 - 1.3 = 3.7. The face spans z
      // 3.45 to 3.75 and so stands out from the wall.
      BoardModels::part(g, "clock", meshes::cylinder(1.2f, 0.3f, 12), Color::rgb255(255, 250, 230),
                        {6, 5.5f, 3.6f}, {90, 0, 0});
      break;
    default:
      for (float x : {-4.5f, 4.5f}) {
        BoardModels::part(g, "pole", meshes::cylinder(0.12f, 5, 4), Color::rgb255(220, 220, 220),
                          {x, 2.5f, 0});
        BoardModels::part(g, "flag", meshes::box({1.6f, 1, 0.1f}), color, {x + 0.8f, 4.4f, 0});
      }
      break;
  }
  return g;
}

// The scaffold of building part k + 1: poles round its place and two ledges.
GameObject* scaffold(GameObject* parent, int k) {
  GameObject* g = BoardModels::node(parent, "stationAshiba" + std::to_string(k + 1), {0, 0, 4.5f});
  const Color wood = Color::rgb255(196, 150, 90);
  // Half-width and height grow with k, from 3.5 and 4 at k = 0 to 5.5 and 8 at k = 4, which keeps
  // the poles of different scaffolds from coinciding.
  const float hw = 3.5f + 0.5f * static_cast<float>(k), h = 4.0f + static_cast<float>(k);
  for (float x : {-hw, hw})
    for (float z : {-2.4f, 2.4f})
      BoardModels::part(g, "pole", meshes::box({0.25f, h, 0.25f}), wood, {x, h / 2, z});
  for (float y : {h * 0.45f, h})
    for (float z : {-2.4f, 2.4f})
      BoardModels::part(g, "ledge", meshes::box({2 * hw, 0.2f, 0.5f}), wood, {0, y, z});
  return g;
}

void buildStation(GameScene& scene, GameObject* parent, int n) {
  GameObject* root = BoardModels::node(parent, "station" + std::to_string(n));
  place(root, Pro::getStationPlaceXY(n));
  // Enlarges everything below the root, so the 6 wide house measures 8.4, but not the 5 unit
  // distance from the square, which is in the parent's space.
  root->transform().setLocalScale(1.4f);
  Station* station = kStationClasses[n](*root);
  station->gameScene = engine::Ref<GameScene>(&scene);
  station->stationNo = n;
  const Color color = stationColor(n);
  GameObject* kanban = sign(root, "stationKanban", color, {5.5f, 0, 0.5f});
  auto* hit = kanban->addComponent<engine::BoxCollider>();
  // The box reaches from the ground to 4.8, covering post and board, and ends below the star at 5.
  hit->setCenter({0, 2.4f, 0});
  hit->setSize({3, 4.8f, 1});
  station->stationKanban = engine::Ref<GameObject>(kanban);
  GameObject* mark = BoardModels::part(station->stationKanban.get(), "kanbanMark", BoardModels::star(0.3f),
                                       Color::rgb255(255, 226, 90), {0, 5, 0}, {90, 0, 0});
  mark->setActive(false);
  station->kanbanMark = engine::Ref<KanbanMark>(mark->addComponent<KanbanMark>());
  sign(root, "kensetsuYoteichiKanban", Color::rgb255(250, 214, 60), {0, 0, 4});
  station->kensetsuYoteichiKanban = engine::Ref<GameObject>(root->find("kensetsuYoteichiKanban"));
  for (int k = 0; k < 5; ++k) {
    station->stationObjects[k] = engine::Ref<GameObject>(buildingPart(root, k, color));
    station->stationAshibas[k] = engine::Ref<GameObject>(scaffold(root, k));
    const glm::vec3 marker{-6.0f + 3.0f * static_cast<float>(k), 2, 4.5f};
    station->tontenkantenParticlePositions[k] = engine::Ref<GameObject>(
        BoardModels::node(root, "tontenkantenParticlePosition" + std::to_string(k + 1), marker));
  }
  GameObject* ceremony = BoardModels::node(root, "syunkoushiki", {0, 0, -1});
  station->syunkoushiki = engine::Ref<GameObject>(ceremony);
  // The ceremony node is still active during this call and is hidden afterwards.
  BoardLayoutStationSite::build(*station, root, color);
  ceremony->setActive(false);
  scene.stations.emplace_back(station);
}

}  // namespace

void BoardLayout::buildStations(GameScene& scene) {
  GameObject* parent = BoardModels::node(scene.dorvalin.get(), "stations");
  // Drops earlier entries and leaves one empty reference at index 0, so stations[n] is station n.
  // Loops over the list must skip that slot.
  scene.stations.assign(1, {});
  for (int n = 1; n <= Pro::STATION_DATA_LENGTH; ++n)
    buildStation(scene, parent, n);
}
