/*
 * Builds the minigame's 3D scene in code and stores what it makes in the scene component's
 * references, through which the game reaches it. Registration at the end supplies a callback that
 * creates the scene object and three canvases, then the world, the camera rig, the templates and
 * the interface. The helpers lean on shared constants: the drawn ice, its collider and its
 * walkable surface use one radius, and the penguins are built for the ground's navigation surface.
 * Templates hang from an inactive parent and are originals to copy, while the objects from the
 * world step are live at once.
 */
#include "minigame/PenguinGetLayout.h"

#include <cmath>
#include <string>

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/world/Penguin.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLook.h"
#include "engine/ui/UiFactory.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneBubble.h"
#include "minigame/PenguinGetSceneCameraViewer.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

// Shared by the drawn ice and the collider disc, so both rims have the same corners, 360 / 48 =
// 7.5 degrees apart.
constexpr int kDiscSegments = 48;
const Color kIce = Color::rgb255(226, 242, 250);
const Color kIceSide = Color::rgb255(150, 200, 228);
const Color kRock = Color::rgb255(118, 124, 136);

// A flat disc of triangles at height 0, for the collider and the walkable surface.
void disc(float radius, std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices) {
  // The centre must become vertex 0, with rim vertex i at 1 + i, because the index loop assumes
  // those positions. The vertex list therefore has to arrive empty.
  vertices.push_back(glm::vec3(0));
  for (int i = 0; i < kDiscSegments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kDiscSegments;
    vertices.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
  }
  // One triangle per rim step, fanned from the centre. The modulo closes the circle: at i = 47 the
  // last index is 1 + 48 % 48 = 1, the first rim vertex.
  for (std::uint32_t i = 0; i < kDiscSegments; ++i)
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % kDiscSegments});
}

GameObject* continent(PenguinGetScene& scene, GameObject* root) {
  GameObject* field = BoardModels::node(root, "nankyoku_tairiku");
  // A height of 2 centred at -1 puts the top at height 0, level with the collider disc and the
  // walkable surface, so feet and ice meet.
  BoardModels::part(field, "ice", meshes::cylinder(PenguinGetLayout::TAIRIKU_HANKEI, 2, kDiscSegments), kIce,
                    {0, -1, 0});
  // The shelf reaches 1.5 units past the ice. Its top is at -2.3 + 1.2 = -1.1, below the ice but
  // just above the water at -1.5, so a rim shows around the continent.
  GameObject* side = BoardModels::part(
      field, "iceSide", meshes::cylinder(PenguinGetLayout::TAIRIKU_HANKEI + 1.5f, 2.4f, kDiscSegments), kIceSide,
      {0, -2.3f, 0});
  // The shelf under the ice draws first, whatever the depth sort says.
  side->getComponent<engine::MeshRenderer>()->material().drawOrder = -1;
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
  disc(PenguinGetLayout::TAIRIKU_HANKEI, vertices, indices);
  field->addComponent<engine::MeshCollider>()->setMesh(vertices, indices);
  auto* walk = field->addComponent<engine::NavWalkable>();
  // The mask has a single bit, for the surface number that the penguin templates are also built
  // with. Change the two together.
  walk->setSurfaceMask(1u << PenguinGetScene::NAV_SURFACE);
  // Corners two and three are swapped. In the disc's own order the right-hand normal points down
  // (-y); swapped, it points up, as a floor needs.
  for (std::size_t i = 0; i < indices.size(); i += 3)
    walk->geometry().addTriangle(vertices[indices[i]], vertices[indices[i + 2]], vertices[indices[i + 1]]);
  scene.nankyoku_tairiku = engine::Ref<GameObject>(field);
  return field;
}

GameObject* rock(GameObject* root, const std::string& name, glm::vec3 at, float size) {
  GameObject* g = BoardModels::node(root, name, at);
  BoardModels::part(g, "stone", meshes::sphere(size, 8, 5), kRock, {0, size * 0.3f, 0}, {0, 20, 0},
                    {1.2f, 0.8f, 1});
  BoardModels::part(g, "snow", meshes::sphere(size * 0.7f, 8, 4), Color(1, 1, 1), {0, size * 0.8f, 0},
                    {0, 0, 0}, {1.1f, 0.4f, 1});
  // The collider is a plain sphere around the ground point, while the stone is raised and
  // stretched. For size 2.2 the stone reaches 2.2 × 1.2 = 2.64 along its own x, a little past the
  // collider.
  auto* c = g->addComponent<engine::SphereCollider>();
  c->setRadius(size);
  return g;
}

