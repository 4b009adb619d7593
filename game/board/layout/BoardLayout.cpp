/*
 * Builds the board's seabed world and camera rig, and registers the scene that puts the whole
 * board together. The first of four builders makes the GameScene component, its canvases, the
 * world, the cameras, the hidden templates and the scenery; the other three reach that same scene
 * through a shared reference and add stations, train, HUD, compass and popups. The builders talk
 * to each other through the scene's fields, so a field such as the seabed root or a layer must be
 * filled before a later builder reads it.
 */
#include "board/layout/BoardLayout.h"

#include <memory>
#include <vector>

#include "board/camera/CameraViewer.h"
#include "board/layout/BoardModels.h"
#include "board/world/StageLight.h"
#include "board/scene/GameScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiFactory.h"
#include "engine/vcam/VirtualCamera.h"

using engine::Color;
using engine::GameObject;

namespace {

// The far clip plane in buildCameraRig is derived from the fog's end: 950 + 50 = 1000. Things are
// lost in the fog before they reach the plane, so they don't vanish with a visible cut.
constexpr float kFogStart = 250;
constexpr float kFogEnd = 950;
// The count for one kind of pickup. Hearts use indexes 0 to 29 of pickupPoint and nejis 30 to 59.
constexpr int kPickupPoints = 30;

// Sand and ripple colours go into the mesh itself, so the part's own colour stays white and
// doesn't tint them.
GameObject* floorPlane(GameObject* parent, const std::string& name, Color sand, Color ripple) {
  GameObject* g = BoardModels::part(parent, name, BoardModels::seabed({2800, 2400}, sand, ripple),
                                    Color(1, 1, 1), {5, -0.3f, 110});
  // The floor draws before what stands on it, whatever the depth sort says.
  g->getComponent<engine::MeshRenderer>()->material().drawOrder = -1;
  return g;
}

// Pickup points in a loose ring of clearings around the home reef and the kelp forest.
glm::vec3 pickupPoint(int i) {
  const float a = 2.399963f * static_cast<float>(i);  // golden angle: evenly spread, never repeating
  // The radius runs from 30 to 111 and repeats after ten points: i = 13 gives 30 + 9 * 3 = 57.
  // Points 30 apart therefore share a radius, but 30 golden angles leave them about 165 degrees
  // apart, so a heart and the neji of the same number don't coincide.
  const float r = 30 + 9 * static_cast<float>(i % 10);
  return {-470 + r * std::cos(a), 1.6f, 30 + r * std::sin(a)};
}

void buildLooks(GameScene& scene) {
  // The second colour equals the fog colour set in buildWorld. Change the two together, or the
  // fogged distance stands out against the sky.
  scene.skybox1 = {"skybox1", Color::rgb255(8, 52, 96), Color::rgb255(26, 161, 192),
                   Color::rgb255(10, 70, 92)};
  scene.skybox2 = {"skybox2", Color::rgb255(120, 52, 70), Color::rgb255(255, 158, 100),
                   Color::rgb255(110, 60, 48)};
  // The showroom: a bright, clear sky over the cars lifted out of the sea.
  scene.skyboxCustom = {"skyboxCustom", Color::rgb255(70, 150, 230), Color::rgb255(200, 232, 255),
                        Color::rgb255(120, 180, 230)};
}

}  // namespace

void BoardLayout::buildWorld(GameScene& scene, engine::World& world) {
  GameObject* dorvalin = world.createObject("dorvalin");
  // Stored at once because other builders hang their objects on scene.dorvalin, such as the
  // animals' swim points and stages.
  scene.dorvalin = engine::Ref<GameObject>(dorvalin);
  buildLooks(scene);
  scene.waterPlane1 = engine::Ref<GameObject>(
      floorPlane(dorvalin, "waterPlane1", Color::rgb255(178, 160, 118), Color::rgb255(96, 170, 168)));
  scene.waterPlane2 = engine::Ref<GameObject>(
      floorPlane(dorvalin, "waterPlane2", Color::rgb255(190, 150, 104), Color::rgb255(230, 150, 100)));
  // Both floors lie at the same place and height, so just one may be active at a time; with both
  // on, their surfaces would fight for the same depth. The board starts with the first floor,
  // matching skybox1 below.
  scene.waterPlane2->setActive(false);
  engine::SceneLook& look = world.module<engine::SceneLook>();
  look.setSkybox(scene.skybox1);
  look.setFogColor(Color::rgb255(26, 161, 192));
  look.setFogRange(kFogStart, kFogEnd);
  look.setFogEnabled(true);
  // The light (1.1 times its colour) and this ambient add up to about 1 on faces turned to it.
  look.setAmbientColor(Color(0.26f, 0.3f, 0.34f));
  GameObject* sun = world.createObject("directionalLight");
  sun->transform().setLocalEulerAngles({40, -35, 0});
  auto* light = sun->addComponent<engine::Light>();
  light->setColor(Color::rgb255(237, 248, 255));
  light->setIntensity(1.1f);
  sun->addComponent<StageLight>();
  scene.directionalLight = engine::Ref<engine::Light>(light);

  GameObject* hearts = BoardModels::node(dorvalin, "worldHeartParent");
  GameObject* nejis = BoardModels::node(dorvalin, "worldNejiParent");
  scene.worldHeartParent = engine::Ref<GameObject>(hearts);
  scene.worldNejiParent = engine::Ref<GameObject>(nejis);
  for (int i = 0; i < kPickupPoints; ++i) {
    scene.worldHeartPoints.emplace_back(
        BoardModels::node(hearts, "worldHeartPoint" + std::to_string(i), pickupPoint(i)));
    // Starts where the hearts' indexes end, so the nejis continue the spiral instead of landing on
    // the hearts.
    const glm::vec3 p = pickupPoint(i + kPickupPoints);
    scene.worldNejiPoints.emplace_back(BoardModels::node(nejis, "worldNejiPoint" + std::to_string(i), p));
  }
}

