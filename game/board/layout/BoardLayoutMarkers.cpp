/*
 * Builds the template objects from which the board's square markers are made, out of simple
 * coloured meshes. Every builder goes through marker, directly or by way of root, which creates a
 * named node under the templates parent, puts the marker component on it and stores the node in a
 * GameScene field. The builder then hangs its shapes below that node. Station, lock and fish
 * markers also hand some of their parts to the component, so that its own code can reach them
 * later. No builder reads what another one made, so their order is free.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/scene/GameScene.h"
#include "board/world/MasCoin.h"
#include "board/world/MasFish.h"
#include "board/world/MasIcon.h"
#include "board/world/MasLock.h"
#include "board/world/Penguin.h"
#include "board/world/UnlockMas.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

const Color kGold = Color::rgb255(255, 206, 64);
const Color kWhite = Color::rgb255(248, 248, 244);

// A marker template: its root carries the marker component (UnlockMas or one of its kinds).
template <class T = UnlockMas>
T* marker(GameObject* templates, const std::string& name, engine::Ref<GameObject>& field) {
  // The scene field is filled through the reference argument, while the return value is the
  // component. Callers that need the node go back through gameObject(). The field is a plain
  // GameObject reference for every kind of T.
  GameObject* root = BoardModels::node(templates, name);
  field = engine::Ref<GameObject>(root);
  return root->addComponent<T>();
}

// The figure of a marker, a little larger than the square so that it reads from afar.
GameObject* root(GameObject* templates, const std::string& name, engine::Ref<GameObject>& field) {
  // The scale sits on the "figure" child, so the marker's own node stays unscaled. Offsets given
  // below the figure grow with it: a coin placed at y 1.4 ends up 2.1 above the figure's origin.
  GameObject* figure = BoardModels::node(&marker(templates, name, field)->gameObject(), "figure");
  figure->transform().setLocalScale(1.5f);
  return figure;
}

// A round plinth in the square's colour under the marker's figure.
void plinth(GameObject* parent, Color color) {
  BoardModels::part(parent, "plinth", meshes::cylinder(1.45f, 0.3f, 10), color, {0, 0.3f, 0});
}

// The big prize above its plinth, spinning and bobbing.
GameObject* spinning(GameObject* parent) {
  // The moving component sits on an empty node, so any shape hung below it moves along, be it
  // coin, heart or screw. The plinth is a sibling of this node and stays still.
  GameObject* g = BoardModels::node(parent, "masCoin", {0, 2.0f, 0});
  g->addComponent<MasCoin>();
  return g;
}

void coin(GameObject* parent, float scale, glm::vec3 at) {
  // The quarter turn about x stands the disc on its edge, with a flat face towards the viewer
  // instead of up.
  BoardModels::part(parent, "coin", meshes::cylinder(0.75f, 0.2f, 10), kGold, at, {90, 0, 0},
                    glm::vec3(scale));
}

void heartFigure(GameObject* parent, float scale, glm::vec3 at) {
  BoardModels::part(parent, "heart", BoardModels::heart(0.4f), Color::rgb255(238, 70, 110), at, {-90, 0, 0},
                    glm::vec3(scale));
}

void screwFigure(GameObject* parent, float scale, glm::vec3 at) {
  // Head and shaft share one node so that scale and offset treat them as one piece. With cylinders
  // centred on their position, the head spans y 0.35 to 0.65 and the shaft -0.75 to 0.35, so they
  // meet without a gap. Moving one part means moving the other.
  GameObject* g = BoardModels::node(parent, "neji", at);
  g->transform().setLocalScale(scale);
  BoardModels::part(g, "head", meshes::cylinder(0.6f, 0.3f, 6), Color::rgb255(170, 180, 196), {0, 0.5f, 0});
  BoardModels::part(g, "shaft", meshes::cylinder(0.22f, 1.1f, 6), Color::rgb255(130, 140, 156),
                    {0, -0.2f, 0});
}

void currencyMarkers(GameScene& s, GameObject* t) {
  // The small pickups paid on every stop.
  coin(root(t, "unlockMasCoinMiniTemplate", s.unlockMasCoinMiniTemplate), 1, {0, 1.4f, 0});
  // The inner root call runs first and registers the template; the figure it returns becomes the
  // parent of the shape.
  heartFigure(root(t, "unlockMasHeartMiniTemplate", s.unlockMasHeartMiniTemplate), 0.8f, {0, 1.4f, 0.2f});
  screwFigure(root(t, "unlockMasNejiMiniTemplate", s.unlockMasNejiMiniTemplate), 0.8f, {0, 1.3f, 0});
  GameObject* kayaku = root(t, "unlockMasKayakuMiniTemplate", s.unlockMasKayakuMiniTemplate);
  BoardModels::part(kayaku, "bomb", meshes::sphere(0.7f, 8, 4), Color::rgb255(46, 46, 56), {0, 1.2f, 0});
  BoardModels::part(kayaku, "fuse", meshes::cylinder(0.1f, 0.6f, 4), Color::rgb255(255, 140, 40),
                    {0, 2.1f, 0});
  // The big prize squares stand on a plinth of their colour.
  GameObject* c = root(t, "unlockMasCoinTemplate", s.unlockMasCoinTemplate);
  // The plinth goes on the figure itself and the prize on the node from spinning. That node
  // already holds the height of 2.0, so the prize's own offset stays at or near zero and it turns
  // about its middle.
  plinth(c, Color::rgb255(214, 160, 40));
  coin(spinning(c), 1.5f, {0, 0, 0});
  GameObject* h = root(t, "unlockMasHeartTemplate", s.unlockMasHeartTemplate);
  plinth(h, Color::rgb255(200, 60, 100));
  heartFigure(spinning(h), 1.3f, {0, 0, 0.2f});
  GameObject* n = root(t, "unlockMasNejiTemplate", s.unlockMasNejiTemplate);
  plinth(n, Color::rgb255(110, 120, 140));
  screwFigure(spinning(n), 1.3f, {0, 0, 0});
}

void stationMarker(GameScene& s, GameObject* t) {
  // Uses marker and not root, because the component is needed below for bigStar. The parts are
  // therefore shown at their given size, without the 1.5 scale of the other figures.
  UnlockMas* m = marker(t, "unlockMasStationTemplate", s.unlockMasStationTemplate);
  GameObject* g = &m->gameObject();
  BoardModels::part(g, "platform", meshes::box({3.4f, 0.35f, 3.4f}), Color::rgb255(70, 120, 210),
                    {0, 0.2f, 0});
  m->bigStar = engine::Ref<GameObject>(BoardModels::part(g, "bigStar", BoardModels::star(0.4f), kGold,
                                                         {0, 4.5f, 0}, {90, 0, 0}, glm::vec3(1.5f)));
}

void lockMarker(GameScene& s, GameObject* t) {
  // MasLock gets references to both gate states, the door, the guards, the halo and the timeline
  // player. A part that is built here but not stored in the component is only reachable by
  // searching the node tree.
  auto* lock = marker<MasLock>(t, "unlockMasLockTemplate", s.unlockMasLockTemplate);
  GameObject* g = &lock->gameObject();
  GameObject* locked = BoardModels::node(g, "mas_lock");
  const Color red = Color::rgb255(206, 52, 52);
  for (float x : {-1.9f, 1.9f})
    BoardModels::part(locked, "post", meshes::box({0.5f, 3.2f, 0.5f}), red, {x, 1.6f, 0});
  // The bar is 4.3 wide to end flush with the posts: their centres are at 1.9 and they are 0.5
  // thick, so the outer faces lie at 2.15 on each side.
  BoardModels::part(locked, "bar", meshes::box({4.3f, 0.5f, 0.5f}), red, {0, 3.2f, 0});
  lock->mas_lock = engine::Ref<GameObject>(locked);
  // The green posts stand exactly where the red ones do, so the two sets are meant as
  // alternatives. Nothing here picks which of them shows.
  GameObject* opened = BoardModels::node(g, "unlock_mas");
  const Color green = Color::rgb255(70, 190, 110);
  for (float x : {-1.9f, 1.9f})
    BoardModels::part(opened, "post", meshes::box({0.5f, 3.2f, 0.5f}), green, {x, 1.6f, 0});
  lock->unlock_mas = engine::Ref<GameObject>(opened);
  // Both leaves hang on one node, so moving that node moves the whole door. A leaf runs from x
  // 0.05 to 1.75, which tucks it 0.1 into the post, whose inner face is at 1.65.
  GameObject* door = BoardModels::node(g, "door");
  for (float x : {-0.9f, 0.9f})
    BoardModels::part(door, "leaf", meshes::box({1.7f, 2.8f, 0.3f}), Color::rgb255(140, 92, 52),
                      {x, 1.5f, 0});
  lock->door = engine::Ref<GameObject>(door);
  // The unlock: the guards strike their spears, then the door sinks into the seabed.
  auto sink = std::make_shared<engine::AnimationClip>("doorSink", 2.0f, false);
  // The door first lifts by 0.3 and then drops by 3.2. A leaf is 2.8 high around y 1.5, so its top
  // is at 2.9 and ends at -0.3, just out of sight. A taller door needs a deeper last key.
  sink->track("", engine::TrackProperty::LocalPosition,
              {{0, {0, 0, 0}}, {0.8f, {0, 0.3f, 0}}, {2.0f, {0, -3.2f, 0}}});
  auto timeline = std::make_shared<engine::Timeline>(2.5f);
  // The clip starts at 0.4 s and lasts 2.0 s, so it ends at 2.4 s, inside the timeline's 2.5 s.
  // The first cue falls just before the door starts to move, the second while it is still lifting.
  timeline->track("door", sink, 0.4f).cue(0.3f, "penguinYari").cue(1.0f, "monOpen");
  auto* player = g->addComponent<engine::TimelinePlayer>();
  player->setTimeline(timeline);
  lock->lockUnlockPlayableDirector = engine::Ref<engine::TimelinePlayer>(player);
  // Hangs on the marker's node and not on the door node, so it stays in place when the door sinks.
  lock->tobira = engine::Ref<GameObject>(BoardModels::part(g, "tobira", meshes::box({3.6f, 0.4f, 0.6f}),
                                                           Color::rgb255(96, 64, 40), {0, 0.3f, 3.88f}));
  for (float x : {-2.6f, 2.6f}) {
    // The guards face the gate; their tap box would only hide the gate square's own.
    GameObject* guard = PenguinModel::build(g, x < 0 ? "penguinL" : "penguinR", -1);
    // Guards stand in front of the gate, wider apart than its posts, and the sign of x decides
    // both the name and the MasLock field they fill.
    guard->transform().setLocalPosition({x, 0, 5.19f});
    guard->transform().setLocalEulerAngles({0, 180, 0});
    // Relies on PenguinModel::build having attached a BoxCollider, as the next statement relies on
    // a Penguin component.
    guard->getComponent<engine::BoxCollider>()->setEnabled(false);
    (x < 0 ? lock->penguinL : lock->penguinR) = engine::Ref<Penguin>(guard->getComponent<Penguin>());
  }
  GameObject* halo = BoardModels::node(g, "gokou", {0, 2, 0});
  auto* particles = halo->addComponent<engine::ParticleSystem>();
  particles->settings().rate = 6;
  // Equal limits give every particle the same speed, with no random spread.
  particles->settings().speedMin = particles->settings().speedMax = 1.2f;
  particles->settings().colorOverLife = engine::ColorGradient::fadeOut(kGold);
  lock->gokou = engine::Ref<engine::ParticleSystem>(particles);
}

void fishMarker(GameScene& s, GameObject* t) {
  auto* fish = marker<MasFish>(t, "unlockMasFishTemplate", s.unlockMasFishTemplate);
  GameObject* g = &fish->gameObject();
  GameObject* body = BoardModels::node(g, "mas_fish", {0, 1.6f, 0});
  // The uneven scale stretches the sphere into a fish body: 0.8 times 1.6 gives a half length of
  // 1.28 along x, and 0.7 flattens it along z.
  BoardModels::part(body, "body", meshes::sphere(0.8f, 10, 5), Color::rgb255(60, 150, 230), {0, 0, 0},
                    {0, 0, 0}, {1.6f, 1, 0.7f});
  // The turn about z lays the cone along x with its tip towards the body, so the wide end forms
  // the fin and the fish looks towards negative x.
  BoardModels::part(body, "tail", meshes::cone(0.6f, 1.0f, 6), Color::rgb255(40, 110, 200), {1.5f, 0, 0},
                    {0, 0, 90});
  fish->mas_fish = engine::Ref<GameObject>(body);
  // Placed well ahead of the fish on the side it faces, and on a node of its own, so body and
  // bottle can be moved or hidden separately.
  GameObject* bottle = BoardModels::node(g, "bottle", {-4.79f, -0.05f, -0.02f});
  BoardModels::part(bottle, "glass", meshes::cylinder(0.7f, 1.8f, 8), Color::rgb255(120, 210, 170),
                    {0, 0.9f, 0});
  BoardModels::part(bottle, "neck", meshes::cylinder(0.3f, 0.6f, 6), Color::rgb255(150, 230, 190),
                    {0, 2.1f, 0});
  fish->bottle = engine::Ref<GameObject>(bottle);
}

void eventMarkers(GameScene& s, GameObject* t) {
  GameObject* takara = root(t, "unlockMasTakaraTemplate", s.unlockMasTakaraTemplate);
  BoardModels::part(takara, "chest", meshes::box({2.2f, 1.3f, 1.5f}), Color::rgb255(150, 90, 44),
                    {0, 0.9f, 0});
  // The lid is a little larger than the chest and rests on it: the chest's top is 0.9 + 0.65 =
  // 1.55, and so is the lid's underside, 1.8 - 0.25.
  BoardModels::part(takara, "lid", meshes::box({2.3f, 0.5f, 1.6f}), kGold, {0, 1.8f, 0});
  GameObject* hatena = root(t, "unlockMasHatenaEventTemplate", s.unlockMasHatenaEventTemplate);
  BoardModels::part(hatena, "block", meshes::box({1.8f, 1.8f, 1.8f}), Color::rgb255(150, 80, 210),
                    {0, 1.4f, 0});
  BoardModels::part(hatena, "dot", meshes::sphere(0.35f, 8, 4), kGold, {0, 3.0f, 0});
  GameObject* roulette = root(t, "unlockMasRouletteTemplate", s.unlockMasRouletteTemplate);
  BoardModels::part(roulette, "post", meshes::cylinder(0.2f, 1.6f, 6), kWhite, {0, 0.8f, 0});
  GameObject* wheel = BoardModels::part(roulette, "wheel", meshes::cylinder(1.5f, 0.3f, 12), kWhite,
                                        {0, 2.6f, 0}, {90, 0, 0});
  // Each bar crosses the whole disc, so four of them at 0, 45, 90 and 135 degrees give eight arms.
  // They are children of the tilted wheel, so the turn about y is about the wheel's own axle. At
  // 0.4 thick against 0.3 they show on both faces.
  for (int k = 0; k < 4; ++k)
    BoardModels::part(wheel, "sector", meshes::box({0.5f, 0.4f, 2.8f}), Color::rgb255(230, 60, 60), {0, 0, 0},
                      {0, 45.0f * static_cast<float>(k), 0});
  GameObject* reward = root(t, "unlockMasRewardTemplate", s.unlockMasRewardTemplate);
  BoardModels::part(reward, "box", meshes::box({1.8f, 1.6f, 1.8f}), Color::rgb255(246, 120, 170),
                    {0, 1.1f, 0});
  // Slightly larger than the box around the same centre, so the band stands 0.05 out from the top
  // and sides and does not flicker against the box's faces.
  BoardModels::part(reward, "ribbon", meshes::box({1.9f, 1.7f, 0.35f}), kGold, {0, 1.1f, 0});
  GameObject* festival = root(t, "unlockMasKansyasaiTemplate", s.unlockMasKansyasaiTemplate);
  BoardModels::part(festival, "lantern", meshes::cylinder(0.9f, 1.8f, 8), Color::rgb255(226, 54, 40),
                    {0, 1.5f, 0});
  BoardModels::part(festival, "cap", meshes::cylinder(0.6f, 0.3f, 8), kGold, {0, 2.6f, 0});
  GameObject* bank = root(t, "unlockMasPenguinBankTemplate", s.unlockMasPenguinBankTemplate);
  BoardModels::part(bank, "hall", meshes::box({2.4f, 1.6f, 2.0f}), kWhite, {0, 1.0f, 0});
  // A cone with four sides makes a pyramid; the turn by 45 degrees lines its edges up with the
  // walls of the hall.
  BoardModels::part(bank, "roof", meshes::cone(1.7f, 1.1f, 4), Color::rgb255(60, 110, 200), {0, 2.3f, 0},
                    {0, 45, 0});
  GameObject* mini = root(t, "unlockMasMiniGameTemplate", s.unlockMasMiniGameTemplate);
  BoardModels::part(mini, "float", meshes::sphere(0.8f, 8, 4), Color::rgb255(236, 60, 60), {0, 1.4f, 0});
  BoardModels::part(mini, "top", meshes::sphere(0.55f, 8, 4), kWhite, {0, 2.1f, 0});
  const Color warps[4] = {Color::rgb255(60, 170, 255), Color::rgb255(80, 220, 130),
                          Color::rgb255(255, 150, 50), Color::rgb255(190, 90, 240)};
  // Names count from 1 and the array from 0: k = 0 fills unlockMasWarpTemplates[0] with
  // "unlockMasWarp1Template". Both the colour table and the scene's array need an entry for each
  // k.
  for (int k = 0; k < 4; ++k) {
    GameObject* w =
        root(t, "unlockMasWarp" + std::to_string(k + 1) + "Template", s.unlockMasWarpTemplates[k]);
    // The warp's sign turns to face the camera.
    GameObject* icon = BoardModels::node(w, "masIcon", {0, 2.0f, 0});
    icon->addComponent<MasIcon>();
    BoardModels::part(icon, "ring", meshes::cylinder(1.5f, 0.2f, 12), warps[k], {0, 0, 0}, {90, 0, 0});
    // Thicker than the ring, 0.25 against 0.2, so the dark centre shows on both faces.
    BoardModels::part(icon, "core", meshes::cylinder(1.0f, 0.25f, 12), Color::rgb255(20, 30, 60), {0, 0, 0},
                      {90, 0, 0});
  }
}

}  // namespace

void BoardLayout::buildMarkerTemplates(GameScene& scene, GameObject* templates) {
  // A new kind of marker needs a field in GameScene and a marker or root call in one of these
  // builders.
  stationMarker(scene, templates);
  lockMarker(scene, templates);
  fishMarker(scene, templates);
  currencyMarkers(scene, templates);
  eventMarkers(scene, templates);
}
