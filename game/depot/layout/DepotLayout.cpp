/*
 * Registers the depot scene's builder and assembles its camera rig. The builder creates the scene
 * component and the three canvases first, because the later steps fill the component's references
 * and place their objects on those canvases. buildCameraRig links the viewer and the scene to each
 * other, so either can reach the other.
 */
#include "depot/layout/DepotLayout.h"

#include "depot/SyaryoukichiScene.h"
#include "depot/SyaryoukichiSceneCameraViewer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiFactory.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

using engine::GameObject;

void DepotLayout::buildCameraRig(SyaryoukichiScene& scene, engine::World& world) {
  GameObject* rig = world.createObject("syaryoukichiSceneCameraViewer");
  auto* viewer = rig->addComponent<SyaryoukichiSceneCameraViewer>();
  viewer->syaryoukichiScene = engine::Ref<SyaryoukichiScene>(&scene);
  GameObject* camera = world.createObject("mainCamera");
  auto* cam = camera->addComponent<engine::Camera>();
  cam->setClipPlanes(0.5f, 300);
  camera->setTag("MainCamera");
  auto* brain = camera->addComponent<engine::CameraBrain>();
  // A change from one virtual camera to another eases over 0.8 seconds.
  brain->setDefaultBlend({engine::BlendStyle::EaseInOut, 0.8f});
  viewer->mainCamera = engine::Ref<engine::Camera>(cam);
  viewer->brain = engine::Ref<engine::CameraBrain>(brain);
  for (int n = 0; n < 3; ++n) {
    // Names count from 1 but slots from 0: virtualCamera1 sits in virtualCameras[0].
    GameObject* v = world.createObject("virtualCamera" + std::to_string(n + 1), rig);
    auto* vcam = v->addComponent<engine::VirtualCamera>();
    // The three start equal in priority, lens and position, so at this point none is preferred
    // over another by its settings.
    vcam->setPriority(1);
    vcam->setFieldOfView(55);
    vcam->transform().setPosition(SyaryoukichiSceneCameraViewer::HOME_POSITION);
    // The rig's own inertia smooths the view; the stages frame exactly.
    vcam->body().damping = glm::vec3(0);
    vcam->aim().damping = glm::vec2(0);
    viewer->virtualCameras[static_cast<std::size_t>(n)] = engine::Ref<engine::VirtualCamera>(vcam);
  }
  GameObject* parent = world.createObject("cameraViewParent", rig);
  viewer->cameraViewParent = engine::Ref<GameObject>(parent);
  // The child hangs under the parent, so turning or moving the parent carries the child along.
  viewer->cameraViewChild = engine::Ref<GameObject>(world.createObject("cameraViewChild", parent));
  scene.syaryoukichiSceneCameraViewer = engine::Ref<SyaryoukichiSceneCameraViewer>(viewer);
}

void registerSyaryoukichiScene() {
  engine::World::current().scenes().registerScene("SyaryoukichiScene", [](engine::World& world) {
    GameObject* root = world.createObject("SyaryoukichiScene");
    auto* scene = root->addComponent<SyaryoukichiScene>();
    scene->UILayer = engine::Ref<GameObject>(engine::ui::canvas(world, "UILayer", 0));
    scene->popLayer = engine::Ref<GameObject>(engine::ui::canvas(world, "popLayer", 10));
    scene->adLayer = engine::Ref<GameObject>(engine::ui::canvas(world, "adLayer", 20));
    // The component must exist by now, since each builder takes it by reference and stores what it
    // makes there.
    DepotLayout::buildWorld(*scene, world);
    DepotLayout::buildCameraRig(*scene, world);
    DepotLayout::buildHud(*scene, scene->UILayer.get());
    DepotLayout::buildPops(*scene, scene->popLayer.get());
  });
}