// One preset behind all the minigame's effects here. Callers choose between a steady stream
// (looping, a rate, burst 0) and a single puff (not looping, rate 0, a burst count).
engine::ParticleSystem* effect(GameObject* parent, const std::string& name, Color color, bool looping, float rate,
                               int burst) {
  GameObject* g = BoardModels::node(parent, name);
  auto* p = g->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = p->settings();
  s.looping = looping;
  s.duration = looping ? 1 : 0.6f;
  s.rate = rate;
  // A burst of 0 leaves the burst list untouched, so streaming effects emit by rate alone.
  if (burst > 0) s.bursts = {{0, burst}};
  s.lifetimeMin = 0.4f;
  s.lifetimeMax = 0.8f;
  s.speedMin = 1.5f;
  s.speedMax = 3;
  s.sizeMin = 0.3f;
  s.sizeMax = 0.5f;
  s.sizeAtEnd = 0.2f;
  s.coneAngle = 60;
  s.gravity = 2;
  s.colorOverLife = engine::ColorGradient::fadeOut(color);
  return p;
}

void station(PenguinGetScene& scene, GameObject* root) {
  GameObject* st = BoardModels::node(root, "station", {0, 0, 23});
  // The door faces the middle of the field, the far side seen from the camera.
  st->transform().setLocalEulerAngles({0, 180, 0});
  const Color wall = Color::rgb255(250, 250, 255), roof = Color::rgb255(60, 120, 200);
  BoardModels::part(st, "dome", meshes::sphere(4, 14, 7), wall, {0, 0, 0}, {0, 0, 0}, {1, 0.9f, 1});
  BoardModels::part(st, "roof", meshes::cone(2, 2.4f, 10), roof, {0, 4.3f, 0});
  // After the half turn, local z 3.6 lands at world 23 - 3.6 = 19.4, next to penguinInPoint at
  // 19.5. That point, the spawn points and the particle hang from the root, not from the station,
  // so moving the station means moving them too.
  BoardModels::part(st, "door", meshes::box({2.2f, 2.6f, 1}), Color::rgb255(40, 60, 90), {0, 1.3f, 3.6f});
  auto* box = st->addComponent<engine::BoxCollider>();
  // Centre 2 with height 4 covers heights 0 to 4, and the depth of 8 covers world z 19 to 27.
  box->setCenter({0, 2, 0});
  box->setSize({8, 4, 8});
  GameObject* sign = BoardModels::node(st, "stationSign", {0, 6.4f, 0});
  BoardModels::part(sign, "plate", meshes::box({5, 1.4f, 0.2f}), Color::rgb255(255, 210, 80));
  BoardModels::part(sign, "pole", meshes::box({0.2f, 1.2f, 0.2f}), Color::rgb255(120, 80, 40), {0, -1.2f, 0});
  sign->addComponent<PenguinGetSceneBubble>()->penguinGetScene = engine::Ref<PenguinGetScene>(&scene);
  scene.station = engine::Ref<GameObject>(st);
  scene.penguinInPoint = engine::Ref<GameObject>(BoardModels::node(root, "penguinInPoint", {0, 0, 19.5f}));
  engine::ParticleSystem* in = effect(root, "stationInParticle", Color::rgb255(255, 230, 90), false, 0, 24);
  in->gameObject().transform().setLocalPosition({0, 3, 20});
  // This object is active as soon as it is built, unlike the templates, so playing on enable would
  // spend the burst at scene start.
  in->settings().playOnEnable = false;
  scene.stationInParticle = engine::Ref<engine::ParticleSystem>(in);
  // The spawn points stand at z 17.5, 1.5 units in front of the station collider's near face at
  // 19, and mirror each other about the door's axis.
  for (float x : {-4.0f, -1.5f, 1.5f, 4.0f})
    scene.penguinSyutsugenPoints.emplace_back(
        BoardModels::node(root, "penguinSyutsugenPoint", {x, 0, 17.5f}));
}

}  // namespace

