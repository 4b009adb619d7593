/*
 * Builds the dice templates, the collider they land on and the cannon. Each die comes from
 * diceTemplate, which does the common work and calls a small factory for the one step that
 * differs, adding the Dice class itself. The cannon is a chain of nested nodes, and the firing
 * timeline reaches its barrel and flash by their path through that chain, so node names and track
 * paths must change together. References to the finished parts are kept in the GameScene and in
 * the Cannon component.
 */
#include "board/layout/BoardLayout.h"

#include <functional>
#include <string>

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/Cannon.h"
#include "board/world/Dice.h"
#include "board/world/Dice1.h"
#include "board/world/Dice2.h"
#include "board/world/Dice3.h"
#include "board/world/Dice4.h"
#include "board/world/Dice5.h"
#include "board/world/Dice6.h"
#include "board/world/DiceModels.h"
#include "board/world/DiceRoll.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

// The seabed's collider: as large as the floor's look, its top at the seabed's height.
constexpr glm::vec3 kSeabedCenter{5, Dice::SEABED_Y - 1, 110};
// The slab is 2 thick and its centre lies 1 below SEABED_Y, which puts the top exactly on
// SEABED_Y. A change of thickness has to move the centre by half as much.
constexpr glm::vec3 kSeabedSize{2800, 2, 2400};
constexpr float kDiceMass = 1;
constexpr float kDiceBounciness = 0.35f;
// The barrel's mount turns the muzzle back by the camera rig's fixed yaw of 275 degrees, so the
// muzzle points along the turret.
constexpr float kMountYaw = 85;
// Cancels kMountYaw, since 85 + 275 = 360, and leaves only the pitch. Changing one of the two yaws
// alone turns the muzzle away from the turret's direction.
constexpr float kMuzzleYaw = 275;
constexpr float kMuzzlePitch = -30;

engine::Ref<GameObject> ref(GameObject* g) {
  return engine::Ref<GameObject>(g);
}

// A die: a rigid body with a box collider, the roll animator (off until a scripted roll), the
// model and the six face markers. Copies start at scale 0: the launch grows them.
GameObject* diceTemplate(GameScene& scene, GameObject* templates, const std::string& name,
                         std::shared_ptr<const engine::Mesh> model,
                         const std::function<Dice*(GameObject&)>& kind) {
  // Takes the node through the shared steps and leaves the choice of class to `kind`, which adds
  // the component and returns it as a Dice. The node's name and the model are the only other
  // differences between dice.
  GameObject* root = BoardModels::node(templates, name);
  root->transform().setLocalScale(0.0f);
  root->addComponent<engine::Rigidbody>()->setMass(kDiceMass);
  root->addComponent<engine::BoxCollider>()->setBounciness(kDiceBounciness);
  auto* animator = root->addComponent<engine::Animator>();
  animator->setController(DiceRoll::controller());
  // The roll animator stays disabled here so that the rigid body alone moves the die.
  animator->setEnabled(false);
  Dice* dice = kind(*root);
  dice->gameScene = engine::Ref<GameScene>(&scene);
  BoardModels::part(root, "model", std::move(model), Color(1, 1, 1));
  // The markers are half a unit from the centre along each face's normal, which is the surface of
  // a cube with side 1. They are pushed in face order, so face n is at index n - 1.
  for (int face = 1; face <= 6; ++face)
    dice->diceTransforms.push_back(
        ref(BoardModels::node(root, "face" + std::to_string(face), DiceRoll::faceNormal(face) * 0.5f)));
  return root;
}

// Hides the concrete class behind one function type, so the six ticket dice can sit in one array.
// T must derive from Dice, or the returned pointer does not convert.
template <class T>
std::function<Dice*(GameObject&)> kindOf() {
  return [](GameObject& g) -> Dice* { return g.addComponent<T>(); };
}

// The firing: the barrel kicks back and a flash blooms at the muzzle.
std::shared_ptr<const engine::Timeline> firingTimeline() {
  // One timeline, built on first use and shared by every cannon.
  static const std::shared_ptr<const engine::Timeline> shared = [] {
    auto clip = std::make_shared<engine::AnimationClip>("hassha", 0.6f, false);
    // The paths start below the cannon's root, where the player sits. The barrel's first and last
    // keys equal its rest position in buildCannon, z = 1, so the shot begins and ends without a
    // jump: back to 0.35 within 0.06 s, then a slower return by 0.45 s.
    clip->track("mawasu/mount/group085/barrel", engine::TrackProperty::LocalPosition,
                {{0, {0, 0, 1}}, {0.06f, {0, 0, 0.35f}}, {0.45f, {0, 0, 1}}});
    // Grows from 0 to 1.9 and is back at 0 by 0.28 s, so the flash is gone before the barrel has
    // returned.
    clip->track("mawasu/mount/group085/flash", engine::TrackProperty::LocalScale,
                {{0, glm::vec3(0)}, {0.04f, glm::vec3(1.9f)}, {0.28f, glm::vec3(0)}});
    auto timeline = std::make_shared<engine::Timeline>(0.6f);
    timeline->track("", clip);
    return timeline;
  }();
  return shared;
}

}  // namespace

