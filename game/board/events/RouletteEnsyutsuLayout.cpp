/*
 * Assembles the roulette screen from UI objects and returns its component with the screen still
 * hidden. buildRouletteEnsyutsu fills the layer with a root, puts the RouletteEnsyutsu component
 * on it and stores a Ref in that component to the parts it works with as they are created. wheel
 * adds the disc, its icons and the pointer, while art, picture and label are shared helpers for
 * sprites, still images and outlined text.
 */
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "board/events/RouletteEnsyutsu.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// Gives null when there is no atlas, and picture hands that null on to ui::image as the sprite.
const Sprite* art(const char* name) {
  SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

// Raycasts are off, so these pictures do not take touches meant for the controls.
Image* picture(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, const char* sprite) {
  Image* i = ui::image(parent, name, Color(1, 1, 1), pos, size, art(sprite));
  i->setRaycastTarget(false);
  return i;
}

Text* label(GameObject* parent, const std::string& name, const std::string& s, float size, glm::vec2 pos,
            glm::vec2 box, Color color = Color(1, 1, 1)) {
  Text* t = ui::text(parent, name, s, size, color, pos, box);
  t->setRaycastTarget(false);
  t->setBold(true);
  t->setOutline(Color::rgb255(40, 20, 70), 3);
  return t;
}

void wheel(RouletteEnsyutsu& r, GameObject* root) {
  Image* board = picture(root, "rouletteBoard", {0, 0}, {540, 540}, "ルーレット_盤");
  r.rouletteBoard = Ref<Image>(board);
  // Icon i sits i × 45 degrees clockwise from the top, so a turn of i × 45 counter-clockwise brings
  // it under the pointer.
  for (int i = 0; i < 8; ++i) {
    // For i = 2 the angle is 90 - 2 × 45 = 0 degrees, which puts the icon at (180, 0), the right
    // side of the disc.
    const float a = glm::half_pi<float>() - glm::quarter_pi<float>() * static_cast<float>(i);
    // The icons are children of the disc and turn with it, while the pointer hangs on the root and
    // stays still.
    Image* icon = picture(&board->gameObject(), "rouletteItem" + std::to_string(i),
                          {180 * std::cos(a), 180 * std::sin(a)}, {96, 96}, "アイテムポップ用アイコン_コイン");
    icon->transform().setLocalEulerAngles({0, 0, -45.0f * static_cast<float>(i)});
    icon->transform().setLocalScale(0.75f);
    // The index in rouletteItems is i, so the push order has to follow the angles.
    r.rouletteItems.push_back(Ref<Image>(icon));
  }
  picture(root, "pointer", {0, 292}, {72, 92}, "ルーレット_針");
}

}  // namespace

RouletteEnsyutsu* buildRouletteEnsyutsu(GameScene& scene, GameObject* layer) {
  GameObject* root = ui::fill(layer, "rouletteEnsyutsu");
  root->addComponent<CanvasGroup>();
  auto* r = root->addComponent<RouletteEnsyutsu>();
  r->gameScene = Ref<GameScene>(&scene);
  r->setFullScreen(true);
  prizeBackdrop(root);
  r->spotLightTopL = Ref<Image>(prizeSpotLight(root, "spotLightTopL", {-230, 600}));
  r->spotLightTopR = Ref<Image>(prizeSpotLight(root, "spotLightTopR", {230, 600}));
  r->spotLightUnderL = Ref<Image>(prizeSpotLight(root, "spotLightUnderL", {-230, -600}));
  r->spotLightUnderR = Ref<Image>(prizeSpotLight(root, "spotLightUnderR", {230, -600}));
  label(root, "title", "ルーレット", 64, {0, 420}, {600, 100}, Color::rgb255(255, 230, 90));
  wheel(*r, root);
  label(root, "setsumei", "ゆびでルーレットをはじいてまわそう！", 30, {0, -330}, {600, 60});
  Image* hand = picture(root, "handYuudou", {95, -200}, {110, 130}, "ルーレット_手");
  r->handYuudou = Ref<Image>(hand);
  // Fully transparent, and made with ui::image directly so that picture's raycast switch-off does
  // not apply. At 640 by 760 it is larger than the 540 disc.
  Image* surface = ui::image(root, "fg", Color(1, 1, 1, 0), {0, 0}, {640, 760});
  r->fg = Ref<Image>(surface);
  // The callback captures the pointer r by value, so it does not lean on a local of this function.
  buildPrizeSpotlight(*r, root, "アイテムゲット！", {-385, -850}, [r](GameObject* stage) {
    r->rouletteItemImage =
        Ref<Image>(picture(stage, "rouletteItemImage", {0, 40}, {128, 128}, "アイテムポップ用アイコン_コイン"));
  });
  root->setActive(false);
  return r;
}
