/*
 * Fills the ground around a station with what its scenes need: a walkable pad, marker points,
 * resident penguins with their walks, two machines with drivers, the ceremony's ball and, for
 * Station12, a bicycle. build() is the entry; it runs the helpers, and they store their results as
 * refs in the Station. The station's number, scene, building parts and ceremony node must be set
 * beforehand, because the helpers read them. Several lists are appended to, so build() is to run
 * once per station.
 */
#include "board/layout/BoardLayoutStationSite.h"

#include <algorithm>

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/world/CraneCar.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinDaiku.h"
#include "board/world/ShovelCar.h"
#include "board/world/Station.h"
#include "board/world/Station12.h"
#include "board/world/StationPenguinRoutine.h"
#include "board/world/StationResidents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;
using engine::TrackProperty;
namespace meshes = engine::meshes;

namespace {

using Ref = engine::Ref<GameObject>;

// The walkable site, in the station's space: the carpenters land in front (track side, -z) and
// hammer behind the building parts.
constexpr glm::vec3 kPadCenter{0, 0, 2.5f};
// Centred on z 2.5, the pad covers x from -11 to 11 and z from -4.5 to 9.5. The points for walkers
// with a routine row and for the carpenters are chosen inside this area; shrink it and some end up
// off the walkable ground.
constexpr glm::vec2 kPadSize{22, 14};
// Construction points per carpenter A to E.
constexpr int kKoujiPointCounts[5] = {5, 4, 3, 2, 5};

// Makes an empty marker node in the parent's space. The yaw in degrees gives whoever uses the
// point a direction to face.
GameObject* point(GameObject* parent, const std::string& name, glm::vec3 at, float yaw = 0) {
  GameObject* g = BoardModels::node(parent, name, at);
  g->transform().setLocalEulerAngles({0, yaw, 0});
  return g;
}

// Carpenter k (A = 0) works by marker k: it lands in front, walks behind, then hammers round it.
Station::Points koujiPoints(GameObject* root, int k) {
  // Carpenters A to E get x = -6, -3, 0, 3 and 6.
  const float x = -6.0f + 3.0f * static_cast<float>(k);
  const std::string name = std::string("koujiPoint") + static_cast<char>('A' + k);
  // For B, x is -3, so the points are (-2.4, -2) in front, then (-3, 7.6), (-4, 7.6), (-2, 7.8)
  // and (-3, 8.8) behind, as x and z. The factor 0.8 draws the landing spots closer together. The
  // count table cuts this list short, so D, with two, has the landing and one spot behind. No
  // count may exceed the five entries here.
  const glm::vec3 at[] = {{x * 0.8f, 0, -2.0f}, {x, 0, 7.6f}, {x - 1, 0, 7.6f}, {x + 1, 0, 7.8f}, {x, 0, 8.8f}};
  Station::Points points;
  for (int i = 0; i < kKoujiPointCounts[k]; ++i)
    points.emplace_back(point(root, name + std::to_string(i), at[i]));
  return points;
}

// How many points a walker's list holds: what its routine row expects, three where it allows more.
int walkPoints(const StationPenguinRoutine::Row* row) {
  // Three is also what the layout of walkers without a row is made for. For a row with no upper
  // limit, a minimum of 2 gives 3 points and a minimum of 5 gives 5. The result is at least 1 in
  // each case.
  if (!row) return 3;
  if (row->maxPoints() > 0) return row->maxPoints();
  return std::max(row->minPoints(), 3);
}

// The residents of rank r: as many as its fixed activities and its routine rows need, at least two
// where it has walk lists for them. Resident p stands in front of building part r. A walker with a
// routine row is an agent of the site's ground and walks between points in front of the building;
// other walkers get three points nearby.
void residents(Station& s, GameObject* root, const StationResidentTable& table, int r) {
  // Ranks count from 1 and the arrays from 0, hence the r - 1 here and below.
  const int lists = table.walkLists[static_cast<std::size_t>(r - 1)];
  int needed = 0;
  std::vector<bool> fixed(static_cast<std::size_t>(lists), false);
  for (const auto& a : table.activities)
    if (a.rank == r) {
      // `needed` is a number of residents. An activity's index counts from 0 and so adds 1, while
      // the routine's p below counts from 1 and is used as it is.
      needed = std::max(needed, a.index + 1);
      if (a.index < lists) fixed[static_cast<std::size_t>(a.index)] = true;
    }
  for (int p = 1; p <= lists; ++p)
    if (StationPenguinRoutine::find(s.stationNo, r, p)) needed = std::max(needed, p);
  // The number of walk lists is the upper limit and wins over the minimum of two. With 4 lists and
  // one activity at index 2 there are 3 residents; with 1 list and nothing needed there is 1; with
  // no lists there are none.
  const int count = std::min(lists, std::max(needed, 2));
  GameObject* part = s.stationObjects[static_cast<std::size_t>(r - 1)].get();
  auto& rank = s.stationPenguins[static_cast<std::size_t>(r - 1)];
  auto& walks = s.stationPenguinPoints[static_cast<std::size_t>(r - 1)];
  // There is one entry per walk list, even for residents that are not made, so resident p always
  // finds its walk at index p. Entries of fixed or absent residents stay empty.
  walks.assign(static_cast<std::size_t>(lists), {});
  for (int p = 0; p < count; ++p) {
    const bool walker = !fixed[static_cast<std::size_t>(p)];
    const StationPenguinRoutine::Row* row = walker ? StationPenguinRoutine::find(s.stationNo, r, p + 1) : nullptr;
    // Residents stand 2.2 apart, each rank is shifted by 0.5, and the depth cycles through 0.3,
    // 0.7 and 1.1 so they do not form a straight line. Rank 2, p = 1 gives x = -4.5 + 2.2 + 0.5 =
    // -1.8 and z = 0.3.
    const glm::vec3 at{-4.5f + 2.2f * static_cast<float>(p) + 0.5f * static_cast<float>(r - 1), 0.6f,
                       0.3f + 0.4f * static_cast<float>((r + p) % 3)};
    const std::string name = "stationPenguin" + std::to_string(r) + "_" + std::to_string(p + 1);
    // Walkers with a routine row are given the surface number that build() sets in the pad's mask.
    // The others get -1 in its place.
    GameObject* g = PenguinModel::build(part, name, row ? Station::NAV_SURFACE : -1);
    g->transform().setLocalPosition(at);
    g->transform().setLocalEulerAngles({0, 180.0f + 25.0f * static_cast<float>(p % 3 - 1), 0});
    Penguin* penguin = g->getComponent<Penguin>();
    penguin->gameScene = s.gameScene;
    penguin->stationNo = s.stationNo;
    penguin->stationRankNo = r;
    penguin->penguinNo = p + 1;
    rank.emplace_back(penguin);
    if (!walker) continue;
    auto& walk = walks[static_cast<std::size_t>(p)];
    const int n = walkPoints(row);
    // Walkers of a row keep to the ground in front of the building, each on a stretch of its own.
    const float cx = -7.5f + 3.75f * static_cast<float>((r + p) % 5);
    for (int i = 0; i < n; ++i) {
      // A row's points lie 2.4 apart around cx. With cx = 7.5 and three points, x is 5.1, 7.5 and
      // 9.9; with five, the last would be 12.3 and is clamped to 10, inside the pad. The z values
      // cycle through -1.6, -2.7 and -3.8. Without a row, the points are left of, in front of and
      // right of the resident's own place.
      const glm::vec3 point =
          row ? glm::vec3{std::clamp(cx + 2.4f * (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)), -10.0f,
                                     10.0f),
                          0, -1.6f - 1.1f * static_cast<float>((i + p) % 3)}
              : at + glm::vec3{1.6f * static_cast<float>(i - 1), 0, i == 1 ? -1.4f : 0};
      walk.emplace_back(BoardModels::node(root, name + "Point" + std::to_string(i + 1), point));
    }
    // An agent has to begin on the ground, so it is moved from its raised place to its first
    // point. front() is valid because walkPoints gives at least 1. The point belongs to root and
    // the penguin to the building part, so the spots agree as long as the part is not offset from
    // root.
    if (row) g->transform().setLocalPosition(walk.front()->transform().localPosition());
  }
}

