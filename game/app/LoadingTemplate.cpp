/*
 * Builds the loading display and registers its overlay form. The overlay is a canvas with a
 * stretched background and the shared panel on top; the panel carries the MyLoading component,
 * which is handed the label picture and the dots it animates.
 */
#include "app/LoadingTemplate.h"

#include <memory>

#include "app/MyLoading.h"
#include "engine/render/ScreenCover.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

constexpr int kOverlayOrder = 1000;

const engine::Sprite* dotSprite(engine::World& world) {
  engine::SpriteAtlas* atlas = world.module<engine::AssetManager>().loadAtlas("ui_common");
  // A missing atlas gives a null sprite instead of ending the build.
  return atlas ? atlas->find("dot") : nullptr;
}

engine::GameObject* buildLoading(engine::World& world) {
  using namespace engine;
  GameObject* root = ui::canvas(world, "Loading", kOverlayOrder);
  root->addComponent<CanvasGroup>();
  Image* bg = ui::image(root, "bg", Color::rgb255(8, 40, 66), {0, 0}, {0, 0});
  bg->gameObject().rectTransform()->stretch();
  bg->gameObject().addComponent<ScreenCover>();
  buildLoadingPanel(root);
  return root;
}

}  // namespace

MyLoading* buildLoadingPanel(engine::GameObject* parent) {
  using namespace engine;
  World& world = parent->world();
  GameObject* panel = ui::node(parent, "loadingPanel", {150, -470}, {300, 80});
  panel->rectTransform()->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  panel->addComponent<CanvasGroup>();
  // The label's glyphs stand on the dots' resting height (13 above the panel's bottom).
  GameObject* picture = ui::node(panel, "loadingTextImage", {-45, -12}, {210, 60});
  picture->addComponent<CanvasGroup>();
  ui::text(picture, "label", "よみこみちゅう", 30, Color::rgb255(220, 244, 255), {0, 0}, {210, 60});
  auto* loading = panel->addComponent<MyLoading>();
  loading->loadingTextImage = Ref<GameObject>(picture);
  // The dots are anchored to the panel's bottom left corner, 26 units apart: x is 230, 256 and
  // 282. Their start heights come from row 0 of kFrameHeights, one column per dot, so
  // loadingAnimation must be filled in the same left-to-right order.
  for (int i = 0; i < 3; ++i) {
    Image* dot = ui::image(panel, "dot" + std::to_string(i + 1), Color::rgb255(255, 214, 90),
                           {230.0f + 26.0f * i, MyLoading::kFrameHeights[0][i]}, {18, 18}, dotSprite(world));
    dot->gameObject().rectTransform()->setAnchors({0, 0}, {0, 0});
    loading->loadingAnimation.emplace_back(&dot->gameObject());
  }
  return loading;
}

void registerLoadingTemplate() {
  // Hands over only the builder function; this call builds nothing.
  engine::AssetManager::registerTemplate("resources", "Loading", buildLoading);
}
