/*
 * Builds the depot's 3D world from simple meshes: the hall, the two cars with every look of their
 * parts, the screw bottle, the cart, the penguins, the washer and the stages for events.
 * buildWorld creates the Syaryoukichi component first and stores it in the scene, because
 * buildParts and the other builders fill its lists and points. Its worldCreate runs once those are
 * complete. Places for cameras, walkers and props are empty nodes, so positions live here and
 * behaviour in the components. Things needed only now and then, such as particles, further looks
 * and the variant stage, are built inactive.
 */
#include "depot/layout/DepotLayout.h"

#include <string>

#include "board/events/WhiteOutEnsyutsu.h"
#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/world/Penguin.h"
#include "depot/BinNeji.h"
#include "depot/PartsKyoukaEventObject.h"
#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/TrainParts.h"
#include "depot/TrainPartsMark.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLook.h"
#include "train/TrainPartModels.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

using Obj = engine::Ref<GameObject>;

// The cars stand along x, front to +x, at 2.2 times the board's size (their models face +z).
constexpr glm::vec3 kTrain1{4.5f, 0, 8};
constexpr glm::vec3 kTrain2{-8.5f, 0, 8};
// Also applied to the parts yard and to the two points of the variant stage, so a part shown there
// has the same size as on the train.
constexpr float kTrainScale = 2.2f;
// The washer, platform, switch box, variant stage and particles are placed relative to this point.
// The start points of the penguins that come to it, and the end points of the pair beside the
// yard, are absolute and have to be moved by hand along with it.
constexpr glm::vec3 kPartsOkiba{0, 0, -12};
constexpr glm::vec3 kNejiBin{-13, 0, -8};

// An empty node that marks a place and a heading. Both are local to the parent: the points under
// the bottle move with it, those under the root do not. The yaw is in degrees.
GameObject* point(GameObject* parent, const std::string& name, glm::vec3 at, float yaw = 0) {
  GameObject* g = BoardModels::node(parent, name, at);
  g->transform().setLocalEulerAngles({0, yaw, 0});
  return g;
}

std::shared_ptr<engine::Material> material(const std::string& name, Color c) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = c;
  return m;
}

void hall(GameObject* root) {
  const Color floor = Color::rgb255(120, 128, 126), wall = Color::rgb255(70, 96, 120), beam = Color::rgb255(60, 64, 72);
  GameObject* ground = BoardModels::part(root, "floor", meshes::box({90, 0.4f, 80}), floor, {0, -0.2f, 4});
  ground->getComponent<engine::MeshRenderer>()->material().drawOrder = -1;
  auto* walk = ground->addComponent<engine::NavWalkable>();
  // The mask holds one bit per surface, hence the shift. The penguins are built with the same
  // NAV_SURFACE index; if the two differ, this floor is not theirs to walk on.
  walk->setSurfaceMask(1u << DepotLayout::NAV_SURFACE);
  // The plane is local to the floor, whose centre lies at y -0.2, so 0.2 brings it to world height
  // 0, the top of the 0.4 thick slab. It is smaller than the 90 by 80 slab, which keeps walkers
  // off the outer rim.
  walk->geometry().addPlane({0, 0.2f, 0}, {84, 72});
  BoardModels::part(root, "backWall", meshes::box({90, 24, 1}), wall, {0, 12, 40});
  for (float x : {-44.0f, 44.0f})
    BoardModels::part(root, "sideWall", meshes::box({1, 24, 70}), wall, {x, 12, 10});
  for (float x : {-30.0f, -10.0f, 10.0f, 30.0f})
    BoardModels::part(root, "pillar", meshes::box({1.4f, 22, 1.4f}), beam, {x, 11, 36});
  BoardModels::part(root, "roofBeam", meshes::box({90, 1.2f, 1.2f}), beam, {0, 21, 36});
  // The rails the train stands on.
  for (float z : {6.9f, 9.1f})
    BoardModels::part(root, "rail", meshes::box({40, 0.3f, 0.3f}), Color::rgb255(170, 170, 176), {0, 0.15f, z});
  // Nineteen sleepers, 2 apart, from x -18 to 18 under rails that run from -20 to 20. Their z of 8
  // is midway between the rails and is also the z of both cars.
  for (int i = -9; i <= 9; ++i)
    BoardModels::part(root, "sleeper", meshes::box({0.6f, 0.2f, 3.4f}), Color::rgb255(110, 80, 56),
                      {2.0f * static_cast<float>(i), 0.05f, 8});
}