void BoardLayout::buildDice(GameScene& scene, GameObject* templates) {
  // The collider hangs from scene.dorvalin, which is read here and so has to be set before this
  // call.
  GameObject* seabed = BoardModels::node(scene.dorvalin.get(), "seabedCollider", kSeabedCenter);
  seabed->addComponent<engine::BoxCollider>()->setSize(kSeabedSize);
  scene.diceTemplate = ref(diceTemplate(scene, templates, "diceTemplate", DiceModels::die(), kindOf<Dice>()));
  // Parallel to `fields` below: entry n - 1 of both belongs to ticket die n, so the two lists must
  // keep the same order.
  const std::function<Dice*(GameObject&)> kinds[] = {kindOf<Dice1>(), kindOf<Dice2>(), kindOf<Dice3>(),
                                                     kindOf<Dice4>(), kindOf<Dice5>(), kindOf<Dice6>()};
  engine::Ref<GameObject>* fields[] = {&scene.dice1Template, &scene.dice2Template, &scene.dice3Template,
                                       &scene.dice4Template, &scene.dice5Template, &scene.dice6Template};
  for (int n = 1; n <= 6; ++n)
    *fields[n - 1] = ref(diceTemplate(scene, templates, "dice" + std::to_string(n) + "Template",
                                      DiceModels::ticketDie(n), kinds[n - 1]));
}

// Nests root, mawasu, mount, group085 and, at the end, barrel and flash. Turning mawasu swings
// everything above the base, while group085 moves only the barrel and the flash; these two nodes
// are the ones Cannon receives.
void BoardLayout::buildCannon(GameScene& scene, GameObject* car) {
  const Color iron = Color::rgb255(90, 96, 110);
  GameObject* root = BoardModels::node(car, "cannon", {0, 2.3f, -1.8f});
  root->transform().setLocalScale(1.3f);
  auto* player = root->addComponent<engine::TimelinePlayer>();
  player->setTimeline(firingTimeline());
  auto* cannon = root->addComponent<Cannon>();
  cannon->gameScene = engine::Ref<GameScene>(&scene);
  BoardModels::part(root, "base", meshes::cylinder(1.0f, 0.3f, 12), Color::rgb255(34, 36, 44), {0, 0.15f, 0});
  GameObject* turret = BoardModels::node(root, "mawasu");
  BoardModels::part(turret, "turret", meshes::cylinder(0.9f, 0.6f, 10), Color::rgb255(50, 54, 66),
                    {0, 0.6f, 0});
  for (float x : {-0.7f, 0.7f})
    BoardModels::part(turret, "cheek", meshes::box({0.25f, 0.9f, 1.0f}), Color::rgb255(236, 186, 72),
                      {x, 1.0f, 0});
  GameObject* mount = BoardModels::node(turret, "mount");
  mount->transform().setLocalEulerAngles({0, kMountYaw, 0});
  GameObject* muzzle = BoardModels::node(mount, "group085", {0, 1.0f, 0});
  muzzle->transform().setLocalEulerAngles({kMuzzlePitch, kMuzzleYaw, 0});
  // Turned by 90 degrees to lie along z. At 2.4 long and centred at z = 1 it reaches from -0.2 to
  // 2.2, and the flash sits just in front of that end, at 2.4.
  BoardModels::part(muzzle, "barrel", meshes::cylinder(0.45f, 2.4f, 10), iron, {0, 0, 1.0f}, {90, 0, 0});
  // Rests at scale 0, so it is invisible until the firing timeline scales it up.
  BoardModels::part(muzzle, "flash", meshes::sphere(0.6f, 8, 4), Color::rgb255(255, 214, 90), {0, 0, 2.4f},
                    glm::vec3(0), glm::vec3(0));
  cannon->mawasu = ref(turret);
  cannon->group085 = ref(muzzle);
  scene.cannon = engine::Ref<Cannon>(cannon);
}