std::shared_ptr<const engine::AnimatorController> machineController(const char* joint, glm::vec3 swing) {
  // The clip loops and ends on the pose it starts with, so the swing goes out in 0.8 s and back in
  // 0.8 s without a jump. The state depends on the bool "Play", which the machine's code has to
  // set.
  auto clip = std::make_shared<engine::AnimationClip>("Play", 1.6f, true);
  clip->track(joint, TrackProperty::LocalEulerAngles, {{0, glm::vec3(0)}, {0.8f, swing}, {1.6f, glm::vec3(0)}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->addBool("Play");
  c->addState("Play", clip, {engine::Condition::isTrue("Play")});
  return c;
}

// A machine's body, cab and driver; its arm is the animated joint "arm".
template <class T>
T* machine(GameObject* root, const std::string& name, glm::vec3 at, float yaw, Color color) {
  // T must offer the fields penguinDaiku and animator. The animator sits on the machine's root and
  // moves the arm by the name "arm", so that node's name and the one given to machineController
  // must match.
  GameObject* g = point(root, name, at, yaw);
  BoardModels::part(g, "body", meshes::box({2.6f, 1.2f, 3.6f}), color, {0, 1.0f, 0});
  BoardModels::part(g, "track", meshes::box({3.0f, 0.6f, 3.8f}), Color::rgb255(60, 60, 66), {0, 0.3f, 0});
  BoardModels::part(g, "cab", meshes::box({1.6f, 1.4f, 1.6f}), color * 0.85f, {0.3f, 2.3f, -0.6f});
  GameObject* driver = BoardModels::node(g, "driver", {0.3f, 1.6f, -0.6f});
  driver->transform().setLocalScale(0.5f);
  PenguinModel::model(driver);
  auto* d = driver->addComponent<PenguinDaiku>();
  GameObject* arm = BoardModels::node(g, "arm", {-0.6f, 1.8f, 0.6f});
  auto* animator = g->addComponent<engine::Animator>();
  T* m = g->addComponent<T>();
  m->penguinDaiku = engine::Ref<PenguinDaiku>(d);
  m->animator = engine::Ref<engine::Animator>(animator);
  // Any T other than ShovelCar gets the crane's arm. The shovel tips its arm 30 degrees about x,
  // while the crane turns its own 70 degrees about y.
  if constexpr (std::is_same_v<T, ShovelCar>) {
    BoardModels::part(arm, "boom", meshes::box({0.4f, 0.4f, 3.2f}), color, {0, 0.6f, 1.6f}, {-25, 0, 0});
    BoardModels::part(arm, "bucket", meshes::box({1.4f, 0.8f, 0.8f}), Color::rgb255(120, 120, 130), {0, 0, 3.2f});
    animator->setController(machineController("arm", {30, 0, 0}));
  } else {
    // The mast is 6 high and centred at 3, so its foot stands on the joint and it turns in place
    // while the jib and hook sweep round.
    BoardModels::part(arm, "mast", meshes::box({0.4f, 6, 0.4f}), color, {0, 3, 0});
    BoardModels::part(arm, "jib", meshes::box({0.3f, 0.3f, 5}), color, {0, 6, 2});
    BoardModels::part(arm, "hook", meshes::box({0.5f, 0.5f, 0.5f}), Color::rgb255(60, 60, 66), {0, 4.4f, 4.3f});
    animator->setController(machineController("arm", {0, 70, 0}));
  }
  return m;
}

// The ball on its frame: two halves that swing open and a banner that unrolls, on a timeline.
void kusudama(Station& s, GameObject* ceremony, Color color) {
  const Color wood = Color::rgb255(150, 104, 60);
  for (float x : {-3.2f, 3.2f})
    BoardModels::part(ceremony, "pole", meshes::box({0.3f, 8.5f, 0.3f}), wood, {x, 4.25f, 0.6f});
  BoardModels::part(ceremony, "beam", meshes::box({6.8f, 0.3f, 0.3f}), wood, {0, 8.4f, 0.6f});
  GameObject* ball = BoardModels::node(ceremony, "kusudama", {0, 7, 0.6f});
  for (float side : {-1.0f, 1.0f}) {
    // Each half hangs from a node at the top of the ball, with its shell 1 lower. Turning the node
    // therefore swings the shell outwards like a door on a hinge; with the node in the middle it
    // would spin on the spot.
    GameObject* half = BoardModels::node(ball, side < 0 ? "halfL" : "halfR", {0, 1, 0});
    BoardModels::part(half, "shell", meshes::sphere(1.0f, 12, 6), Color::rgb255(255, 200, 60), {side * 0.5f, -1, 0},
                      {0, 0, 0}, {0.5f, 1, 1});
  }
  GameObject* banner = BoardModels::node(ball, "banner", {0, 0.2f, 0});
  // The banner starts with no height, so it cannot be seen. Its cloth is 4 long and centred at -2,
  // which puts the upper edge at the node, so scaling y up to 1 unrolls it downwards.
  banner->transform().setLocalScale({1, 0, 1});
  BoardModels::part(banner, "cloth", meshes::box({1.2f, 4, 0.1f}), Color::rgb255(250, 250, 246), {0, -2, 0});
  BoardModels::part(banner, "stripe", meshes::box({1.0f, 3.2f, 0.12f}), color, {0, -2.2f, 0});
  BoardModels::part(ball, "cord", meshes::box({0.06f, 5.4f, 0.06f}), Color::rgb255(230, 60, 60), {0.2f, -3.5f, 0});
  auto clip = std::make_shared<engine::AnimationClip>("kusudama", 0.8f, false);
  clip->track("halfL", TrackProperty::LocalEulerAngles, {{0, glm::vec3(0)}, {0.5f, {0, 0, -110}}});
  clip->track("halfR", TrackProperty::LocalEulerAngles, {{0, glm::vec3(0)}, {0.5f, {0, 0, 110}}});
  // The banner waits 0.2 s for the halves to part and is fully down at 0.8 s, when the clip ends;
  // the halves are open at 0.5 s. The tracks address the ball's children by name.
  clip->track("banner", TrackProperty::LocalScale, {{0, {1, 0, 1}}, {0.2f, {1, 0, 1}}, {0.8f, glm::vec3(1)}});
  auto timeline = std::make_shared<engine::Timeline>(0.8f);
  timeline->track("", clip);
  auto* player = ball->addComponent<engine::TimelinePlayer>();
  player->setTimeline(timeline);
  s.kusudama = Ref(ball);
  s.kusudamaPlayableDirector = engine::Ref<engine::TimelinePlayer>(player);
}

// Station 12's bicycle with its rider, riding along the world's x axis behind the station; its
// parent lies on the seabed, so its own x, y and yaw are the ride's.
void bike(Station12& s, GameObject* root) {
  // The track is a sibling of the station's root and not a child, so the station's own turn does
  // not tilt the ride away from the x axis.
  GameObject* parent = root->parent();
  GameObject* track = BoardModels::node(parent, "bikeTrack");
  // Takes 16 units along the station's own +z and turns them into the parent's space, so the ride
  // stays behind the station whichever way it faces.
  const glm::vec3 behind = root->transform().localPosition() + root->transform().localRotation() * glm::vec3{0, 0, 16};
  // The track is lowered by BIKE_Y * 0.3 because the bike stands BIKE_Y above it at a scale of
  // 0.3. The two cancel, and the bike starts level with the station's root. Change the scale and
  // this 0.3 must follow.
  track->transform().setLocalPosition(behind - glm::vec3{0, Station12::BIKE_Y * 0.3f, 0} + glm::vec3{8, 0, 0});
  track->transform().setLocalScale(0.3f);
  GameObject* b = BoardModels::node(track, "bike", {0, Station12::BIKE_Y, 0});
  const Color frame = Color::rgb255(230, 70, 90);
  for (float x : {-2.2f, 2.2f})
    BoardModels::part(b, "wheel", meshes::cylinder(1.4f, 0.3f, 12), Color::rgb255(50, 50, 56), {x, 1.4f, 0},
                      {90, 0, 0});
  BoardModels::part(b, "frame", meshes::box({4.4f, 0.35f, 0.3f}), frame, {0, 2.4f, 0});
  BoardModels::part(b, "seatPost", meshes::box({0.3f, 1.6f, 0.3f}), frame, {-0.8f, 3.1f, 0});
  GameObject* rider = BoardModels::node(b, "rider", {-0.8f, 3.6f, 0});
  rider->transform().setLocalScale(1.6f);
  rider->transform().setLocalEulerAngles({0, 90, 0});
  PenguinModel::model(rider);
  s.bike = Ref(b);
}

}  // namespace

// Lays the pad first, then the points, residents, machines and ceremony parts. The carpenters'
// points and walk lists are replaced on each call, but residents and ceremony points are appended,
// so a second call on the same station would double them.
void BoardLayoutStationSite::build(Station& s, GameObject* root, Color color) {
  auto* pad = root->addComponent<engine::NavWalkable>();
  pad->setSurfaceMask(1u << Station::NAV_SURFACE);
  pad->geometry().addPlane(kPadCenter, kPadSize);
  // Marker positions may be null and are then skipped. The fourth, which belongs to carpenter D,
  // is 1.6 times as large as the rest.
  for (int k = 0; k < 5; ++k)
    if (GameObject* marker = s.tontenkantenParticlePositions[static_cast<std::size_t>(k)].get())
      marker->transform().setLocalScale(k == 3 ? 1.6f : 1.0f);
  s.chousaPoints[0] = Ref(point(root, "chousaPoint1", {-8.5f, 0, -2.2f}, 210));
  s.chousaPoints[1] = Ref(point(root, "chousaPoint2", {8.8f, 0, 7.2f}, 150));
  // The order here must be A to E, since koujiPoints uses the index both for the x position and
  // for the number of points.
  Station::Points* lists[] = {&s.koujiPointsA, &s.koujiPointsB, &s.koujiPointsC, &s.koujiPointsD,
                              &s.koujiPointsE};
  for (int k = 0; k < 5; ++k)
    *lists[k] = koujiPoints(root, k);
  const StationResidentTable& table = StationResidentTable::of(s.stationNo);
  for (int r = 1; r <= 5; ++r)
    residents(s, root, table, r);
  s.shovelCar = engine::Ref<ShovelCar>(machine<ShovelCar>(root, "shovelCar", {-9.5f, 0, 2.5f}, 20,
                                                          Color::rgb255(250, 190, 40)));
  s.craneCar = engine::Ref<CraneCar>(machine<CraneCar>(root, "craneCar", {9.5f, 0, 3.5f}, -20,
                                                       Color::rgb255(240, 120, 40)));
  GameObject* ceremony = s.syunkoushiki.get();
  // Three spots at x -2.2, 0 and 2.2, the middle one 0.6 further to the front, all turned towards
  // the track side.
  for (int i = 0; i < 3; ++i)
    s.syunkouPenguinPoints.emplace_back(point(ceremony, "syunkouPenguinPoint" + std::to_string(i + 1),
                                              {-2.2f + 2.2f * static_cast<float>(i), 0, i == 1 ? -0.6f : 0}, 180));
  kusudama(s, ceremony, color);
  // The cast gives null for other stations, so only a Station12 gets the bicycle. By then root
  // must have a parent, as the track is attached there.
  if (auto* s12 = dynamic_cast<Station12*>(&s)) bike(*s12, root);
}