// A car's body that the parts sit on: the locomotive's frame, the rear car's wagon.
GameObject* carBody(GameObject* root, const std::string& name, glm::vec3 at, bool locomotive) {
  // The yaw of 90 turns a model that faces +z towards +x. Parts added below the car inherit that
  // turn and the scale, so they keep their board coordinates. The locomotive's 5.6 long frame, for
  // example, becomes 12.32 long and covers x from -1.66 to 10.66.
  GameObject* car = BoardModels::node(root, name, at);
  car->transform().setLocalEulerAngles({0, 90, 0});
  car->transform().setLocalScale(kTrainScale);
  if (locomotive)
    BoardModels::part(car, "frame", meshes::box({2.6f, 0.5f, 5.6f}), Color::rgb255(34, 36, 44), {0, 0.9f, 0});
  else
    BoardModels::part(car, "wagon", meshes::box({2.1f, 0.7f, 3.4f}), Color::rgb255(60, 120, 200), {0, 1.65f, 0});
  return car;
}

TrainPartsMark* mark(GameObject* parent, glm::vec3 at, const std::shared_ptr<engine::Material>& m1,
                     const std::shared_ptr<engine::Material>& m2) {
  // With so few divisions the sphere comes out as a diamond, and the scale makes it taller than
  // wide.
  GameObject* g = BoardModels::part(parent, "trainPartsMark", meshes::sphere(0.5f, 4, 2), Color(1, 1, 1), at,
                                    glm::vec3(0), {0.36f, 0.55f, 0.36f});
  // The mark starts with the second material and keeps both for switching. They are shared by the
  // marks of all parts, so changing the colour of one of these materials changes every mark that
  // uses it.
  g->getComponent<engine::MeshRenderer>()->setSharedMaterial(m2);
  auto* t = g->addComponent<TrainPartsMark>();
  t->trainPartsMarkMaterial1 = m1;
  t->trainPartsMarkMaterial2 = m2;
  return t;
}

engine::ParticleSystem* particles(GameObject* parent, const std::string& name, glm::vec3 at, Color c,
                                  const engine::ParticleSettings& s) {
  GameObject* g = BoardModels::node(parent, name, at);
  auto* p = g->addComponent<engine::ParticleSystem>();
  p->settings() = s;
  auto m = material(name, c);
  p->setSharedMaterial(m);
  // Two things hold an effect back: its object is inactive, and the settings passed in by the
  // callers turn playOnEnable off. Activating the object alone does not start it; it must also be
  // told to play.
  g->setActive(false);
  return p;
}

