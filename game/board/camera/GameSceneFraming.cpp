/*
 * Turns station, animal and rank numbers into camera framings: a point to look at, a field of view
 * in degrees or a position offset. The functions change no state, and they check their numbers
 * before indexing, so an unknown one gets a default instead of reading past a table. The tables
 * have 21 rows so that a number from 1 to 20 is its own index; row 0 is only padding.
 */
#include "board/scene/GameScene.h"

#include "board/camera/CameraViewer.h"
#include "board/world/Station.h"

namespace {

struct LookPoint {
  float x, z;
};

// Station 1 to 20; stations 2 and 3 take their point from the station itself.
constexpr LookPoint kStationLookPoints[21] = {
    {0, 0},      {-572, 4},  {0, 0},         {0, 0},        {-423, -188}, {-396, 175}, {-435, 421},
    {-145, 216}, {-110, 55}, {-44.5f, -203}, {-4.5f, -300}, {60, -30},    {120, 128},  {235, 180},
    {68, 305},   {290, 250}, {355, 19},      {237, -190},   {427, -305},  {543, 136},  {494, 356},
};

// Animal 1 to 20: list, photo mode, get and rank-up fields of view, rank-up offset along x.
struct AnimalFraming {
  float list, photo, get, rankUp, rankUpDx;
};
constexpr AnimalFraming kAnimalFramings[21] = {
    {5, 18, 5, 5, 0},         {5, 18, 5, 5, -6.3f},     {16, 17, 15, 8, -4.3f},   {17, 18, 16, 10, -8.3f},
    {8, 7, 5, 5, 0},          {45, 50, 40, 20, -10.3f}, {4, 3, 5, 3, 0},          {7, 6, 5, 5, 0},
    {17, 18, 17, 10, -8.3f},  {10, 9, 9, 5, -2.3f},     {45, 50, 40, 20, -26.3f}, {8, 8, 9, 5, -4.3f},
    {15, 12, 12, 7, -2.3f},   {17, 18, 14, 8, -7.3f},   {30, 26, 25, 12, -16.3f}, {23, 25, 20, 5, 0.7f},
    {5, 3, 7, 5, 0},          {7, 6, 5, 5, 0},          {8, 8, 8, 5, 0},          {13, 10, 7, 5, 0},
    {50, 50, 50, 30, -49.3f},
};

// Station 1 to 20, rank 1 (unlock) to 5.
constexpr float kStationKanryouFieldOfViews[21][5] = {
    {10, 10, 10, 10, 10}, {10, 10, 10, 15, 15}, {10, 10, 8, 10, 7},   {10, 10, 10, 15, 15},
    {11, 8, 12, 10, 7},   {28, 10, 7, 10, 8},   {12, 14, 13, 15, 10}, {17, 17, 15, 12, 9},
    {15, 7, 8, 6, 12},    {13, 10, 10, 7, 10},  {15, 10, 10, 10, 8},  {10, 10, 10, 14, 13},
    {17, 10, 10, 10, 10}, {10, 10, 13, 10, 15}, {10, 10, 13, 12, 12}, {23, 10, 13, 13, 10},
    {10, 10, 10, 8, 8},   {10, 10, 8, 8, 13},   {10, 10, 10, 13, 12}, {25, 13, 17, 10, 10},
    {26, 35, 18, 13, 16},
};

bool isAnimal(int32_t n) {
  return n >= 1 && n <= 20;
}
// Animal 1 sits outside the four field-of-view tables and takes their defaults.
bool inFieldOfViewTables(int32_t n) {
  // Row 1 repeats the defaults 5, 18, 5 and 5, so changing that row's fields of view has no
  // effect; its rank-up offset is still used.
  return n >= 2 && n <= 20;
}

}  // namespace

glm::vec3 GameScene::getThumbnailButtonCameraViewChildPosition(int32_t stationNoTemp) const {
  if (stationNoTemp < 1 || stationNoTemp > 20) return glm::vec3(0);
  if (stationNoTemp == 2 || stationNoTemp == 3) {
    const std::size_t n = static_cast<std::size_t>(stationNoTemp);
    // The list is indexed by the station number itself. A list too short, an empty entry or an
    // unset marker leads to the origin.
    const Station* s = n < stations.size() ? stations[n].get() : nullptr;
    const engine::GameObject* marker = s ? s->tontenkantenParticlePositions[3].get() : nullptr;
    if (!marker) return glm::vec3(0);
    const glm::vec3 p = marker->transform().position();
    // The marker's height is dropped so that the result lies at y 0, like the points from the
    // table.
    return {p.x, 0, p.z};
  }
  const LookPoint& p = kStationLookPoints[stationNoTemp];
  return {p.x, 0, p.z};
}

float GameScene::getAnimalListCameraFieldOfView(int32_t animalNoTemp) {
  return inFieldOfViewTables(animalNoTemp) ? kAnimalFramings[animalNoTemp].list : 5;
}

float GameScene::getCameraUIAnimalCameraFieldOfView(int32_t animalNoTemp) {
  // These three follow the board view's initial field of view. Their rows hold the same 18, so a
  // change to the constant reaches them while a change to their rows does not.
  if (animalNoTemp == 3 || animalNoTemp == 8 || animalNoTemp == 13)
    return CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT;
  return inFieldOfViewTables(animalNoTemp) ? kAnimalFramings[animalNoTemp].photo : 18;
}

float GameScene::getAnimalGetCameraFieldOfView(int32_t animalNoTemp) {
  return inFieldOfViewTables(animalNoTemp) ? kAnimalFramings[animalNoTemp].get : 5;
}

float GameScene::getAnimalRankUpCameraFieldOfView(int32_t animalNoTemp) {
  return inFieldOfViewTables(animalNoTemp) ? kAnimalFramings[animalNoTemp].rankUp : 5;
}

glm::vec3 GameScene::getAnimalRankUpAnimalPositionHosei(int32_t animalNoTemp) {
  // Tests isAnimal rather than the narrower check, so animal 1 gets its -6.3 here. Other numbers
  // get no offset.
  return {isAnimal(animalNoTemp) ? kAnimalFramings[animalNoTemp].rankUpDx : 0.0f, 0, 0};
}

float GameScene::getStationKaihouZouchikuEventKanryouCameraFieldOfView(int32_t stationNoTemp,
                                                                       int32_t rankTemp) {
  if (stationNoTemp < 1 || stationNoTemp > 20 || rankTemp < 1 || rankTemp > 5) return 10;
  // Ranks start at 1 but columns at 0: station 5 at rank 1 reads column 0 of row 5, which is 28,
  // and station 20 at rank 2 gives 35.
  return kStationKanryouFieldOfViews[stationNoTemp][rankTemp - 1];
}