// The root comes first because the ice, rocks and station are attached to it. The sun and sea are
// separate top-level objects, so switching the root off leaves them on.
void PenguinGetLayout::buildWorld(PenguinGetScene& scene, engine::World& world) {
  GameObject* root = world.createObject("penguinGet");
  scene.penguinGet = engine::Ref<GameObject>(root);
  engine::SceneLook& look = world.module<engine::SceneLook>();
  look.setSkybox({"penguinGetSky", Color::rgb255(90, 160, 220), Color::rgb255(200, 232, 250),
                  Color::rgb255(40, 90, 150)});
  look.setFogEnabled(false);
  look.setAmbientColor(Color(0.34f, 0.36f, 0.4f));
  GameObject* sun = world.createObject("directionalLight");
  sun->transform().setLocalEulerAngles({50, -30, 0});
  auto* light = sun->addComponent<engine::Light>();
  light->setColor(Color::rgb255(255, 252, 240));
  light->setIntensity(1.0f);
  GameObject* sea = BoardModels::part(world.createObject("sea"), "water", meshes::plane({900, 900}, 8),
                                      Color::rgb255(30, 96, 160), {0, -1.5f, 0});
  sea->getComponent<engine::MeshRenderer>()->material().drawOrder = -1;
  continent(scene, root);
  // Positions, names and references are matched by index, so a new rock needs an entry in all
  // three arrays and a higher loop bound. Keep rocks on the ice: the farthest, (20, -11), is 22.8
  // from the centre and its collider ends at 22.8 + 2.6 = 25.4, within the radius of 26.
  const glm::vec3 rocks[] = {{16, 0, 16}, {-20, 0, 10}, {-13, 0, -18}, {20, 0, -11}};
  const char* names[] = {"nankyoku_tairiku_rock", "nankyoku_tairiku_rock2", "nankyoku_tairiku_rock3",
                         "nankyoku_tairiku_rock4"};
  engine::Ref<GameObject>* refs[] = {&scene.nankyoku_tairiku_rock, &scene.nankyoku_tairiku_rock2,
                                     &scene.nankyoku_tairiku_rock3, &scene.nankyoku_tairiku_rock4};
  // The i % 2 term alternates the sizes: 2.2, 2.6, 2.2, 2.6.
  for (int i = 0; i < 4; ++i)
    *refs[i] = engine::Ref<GameObject>(rock(root, names[i], rocks[i], 2.2f + 0.4f * static_cast<float>(i % 2)));
  station(scene, root);
}