void BoardLayout::buildCameraRig(GameScene& scene, engine::World& world) {
  GameObject* rig = world.createObject("cameraViewer");
  auto* viewer = rig->addComponent<CameraViewer>();
  viewer->gameScene = engine::Ref<GameScene>(&scene);
  GameObject* camera = world.createObject("mainCamera");
  auto* cam = camera->addComponent<engine::Camera>();
  cam->setClipPlanes(1, kFogEnd + 50);
  camera->setTag("MainCamera");
  auto* brain = camera->addComponent<engine::CameraBrain>();
  // Used for a change between virtual cameras that names no blend of its own: one second, easing
  // at both ends.
  brain->setDefaultBlend({engine::BlendStyle::EaseInOut, 1.0f});
  viewer->mainCamera = engine::Ref<engine::Camera>(cam);
  viewer->brain = engine::Ref<engine::CameraBrain>(brain);
  for (int n = 0; n < 4; ++n) {
    GameObject* v = world.createObject("virtualCamera" + std::to_string(n + 1), rig);
    auto* vcam = v->addComponent<engine::VirtualCamera>();
    // The four cameras start with equal priority, the same lens and the same distance, so nothing
    // here prefers one of them.
    vcam->setPriority(1);
    vcam->setFieldOfView(CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT);
    vcam->setCameraDistance(CameraViewer::VCAM_CAMERA_DISTANCE_MAX);
    vcam->transform().setLocalEulerAngles({CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT, 0, 0});
    // The rig's own inertia smooths the view; the stages frame exactly, so an orbit keeps the
    // pitch the rig gives it.
    vcam->body().damping = glm::vec3(0);
    vcam->aim().damping = glm::vec2(0);
    // Names count from 1 and the array from 0: virtualCamera1 is virtualCameras[0].
    viewer->virtualCameras[static_cast<std::size_t>(n)] = engine::Ref<engine::VirtualCamera>(vcam);
  }
  GameObject* parent = world.createObject("cameraViewParent", rig);
  viewer->cameraViewParent = engine::Ref<GameObject>(parent);
  // The child hangs on cameraViewParent, which hangs on the rig, so moving or turning an outer
  // object carries the inner ones along.
  viewer->cameraViewChild = engine::Ref<GameObject>(world.createObject("cameraViewChild", parent));
  scene.cameraViewer = engine::Ref<CameraViewer>(viewer);
}

void registerGameScene() {
  // Built in four parts, one a frame, so that no frame holds the whole board; the scene is
  // held until the last part and starts as if built at once.
  auto built = std::make_shared<engine::Ref<GameScene>>();
  // Wraps a plain function as a scene builder. The lambdas passed in must stay without captures,
  // since otherwise they don't convert to the function pointer.
  auto part = [built](void (*build)(GameScene&, engine::World&)) {
    // Copies the shared pointer, not the Ref: the Ref is still empty at registration and is filled
    // when the first builder runs, and this way the later parts see that value.
    return [built, build](engine::World& world) {
      // A part does nothing if the reference yields no scene by the time its turn comes.
      if (GameScene* scene = built->get()) build(*scene, world);
    };
  };
  engine::World::current().scenes().registerScene(
      "GameScene",
      std::vector<engine::SceneManager::Builder>{
          [built](engine::World& world) {
            GameObject* root = world.createObject("GameScene");
            GameScene* scene = root->addComponent<GameScene>();
            *built = engine::Ref<GameScene>(scene);
            // The canvases come before the later parts, which pass scene.UILayer and
            // scene.popLayer on as parents.
            scene->UILayer = engine::Ref<GameObject>(engine::ui::canvas(world, "UILayer", 0));
            scene->popLayer = engine::Ref<GameObject>(engine::ui::canvas(world, "popLayer", 10));
            scene->adLayer = engine::Ref<GameObject>(engine::ui::canvas(world, "adLayer", 20));
            BoardLayout::buildWorld(*scene, world);
            BoardLayout::buildCameraRig(*scene, world);
            GameObject* templates = world.createObject("templates");
            // Switched off before anything is built beneath it, so the templates stay hidden
            // through their parent and need no switch of their own.
            templates->setActive(false);
            BoardLayout::buildTemplates(*scene, templates);
            BoardLayout::buildScenery(*scene);
          },
          part([](GameScene& scene, engine::World&) { BoardLayout::buildStations(scene); }),
          part([](GameScene& scene, engine::World&) {
            BoardLayout::buildStarField(scene);
            BoardLayout::buildTrain(scene);
            BoardLayout::buildHud(scene, scene.UILayer.get());
          }),
          part([](GameScene& scene, engine::World&) {
            BoardLayout::buildCompass(scene);
            BoardLayout::buildPops(scene, scene.popLayer.get());
          })});
}