void bottle(Syaryoukichi& s, GameObject* root) {
  GameObject* bin = BoardModels::node(root, "nejiBin", kNejiBin);
  s.nejiBin = Obj(bin);
  BoardModels::part(bin, "stand", meshes::cylinder(2.6f, 0.6f, 18), Color::rgb255(110, 80, 56), {0, 0.3f, 0});
  auto* glass = BoardModels::part(bin, "glass", meshes::cylinder(2.0f, 6.0f, 18), Color(0.75f, 0.92f, 1.0f, 0.35f),
                                  {0, 3.6f, 0});
  // The glass is translucent, so it is ordered after the screws inside; drawn earlier, it could
  // hide them.
  glass->getComponent<engine::MeshRenderer>()->material().drawOrder = 1;
  BoardModels::part(bin, "neck", meshes::cylinder(1.0f, 1.2f, 14), Color(0.75f, 0.92f, 1.0f, 0.45f), {0, 7.2f, 0});
  BoardModels::part(bin, "cork", meshes::cylinder(0.9f, 0.6f, 12), Color::rgb255(150, 100, 60), {0, 8.0f, 0});
  // One box on the bottle's root covers it from the stand to about the cork, so a hit on any of
  // its pieces is reported for this one object.
  auto* hit = bin->addComponent<engine::BoxCollider>();
  hit->setCenter({0, 4, 0});
  hit->setSize({4.4f, 8.4f, 4.4f});
  s.nejiBinCameraPoint = Obj(point(root, "nejiBinCameraPoint", kNejiBin + glm::vec3(0, 3.5f, 0)));
  for (int k = 0; k < 10; ++k) {
    // Each screw is turned about 137.5 degrees further than the one below, so neighbours do not
    // line up. At a radius of 0.9 they stay inside the glass, which has a radius of 2, and their
    // centres climb by 0.5 from 1.2 to 5.7, within the glass's span of 0.6 to 6.6. The list
    // therefore runs from bottom to top.
    const float a = 2.399963f * static_cast<float>(k);
    GameObject* n = BoardModels::part(bin, "nejiBinNeji" + std::to_string(k + 1), meshes::cylinder(0.35f, 1.1f, 8),
                                      Color::rgb255(170, 178, 190),
                                      {0.9f * std::cos(a), 1.2f + 0.5f * static_cast<float>(k), 0.9f * std::sin(a)},
                                      {70.0f * static_cast<float>(k % 3), 30.0f * static_cast<float>(k), 0});
    s.nejiBinNejis.emplace_back(n);
  }
  // Children of the bottle, so relative to it. The middle point, at 13, is higher than the start
  // at 10 and the neck, and the end lies inside the glass, so a path through the three rises first
  // and then drops in from above.
  s.binNejiStartPoint = Obj(point(bin, "binNejiStartPoint", {-6, 10, -8}));
  s.binNejiEndPoint = Obj(point(bin, "binNejiEndPoint", {0, 2.5f, 0}));
  s.binNejiChukanPoint = Obj(point(bin, "binNejiChukanPoint", {-2, 13, -3}));
  GameObject* neji = BoardModels::node(root, "binNejiTemplate");
  BoardModels::part(neji, "shaft", meshes::cylinder(0.3f, 1.2f, 8), Color::rgb255(170, 178, 190), {0, -0.3f, 0});
  BoardModels::part(neji, "head", meshes::cylinder(0.6f, 0.3f, 10), Color::rgb255(210, 216, 226), {0, 0.4f, 0});
  // The template hangs under the root, not the bottle, and stays inactive, so it is never seen as
  // a stray screw at the root's origin.
  s.binNejiTemplate = engine::Ref<BinNeji>(neji->addComponent<BinNeji>());
  neji->setActive(false);
}

void cart(Syaryoukichi& s, GameObject* root) {
  GameObject* c = BoardModels::node(root, "daisya", {-22, 0, 22});
  BoardModels::part(c, "bed", meshes::box({3, 0.6f, 2}), Color::rgb255(200, 120, 50), {0, 1.0f, 0});
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      BoardModels::part(c, "wheel", meshes::cylinder(0.4f, 0.3f, 10), Color::rgb255(40, 40, 44), {x, 0.4f, z}, {90, 0, 0});
  BoardModels::part(c, "load", meshes::box({1.6f, 1.0f, 1.2f}), Color::rgb255(150, 110, 70), {0, 1.8f, 0});
  s.daisya = Obj(c);
  // The corners of a circuit behind the train, 44 by 8, listed in travelling order; the cart is
  // built on the first one and so starts without a jump. size() is read before the new entry goes
  // in, which numbers the points from 0 to 3.
  for (glm::vec3 p : {glm::vec3(-22, 0, 22), glm::vec3(22, 0, 22), glm::vec3(22, 0, 30), glm::vec3(-22, 0, 30)})
    s.daisyaPoints.emplace_back(point(root, "daisyaPoint" + std::to_string(s.daisyaPoints.size()), p));
}