namespace {

// The seven kinds: five scarves of the normal penguins, the gold one and the greedy one.
struct Kind {
  Color body;
  Color scarf;
};
// The index is the penguin's number. Index 5 also gets the crown and index 6 the sack in
// penguinTemplate, so reordering the rows would separate colours from props.
const Kind kKinds[7] = {
    {Color::rgb255(34, 38, 54), Color::rgb255(230, 60, 60)},   {Color::rgb255(34, 38, 54), Color::rgb255(60, 130, 230)},
    {Color::rgb255(34, 38, 54), Color::rgb255(70, 190, 90)},   {Color::rgb255(34, 38, 54), Color::rgb255(250, 200, 40)},
    {Color::rgb255(34, 38, 54), Color::rgb255(240, 120, 190)}, {Color::rgb255(230, 180, 40), Color::rgb255(255, 240, 150)},
    {Color::rgb255(110, 50, 120), Color::rgb255(60, 20, 60)},
};

// Searches the whole subtree, not just direct children, and goes on after a match, so all parts
// sharing the name change colour. The root's own name is not tested, and a match without a
// renderer is passed over.
void recolour(GameObject& root, const std::string& part, Color color) {
  for (const auto& child : root.children()) {
    if (child->name() == part)
      if (auto* r = child->getComponent<engine::MeshRenderer>()) r->material().color = color;
    recolour(*child, part, color);
  }
}

// The kind must be 0 to 6, since it indexes the colour table unchecked. PenguinModel::build has to
// deliver a NavMeshAgent, a Penguin and a child called "model", which are used directly below.
GameObject* penguinTemplate(GameObject* templates, int kind) {
  GameObject* root = PenguinModel::build(templates, "penguinTemplate" + std::to_string(kind), PenguinGetScene::NAV_SURFACE);
  root->getComponent<engine::NavMeshAgent>()->setObstacleAvoidance(true);
  auto* penguin = root->getComponent<Penguin>();
  penguin->penguinNo = kind;
  GameObject* model = root->find("model");
  recolour(*model, "body", kKinds[kind].body);
  recolour(*model, "flipper", kKinds[kind].body);
  // Scarf, crown and sack hang from the model and so follow its movement; the mark and the item
  // point hang from the root and do not depend on it.
  BoardModels::part(model, "scarf", meshes::cylinder(0.5f, 0.16f, 12), kKinds[kind].scarf, {0, 1.2f, 0});
  if (kind == 5)
    BoardModels::part(model, "crown", meshes::cone(0.25f, 0.35f, 5), Color::rgb255(255, 220, 60), {0, 1.95f, 0});
  if (kind == 6)
    BoardModels::part(model, "sack", meshes::sphere(0.45f, 8, 5), Color::rgb255(150, 110, 60), {0, 0.9f, -0.6f});
  // The penguin turns the mark to look along the camera and then tips it 90° about x (a flat sign
  // in the mark's own x-z plane); its face is tipped back so that it stands upright to the camera.
  GameObject* mark = BoardModels::node(root, "hakken", {0, 2.9f, 0});
  GameObject* face = BoardModels::node(mark, "face");
  face->transform().setLocalEulerAngles({-90, 0, 0});
  // Bar and dot form an exclamation mark: the bar spans -0.15 to 0.55 and the dot -0.51 to -0.29,
  // with a gap of 0.14 between them.
  BoardModels::part(face, "bar", meshes::box({0.22f, 0.7f, 0.08f}), Color::rgb255(255, 70, 40), {0, 0.2f, 0});
  BoardModels::part(face, "dot", meshes::box({0.22f, 0.22f, 0.08f}), Color::rgb255(255, 70, 40), {0, -0.4f, 0});
  mark->setActive(false);
  penguin->hakken = engine::Ref<GameObject>(mark);
  penguin->itemPoint = engine::Ref<GameObject>(BoardModels::node(root, "itemPoint", {0, 1.0f, 0.65f}));
  return root;
}

// The cake the player drops, 1 unit across.
GameObject* lure(GameObject* parent, const std::string& name, float scale) {
  GameObject* g = BoardModels::node(parent, name);
  GameObject* cake = BoardModels::node(g, "cake");
  // The scale goes on the inner node, leaving the outer one at 1, so the sparkle later attached to
  // the slice keeps its full size.
  cake->transform().setLocalScale(glm::vec3(scale));
  BoardModels::part(cake, "sponge", meshes::cylinder(0.55f, 0.45f, 12), Color::rgb255(246, 214, 150), {0, 0.22f, 0});
  BoardModels::part(cake, "cream", meshes::cylinder(0.58f, 0.14f, 12), Color::rgb255(255, 250, 245), {0, 0.5f, 0});
  BoardModels::part(cake, "berry", meshes::sphere(0.16f, 8, 4), Color::rgb255(230, 40, 60), {0, 0.68f, 0});
  auto* item = g->addComponent<PenguinGetItem>();
  item->penguinGetItemNo = 1;
  return g;
}

}  // namespace

// Position in these lists is what tells templates apart: penguins are stored by kind, and items as
// 0 the whole cake, 1 the flyer, 2 the slice. Entries are appended, so a second call on the same
// scene would double them.
void PenguinGetLayout::buildTemplates(PenguinGetScene& scene, GameObject* templates) {
  for (int kind = 0; kind < 7; ++kind)
    scene.penguinTemplates.emplace_back(penguinTemplate(templates, kind));
  scene.itemTemplates.emplace_back(lure(templates, "itemTemplate1", 1));
  // The carried copies: a flyer for gold and greedy, a slice of the cake for the others; each comes
  // with a sparkle that the first take strips from the template.
  GameObject* flyer = BoardModels::node(templates, "itemTemplateFlyer");
  BoardModels::part(flyer, "paper", meshes::box({0.7f, 0.9f, 0.05f}), Color::rgb255(255, 245, 200));
  BoardModels::part(flyer, "print", meshes::box({0.5f, 0.3f, 0.06f}), Color::rgb255(230, 80, 80), {0, 0.2f, 0});
  // Must be added before the loop below, which fetches this component to store the sparkle. The
  // item number keeps its default of 1, the same as the cake and slice.
  flyer->addComponent<PenguinGetItem>();
  GameObject* slice = lure(templates, "itemTemplateSlice", 0.6f);
  for (GameObject* g : {flyer, slice}) {
    engine::ParticleSystem* sparkle = effect(g, "sparkle", Color::rgb255(255, 255, 200), true, 6, 0);
    g->getComponent<PenguinGetItem>()->itemParticle = engine::Ref<GameObject>(&sparkle->gameObject());
    scene.itemTemplates.emplace_back(g);
  }
  scene.itemParticleTemplates.emplace_back(
      &effect(templates, "itemParticleTemplate1", Color::rgb255(255, 200, 230), true, 8, 0)->gameObject());
  engine::ParticleSystem* kieru = effect(templates, "kieruParticle", Color(1, 1, 1), false, 0, 16);
  scene.kieruParticle = engine::Ref<GameObject>(&kieru->gameObject());
}

