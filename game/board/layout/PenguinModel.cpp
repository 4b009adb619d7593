/*
 * Puts a penguin together from primitive meshes and drives it with clips made in code. The body
 * method creates the root, hangs the model under it, gives it the shared animator controller and a
 * box, and adds an agent if a surface is given; build then attaches the penguin component. The
 * controller has one bool and one state for each name in Penguin::parameterNames(), and motionOf
 * picks the movement for most of them. Clips find their targets by path, so the node names in
 * model and the paths in clip must change together.
 */
#include "board/layout/PenguinModel.h"

#include <cmath>
#include <unordered_map>

#include "board/layout/BoardModels.h"
#include "board/world/Penguin.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::TrackProperty;
namespace meshes = engine::meshes;

namespace {

// The few movements that the many states share; clip turns each into keyframes. Idle is used just
// for the default state.
enum class Motion { Idle, Walk, Run, Slide, Sit, Wave, Clap, Jump, Work, Think, Fall, Play, Swim };

// The motion of each state; states not listed gesture with their flippers (Work).
Motion motionOf(const std::string& state) {
  static const std::unordered_map<std::string, Motion> table = [] {
    std::unordered_map<std::string, Motion> t;
    // Since emplace keeps an existing entry, a name listed twice would stay with its first motion.
    const auto put = [&t](Motion m, std::initializer_list<const char*> names) {
      for (const char* n : names)
        t.emplace(n, m);
    };
    put(Motion::Walk, {"Aruku", "TrayHakobu", "Syobon", "Shopping", "KatsuideAruku", "Koutei", "HeishiWork",
                       "Yuudou", "Hipparu", "Chousa", "Kunren"});
    put(Motion::Run, {"ShuppatsuShinkou", "Hashiru", "ItemDash", "SnowBoard", "Nigeru", "Biking", "CarBoon"});
    put(Motion::Slide, {"Slider"});
    put(Motion::Sit, {"Suwaru", "ChairSit", "ChairDrink", "SitYokowomiru", "SitUtouto", "SitKids", "Dokusyo",
                      "Study", "PoolsideNeru", "Taberu", "Ewokaku"});
    put(Motion::Wave,
        {"Keirei", "Tewofuru", "Oide", "UdewoFuriageru", "ForYou", "Kansyajou", "Kansyajoumae", "Shikisya"});
    put(Motion::Clap, {"Hakusyu", "ItemGet", "PetaPetaSawaru"});
    put(Motion::Jump, {"Jump", "KidsJump", "Acrobat", "KuchuBranco", "ItemHakken"});
    put(Motion::Think, {"Nayamu", "ShoppingNayamu", "MiageteNayamu", "MiageteKansoku", "Uranai", "UranaiBig",
                        "UranaiSmall", "KoshiniTewoateru", "AsewoNuguu", "UdewokumuBack", "StateStop"});
    put(Motion::Fall, {"Korobu", "Butsukaru", "OmochaKowasu"});
    put(Motion::Play, {"Cello1", "Cello2", "Violin1", "Violin2", "Piano"});
    put(Motion::Swim, {"Oyogu", "SwimStand", "SwimNaderu", "SwimOriru", "UkiwaPukapuka"});
    return t;
  }();
  // The match is exact, including case. For example, "Hashiru" gives Run, while "Switchpush" is in
  // no list and gives Work.
  const auto it = table.find(state);
  return it == table.end() ? Motion::Work : it->second;
}

std::vector<Keyframe> keys(float length, std::initializer_list<glm::vec3> values) {
  std::vector<Keyframe> k;
  // Spreads the values evenly from 0 to length: five values over 2.0 land at 0, 0.5, 1, 1.5 and 2.
  // At least two values are needed, or the division is by zero. Equal first and last values let a
  // repeated motion join up.
  const float step = length / static_cast<float>(values.size() - 1);
  float t = 0;
  for (const glm::vec3& v : values)
    k.push_back({t, v}), t += step;
  return k;
}

std::shared_ptr<engine::AnimationClip> clip(const std::string& name, Motion m) {
  const float len = m == Motion::Run ? 0.4f : m == Motion::Walk ? 0.8f : m == Motion::Idle ? 2.0f : 1.0f;
  auto c = std::make_shared<engine::AnimationClip>(name, len, true);
  const glm::vec3 z(0);
  switch (m) {
    case Motion::Idle:
      c->track("model", TrackProperty::LocalEulerAngles, keys(len, {z, {0, 0, 3}, z, {0, 0, -3}, z}));
      break;
    case Motion::Walk:
    case Motion::Run: {
      // Running uses the walk's pattern with a wider roll, a constant forward lean and half the
      // clip length.
      const float roll = m == Motion::Run ? 14 : 10, lean = m == Motion::Run ? 18 : 0;
      c->track("model", TrackProperty::LocalEulerAngles,
               keys(len, {{lean, 0, roll}, {lean, 0, 0}, {lean, 0, -roll}, {lean, 0, 0}, {lean, 0, roll}}));
      // The lifts fall on the second and fourth keys, the moments when the roll passes through
      // zero, so the body rises between two steps.
      c->track("model", TrackProperty::LocalPosition, keys(len, {z, {0, 0.08f, 0}, z, {0, 0.08f, 0}, z}));
      break;
    }
    case Motion::Slide:
      c->track("model", TrackProperty::LocalEulerAngles, keys(len, {{75, 0, -4}, {75, 0, 4}, {75, 0, -4}}));
      break;
    case Motion::Sit:
      // Lowers the whole model by about a third of a unit, with a bob of 0.03.
      c->track("model", TrackProperty::LocalPosition,
               keys(len, {{0, -0.35f, 0}, {0, -0.32f, 0}, {0, -0.35f, 0}}));
      break;
    case Motion::Wave:
      // The flipper hangs down at rest, so 150 degrees about z swings it outwards and up above the
      // shoulder.
      c->track("model/flipperR", TrackProperty::LocalEulerAngles,
               keys(len, {{0, 0, 150}, {0, 0, 110}, {0, 0, 150}}));
      break;
    case Motion::Clap:
      c->track("model/flipperR", TrackProperty::LocalEulerAngles,
               keys(len, {{0, 60, 40}, {0, 10, 40}, {0, 60, 40}}));
      // Mirrors the right flipper: the y and z angles change sign, and the keys share the same
      // times so that both close together.
      c->track("model/flipperL", TrackProperty::LocalEulerAngles,
               keys(len, {{0, -60, -40}, {0, -10, -40}, {0, -60, -40}}));
      break;
    case Motion::Jump:
      // The hop peaks at a third of the clip and is back down at two thirds; the repeated last
      // value is a rest on the ground.
      c->track("model", TrackProperty::LocalPosition, keys(len, {z, {0, 0.6f, 0}, z, z}));
      break;
    case Motion::Work:
      c->track("model/flipperR", TrackProperty::LocalEulerAngles,
               keys(len, {{-60, 0, 20}, {30, 0, 20}, {-60, 0, 20}}));
      break;
    case Motion::Think:
      c->track("model/head", TrackProperty::LocalEulerAngles, keys(len * 2, {z, {0, 0, 18}, z}));
      break;
    case Motion::Fall:
      // Tips over in the first half and stays down for the second.
      c->track("model", TrackProperty::LocalEulerAngles, keys(len, {z, {70, 0, 0}, {70, 0, 0}}));
      break;
    case Motion::Play:
      c->track("model/flipperR", TrackProperty::LocalEulerAngles,
               keys(len, {{0, 40, 70}, {0, -20, 70}, {0, 40, 70}}));
      break;
    case Motion::Swim:
      c->track("model", TrackProperty::LocalEulerAngles, keys(len, {{60, 0, -8}, {60, 0, 8}, {60, 0, -8}}));
      break;
  }
  return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PenguinModel::controller() {
  // Built on the first call and then shared by every penguin, so a change here reaches all of
  // them.
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const std::string& name : Penguin::parameterNames())
      c->addBool(name);
    // States with two parameters come before the ones they share a parameter with.
    c->addState("Korobu", clip("Korobu", Motion::Fall), {engine::Condition::isTrue("Korobu")});
    c->addState("Butsukaru", clip("Butsukaru", Motion::Fall), {engine::Condition::isTrue("Butsukaru")});
    c->addState("Oide", clip("Oide", Motion::Wave), {engine::Condition::isTrue("Oide")});
    for (const std::string& name : Penguin::parameterNames()) {
      // These three were added above, ahead of the rest; without the skip they would get a second
      // state of the same name.
      if (name == "Korobu" || name == "Butsukaru" || name == "Oide") continue;
      auto motion = clip(name, motionOf(name));
      // The event names are a contract with whatever handles them. Both clips with events last
      // 1.0, as Work and Wave do, so 0.5 is the middle of the push.
      if (name == "Switchpush") motion->event(0.5f, "switchPushOn");
      if (name == "ForYou") motion->event(0.3f, "presentVisible").event(0.6f, "presentSound");
      c->addState(name, motion, {engine::Condition::isTrue(name)});
    }
    // Has no condition of its own; it is the state for when no parameter is set.
    c->setDefaultState("Idle", clip("Idle", Motion::Idle));
    return c;
  }();
  return shared;
}