Penguin* penguin(SyaryoukichiScene& scene, GameObject* parent, const std::string& name, glm::vec3 at) {
  // The model builder already puts a Penguin on the object; here it gets its place, the scene and
  // the mark. The residents and the template both come through this function, so a change affects
  // them alike.
  GameObject* g = PenguinModel::build(parent, name, DepotLayout::NAV_SURFACE);
  g->transform().setLocalPosition(at);
  Penguin* p = g->getComponent<Penguin>();
  p->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  // The discovery mark over the head: the point the camera follows the switch-pushing penguin by.
  GameObject* mark = BoardModels::part(g, "hakken", meshes::sphere(0.25f, 8, 4), Color::rgb255(255, 220, 60), {0, 2.6f, 0});
  mark->setActive(false);
  p->hakken = Obj(mark);
  return p;
}

void residents(SyaryoukichiScene& scene, Syaryoukichi& s, GameObject* root) {
  // One route per resident. Index i links a penguin in syaryoukichiPenguins with its list in
  // syaryoukichiPenguinPointLists, and it starts on the first point of its own route. A fourth
  // route needs a larger array here and room for it in the point lists.
  const std::array<std::vector<glm::vec3>, 3> routes{{
      {{-20, 0, 14}, {-6, 0, 16}, {-12, 0, 2}},
      {{6, 0, 16}, {20, 0, 14}, {24, 0, 4}},
      {{-26, 0, -6}, {-26, 0, 10}, {-20, 0, 0}},
  }};
  for (std::size_t i = 0; i < routes.size(); ++i) {
    const std::string no = std::to_string(i + 1);
    for (std::size_t k = 0; k < routes[i].size(); ++k)
      s.syaryoukichiPenguinPointLists[i].emplace_back(
          point(root, "syaryoukichiPenguin" + no + "Point" + std::to_string(k), routes[i][k]));
    s.syaryoukichiPenguins.emplace_back(penguin(scene, root, "syaryoukichiPenguin" + no, routes[i][0]));
  }
}

// The washer: two posts and a bar over the parts yard, its waterfalls under the bar.
void washer(SyaryoukichiScene& scene, Syaryoukichi& s, GameObject* root) {
  GameObject* w = BoardModels::node(root, "senjouki", kPartsOkiba);
  const Color steel = Color::rgb255(90, 130, 160);
  for (float x : {-4.0f, 4.0f})
    BoardModels::part(w, "post", meshes::box({0.6f, 9, 0.6f}), steel, {x, 4.5f, 0});
  BoardModels::part(w, "bar", meshes::box({9.2f, 0.8f, 1.2f}), steel, {0, 9, 0});
  engine::ParticleSettings water;
  // At 60 particles a second living 0.9 seconds, each of the three falls keeps about 54 alive,
  // which is the figure to watch when raising either value.
  water.rate = 60;
  water.lifetimeMin = water.lifetimeMax = 0.9f;
  water.speedMin = 1, water.speedMax = 2;
  water.sizeMin = 0.3f, water.sizeMax = 0.5f;
  water.gravity = 9;
  water.coneAngle = 10;
  water.playOnEnable = false;
  water.colorOverLife = engine::ColorGradient::fadeOut(Color(0.8f, 0.95f, 1, 0.9f));
  for (float x : {-2.5f, 0.0f, 2.5f}) {
    engine::ParticleSystem* p = particles(w, "waterFallBigParticle", {x, 8.4f, 0}, Color(1, 1, 1), water);
    // Turned over about x, so these emitters throw the opposite way from the unrotated bubbles and
    // sparkles.
    p->transform().setLocalEulerAngles({180, 0, 0});
    scene.waterFallBigParticles.emplace_back(p);
  }
  s.senjouki = Obj(w);
  engine::ParticleSettings bubbles;
  bubbles.looping = false;
  bubbles.duration = 0.5f;
  // No steady emission: a single burst of 24 at time 0, without looping, gives one puff for each
  // play.
  bubbles.rate = 0;
  bubbles.bursts = {{0, 24}};
  bubbles.lifetimeMin = 0.8f, bubbles.lifetimeMax = 1.4f;
  bubbles.speedMin = 2, bubbles.speedMax = 4;
  bubbles.sizeMin = 0.4f, bubbles.sizeMax = 0.9f;
  bubbles.coneAngle = 60;
  bubbles.radius = 1.5f;
  bubbles.playOnEnable = false;
  bubbles.colorOverLife = engine::ColorGradient::fadeOut(Color(0.9f, 0.98f, 1, 0.85f));
  scene.bubbleParticle = engine::Ref<engine::ParticleSystem>(
      particles(root, "bubbleParticle", kPartsOkiba + glm::vec3(0, 2, 0), Color(1, 1, 1), bubbles));
  // Starts as a copy of the bubbles and replaces only burst, speed, gravity and colour. Lifetime,
  // size, cone, radius and the lack of looping carry over, so tuning the bubbles above also alters
  // the sparkle.
  engine::ParticleSettings sparkle = bubbles;
  sparkle.bursts = {{0, 40}};
  sparkle.speedMin = 3, sparkle.speedMax = 6;
  sparkle.gravity = 2;
  sparkle.colorOverLife = engine::ColorGradient::fadeOut(Color(1, 0.9f, 0.4f, 1));
  scene.kanseiParticle = engine::Ref<engine::ParticleSystem>(
      particles(root, "kanseiParticle", kPartsOkiba + glm::vec3(0, 3, 0), Color(1, 1, 1), sparkle));
}