void PenguinGetLayout::buildCameraRig(PenguinGetScene& scene, engine::World& world) {
  GameObject* rigObject = world.createObject("penguinGetSceneCameraViewer");
  auto* rig = rigObject->addComponent<PenguinGetSceneCameraViewer>();
  rig->penguinGetScene = engine::Ref<PenguinGetScene>(&scene);
  GameObject* camera = world.createObject("mainCamera");
  auto* cam = camera->addComponent<engine::Camera>();
  cam->setClipPlanes(1, 1200);
  camera->setTag("MainCamera");
  auto* brain = camera->addComponent<engine::CameraBrain>();
  // A cut of length 0 makes a change between virtual cameras instant, with no glide.
  brain->setDefaultBlend({engine::BlendStyle::Cut, 0});
  rig->mainCamera = engine::Ref<engine::Camera>(cam);
  for (int n = 0; n < 3; ++n) {
    GameObject* v = world.createObject("virtualCamera" + std::to_string(n + 1), rigObject);
    auto* vcam = v->addComponent<engine::VirtualCamera>();
    // All three start equal, so nothing here decides which one is live.
    vcam->setPriority(1);
    vcam->setFieldOfView(PenguinGetSceneCameraViewer::FIELD_OF_VIEW);
    // With the 40 degree pitch below, distance 150 puts the camera about 150 × sin 40° = 96 above
    // its target and 150 × cos 40° = 115 back from it.
    vcam->setCameraDistance(150);
    vcam->transform().setLocalEulerAngles({40, 0, 0});
    // Zero damping here and on the aim keeps the view locked to its target, without lag.
    vcam->body().damping = glm::vec3(0);
    vcam->aim().damping = glm::vec2(0);
    // Names count from 1 and slots from 0: virtualCameras[0] holds "virtualCamera1".
    rig->virtualCameras[static_cast<std::size_t>(n)] = engine::Ref<engine::VirtualCamera>(vcam);
  }
  GameObject* parent = world.createObject("cameraViewParent", rigObject);
  rig->cameraViewParent = engine::Ref<GameObject>(parent);
  rig->cameraViewChild = engine::Ref<GameObject>(world.createObject("cameraViewChild", parent));
  scene.penguinGetSceneCameraViewer = engine::Ref<PenguinGetSceneCameraViewer>(rig);
}

// Only registers the builder; the objects are made when the callback runs. A current world must
// exist by the time this is called.
void registerPenguinGetScene() {
  engine::World::current().scenes().registerScene("PenguinGetScene", [](engine::World& world) {
    GameObject* root = world.createObject("PenguinGetScene");
    auto* scene = root->addComponent<PenguinGetScene>();
    // The order numbers stack the canvases: popups (10) over the interface (0), and adLayer (20)
    // over both.
    scene->UILayer = engine::Ref<GameObject>(engine::ui::canvas(world, "UILayer", 0));
    scene->popLayer = engine::Ref<GameObject>(engine::ui::canvas(world, "popLayer", 10));
    scene->adLayer = engine::Ref<GameObject>(engine::ui::canvas(world, "adLayer", 20));
    PenguinGetLayout::buildWorld(*scene, world);
    PenguinGetLayout::buildCameraRig(*scene, world);
    GameObject* templates = world.createObject("templates");
    // Switched off before anything is built under it, so the original penguins, lures and effects
    // do not come alive in the scene.
    templates->setActive(false);
    PenguinGetLayout::buildTemplates(*scene, templates);
    // The canvases created above are the parents here and in buildPops, so they have to exist by
    // now.
    PenguinGetLayout::buildHud(*scene, scene->UILayer.get());
    PenguinGetLayout::buildPops(*scene, scene->popLayer.get());
  });
}