GameObject* PenguinModel::model(GameObject* root) {
  GameObject* model = BoardModels::node(root, "model");
  const Color black = Color::rgb255(34, 38, 54), white = Color::rgb255(248, 248, 244),
              orange = Color::rgb255(255, 150, 40);
  BoardModels::part(model, "body", meshes::capsule(0.55f, 1.6f, 10), black, {0, 0.8f, 0});
  // Its front stands out of the body (radius 0.55) so the white shows.
  BoardModels::part(model, "belly", meshes::sphere(0.45f, 10, 5), white, {0, 0.7f, 0.35f}, {0, 0, 0},
                    {1, 1.3f, 0.7f});
  GameObject* head = BoardModels::node(model, "head", {0, 1.45f, 0});
  BoardModels::part(head, "beak", meshes::cone(0.12f, 0.3f, 6), orange, {0, 0, 0.5f}, {90, 0, 0});
  for (float x : {-0.2f, 0.2f})
    BoardModels::part(head, "eye", meshes::sphere(0.07f, 6, 3), white, {x, 0.12f, 0.45f});
  for (float x : {-0.6f, 0.6f}) {
    // The node is the shoulder: the box, 0.7 tall, hangs with its centre 0.35 below it, so its top
    // edge is at the pivot and rotating the node swings the flipper from there.
    GameObject* flipper = BoardModels::node(model, x < 0 ? "flipperL" : "flipperR", {x, 1.1f, 0});
    BoardModels::part(flipper, "flipper", meshes::box({0.12f, 0.7f, 0.3f}), black, {0, -0.35f, 0});
    BoardModels::part(model, "foot", meshes::box({0.3f, 0.08f, 0.4f}), orange, {x * 0.4f, 0.04f, 0.15f});
  }
  return model;
}

GameObject* PenguinModel::build(GameObject* parent, const std::string& name, int surface) {
  GameObject* root = body(parent, name, surface);
  // Added last, when the model, animator, box and any agent are already on the root.
  root->addComponent<Penguin>();
  return root;
}

GameObject* PenguinModel::body(GameObject* parent, const std::string& name, int surface) {
  GameObject* root = BoardModels::node(parent, name);
  // The clips move this child and not the root, so their bobbing and leaning stay apart from the
  // root's own position, and the box does not follow them.
  model(root);
  auto* animator = root->addComponent<engine::Animator>();
  animator->setController(controller());
  auto* box = root->addComponent<engine::BoxCollider>();
  // With a height of 1.9 the box spans y from -0.05 to 1.85.
  box->setCenter({0, 0.9f, 0});
  box->setSize({1.3f, 1.9f, 1.1f});
  // Surface 0 is valid, so only negative numbers mean a penguin without navigation.
  if (surface >= 0) {
    auto* agent = root->addComponent<engine::NavMeshAgent>();
    agent->setSurface(surface);
    agent->setRadius(0.4f);
    agent->setObstacleAvoidance(false);
  }
  return root;
}