void staging(Syaryoukichi& s, GameObject* root) {
  BoardModels::part(root, "platform", meshes::cylinder(3.2f, 0.5f, 20), Color::rgb255(200, 190, 160),
                    kPartsOkiba + glm::vec3(0, 0.25f, 0));
  // Raised by 0.5, the thickness of the platform, so the yard's origin lies on its top surface.
  GameObject* yard = BoardModels::node(root, "partsOkiba", kPartsOkiba + glm::vec3(0, 0.5f, 0));
  yard->transform().setLocalScale(kTrainScale);
  s.partsOkiba = Obj(yard);
  BoardModels::part(root, "switchBox", meshes::box({1.2f, 2.4f, 0.8f}), Color::rgb255(220, 70, 60),
                    kPartsOkiba + glm::vec3(7, 1.2f, 0.4f));
  s.pushPenguinStartPoint = Obj(point(root, "pushPenguinStartPoint", {14, 0, -22}, -60));
  // Works out to (7, 0, -14.4), which is 2.4 in front of the switch box, whose near face is at z
  // -12. With yaw 0 the penguin looks along +z at it.
  s.pushPenguinEndPoint = Obj(point(root, "pushPenguinEndPoint", kPartsOkiba + glm::vec3(7, 0, -2.4f), 0));
  const glm::vec3 starts[] = {{-12, 0, -24}, {12, 0, -2}};
  const glm::vec3 ends[] = {{-5, 0, -15}, {5, 0, -9}};
  // The headings turn the pair towards the middle of the yard. From (-5, -15) to the centre at (0,
  // -12) the direction is 5 in x and 3 in z, about 59 degrees; the second penguin stands opposite,
  // hence 60 and -120. Only the end points get a heading, the start points keep 0.
  const float yaws[] = {60, -120};
  for (int i = 0; i < 2; ++i) {
    s.partsKanseiPenguinStartPoints.emplace_back(point(root, "partsKanseiPenguinStartPoint" + std::to_string(i), starts[i]));
    s.partsKanseiPenguinEndPoints.emplace_back(point(root, "partsKanseiPenguinEndPoint" + std::to_string(i), ends[i], yaws[i]));
  }
  // Three places in a row at x -3, 0 and 3, 5.5 to the -z side of the yard and turned away from
  // it.
  for (int i = 0; i < 3; ++i)
    s.partsKanseiKanryouPenguinPoints.emplace_back(point(
        root, "partsKanseiKanryouPenguinPoint" + std::to_string(i), kPartsOkiba + glm::vec3(-3 + 3 * i, 0, -5.5f), 180));
  s.cameraPoint = Obj(point(root, "cameraPoint", {0, 4, 8}));
}

// The variant stage: the old look comes down on the left and the new one on the right, they land
// at 2.1 s and turn on their stands until the white-out.
std::shared_ptr<const engine::Timeline> kyoukaTimeline() {
  // Built on the first call and shared afterwards, as a const object that no player can alter for
  // another.
  static const std::shared_ptr<const engine::Timeline> shared = [] {
    auto clip = std::make_shared<engine::AnimationClip>("partsKyouka", 13.0f, false);
    // The paths are the names of the nodes that kyoukaStage creates. Renaming a node there without
    // changing it here leaves that side without its movement.
    for (const char* path : {"partsPoint", "partsKyoukagoPoint"}) {
      const float x = std::string(path) == "partsPoint" ? -3.5f : 3.5f;
      // The stands are 2.2 high, so the key at 2.1 s is the moment of contact. The rebound ends at
      // 2.5, the height at which kyoukaStage builds the points. The x of 3.5 to either side has to
      // match the stands as well.
      clip->track(path, engine::TrackProperty::LocalPosition,
                  {{0, {x, 14, 0}}, {0.1f, {x, 14, 0}}, {2.0f, {x, 2.6f, 0}}, {2.1f, {x, 2.2f, 0}}, {2.4f, {x, 2.5f, 0}}});
      // Two full turns between 3.0 and 10.2 s, on average 100 degrees a second. The last key
      // leaves 2.8 s of the 13 in which the looks no longer turn.
      clip->track(path, engine::TrackProperty::LocalEulerAngles,
                  {{0, {0, 0, 0}}, {3.0f, {0, 0, 0}}, {10.2f, {0, 720, 0}}});
    }
    auto timeline = std::make_shared<engine::Timeline>(13.0f);
    // The empty path stands for the player's own object, so the clip's paths are looked up from
    // the stage node.
    timeline->track("", clip);
    return timeline;
  }();
  return shared;
}

void kyoukaStage(SyaryoukichiScene& scene, Syaryoukichi& s, GameObject* root) {
  GameObject* stage = BoardModels::node(root, "partsKyoukaEventObject", kPartsOkiba + glm::vec3(0, 0, 1));
  for (float x : {-3.5f, 3.5f})
    BoardModels::part(stage, "stand", meshes::cylinder(1.8f, 2.2f, 16), Color::rgb255(230, 220, 200), {x, 1.1f, 0});
  auto* e = stage->addComponent<PartsKyoukaEventObject>();
  e->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  e->cameraPoint = Obj(point(stage, "cameraPoint", {0, 3, 0}));
  e->partsPoint = Obj(point(stage, "partsPoint", {-3.5f, 2.5f, 0}));
  e->partsKyoukagoPoint = Obj(point(stage, "partsKyoukagoPoint", {3.5f, 2.5f, 0}));
  // The timeline moves and turns the points but has no scale track, so the scale set here holds
  // throughout.
  e->partsPoint->transform().setLocalScale(kTrainScale);
  e->partsKyoukagoPoint->transform().setLocalScale(kTrainScale);
  auto* player = stage->addComponent<engine::TimelinePlayer>();
  player->setTimeline(kyoukaTimeline());
  e->playableDirector = engine::Ref<engine::TimelinePlayer>(player);
  s.partsKyoukaEventObject = engine::Ref<PartsKyoukaEventObject>(e);
  // Hidden until the event needs it, after the component, the player and all references are in
  // place.
  stage->setActive(false);
}

}  // namespace

// Needs scene.syaryoukichi to be set already, as it is dereferenced at once. Builds both cars and,
// for each of the 20 parts, a node holding its looks.
void DepotLayout::buildParts(SyaryoukichiScene& scene, GameObject* train) {
  Syaryoukichi& s = *scene.syaryoukichi;
  GameObject* cars[] = {carBody(train, "train1", kTrain1, true), carBody(train, "train2", kTrain2, false)};
  auto gold = material("trainPartsMarkMaterial1", Color::rgb255(255, 200, 40));
  auto blue = material("trainPartsMarkMaterial2", Color::rgb255(90, 200, 255));
  // The order is the part numbering: entry n - 1 names part n and goes with partsLooks[n - 1].
  // Inserting or swapping a name would attach it to a different part's models.
  static const char* const kLists[] = {"entotsu",        "cowCatcher",  "enshitsu",      "headLight",
                                       "boiler",         "silinder",    "untenshitsu",   "numberPlate",
                                       "sunabako",       "kitekiAndKane", "senrin",      "joukiryuu",
                                       "dourin",         "hitodeSousyoku", "daiwaku",    "sousyokuPlate",
                                       "sangoSousyoku",  "train2Dourin", "penguinSousyokuL", "penguinSousyokuR"};
  for (int n = 1; n <= 20; ++n) {
    const TrainPartModels::Part* part = TrainPartModels::part(n);
    // Only parts listed for car 2 go to the rear car. Anything else, including a number with no
    // entry, ends up on the locomotive.
    GameObject* car = cars[part && part->car == 2 ? 1 : 0];
    GameObject* list = BoardModels::node(car, kLists[n - 1]);
    Syaryoukichi::Looks& looks = s.partsLooks[static_cast<std::size_t>(n - 1)];
    for (int k = 0; k < 4; ++k) {
      GameObject* look = TrainPartModels::buildLook(list, n, k);
      // A look that does not exist is skipped without leaving a gap in the list. If look 1 were
      // missing, look 2 would be stored at index 1, though its object name would still end in 2.
      if (!look) continue;
      look->setName(std::string(kLists[n - 1]) + std::to_string(k));
      auto* t = look->addComponent<TrainParts>();
      t->trainPartsNo = n;
      auto* hit = look->addComponent<engine::BoxCollider>();
      hit->setSize({1.2f, 1.2f, 1.2f});
      // Look 1 alone carries the camera point and the mark, so code that takes them from another
      // look finds these fields unset by this function.
      if (k == 1) {
        t->cameraPoint = Obj(BoardModels::node(look, "cameraPoint"));
        t->trainPartsMark = engine::Ref<TrainPartsMark>(mark(look, {0, 1.4f, 0}, gold, blue));
      }
      // Look 0 is the one left visible, so a freshly built train shows it for every part that has
      // one. The mark is a child of look 1 and stays hidden with it.
      if (k >= 1) look->setActive(false);
      looks.emplace_back(t);
    }
  }
}

void DepotLayout::buildWorld(SyaryoukichiScene& scene, engine::World& world) {
  GameObject* root = world.createObject("syaryoukichi");
  engine::SceneLook& look = world.module<engine::SceneLook>();
  look.setFogEnabled(false);
  look.setSkybox({"depotSky", Color::rgb255(40, 70, 100), Color::rgb255(90, 140, 170), Color::rgb255(60, 80, 90)});
  look.setAmbientColor(Color(0.34f, 0.34f, 0.38f));
  GameObject* sun = world.createObject("directionalLight");
  sun->transform().setLocalEulerAngles({50, -30, 0});
  auto* light = sun->addComponent<engine::Light>();
  light->setColor(Color::rgb255(255, 246, 230));
  light->setIntensity(1.0f);
  auto* s = root->addComponent<Syaryoukichi>();
  s->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  // Has to come before buildParts, which reaches the component through the scene and not through
  // an argument.
  scene.syaryoukichi = engine::Ref<Syaryoukichi>(s);
  hall(root);
  buildParts(scene, root);
  bottle(*s, root);
  cart(*s, root);
  residents(scene, *s, root);
  washer(scene, *s, root);
  staging(*s, root);
  kyoukaStage(scene, *s, root);
  // Called after the builders, when the lists, points and templates on the component are filled;
  // calling it earlier would let it run on empty ones.
  s->worldCreate();
  GameObject* templates = world.createObject("templates");
  // The inactive parent keeps the template penguin out of the running world, although the penguin
  // itself is not switched off.
  templates->setActive(false);
  scene.penguinTemplate = engine::Ref<Penguin>(penguin(scene, templates, "penguinTemplate", glm::vec3(0)));
}
