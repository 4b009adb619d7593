/*
 * Builds the treasure popup's object tree in code: a root with a canvas group, a dimming image and
 * a framed panel holding the title, chest picture, message and single button. The component joins
 * the root before the children exist, and its references are filled in as panel and button are
 * made. The finished tree is returned inactive.
 */
#include "board/events/TakaraGetPop.h"

#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// Null while the atlas is unavailable, so a caller passes the result on unchecked.
const Sprite* art(const char* name) {
  SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

Text* label(GameObject* parent, const std::string& name, const std::string& s, float size, Color color, glm::vec2 pos,
            glm::vec2 box, bool bold) {
  Text* t = ui::text(parent, name, s, size, color, pos, box);
  // A label must not take clicks: the one on the button covers the button's whole 240 by 84 box.
  t->setRaycastTarget(false);
  t->setBold(bold);
  return t;
}

}  // namespace

TakaraGetPop* buildTakaraGetPop(GameScene& scene, GameObject* layer) {
  const Color ink = Color::rgb255(70, 40, 30);
  GameObject* root = ui::fill(layer, "takaraGetPop");
  root->addComponent<CanvasGroup>();
  auto* p = root->addComponent<TakaraGetPop>();
  p->gameScene = Ref<GameScene>(&scene);
  // Created before the panel so that it lies behind it.
  ui::image(root, "dim", Color(0, 0.04f, 0.1f, 0.6f), {0, 0}, {4000, 4000});
  Image* waku = ui::image(root, "waku", Color(1, 1, 1), {0, 30}, {540, 520}, art("動画失敗ポップ_枠"));
  GameObject* w = &waku->gameObject();
  p->waku = Ref<GameObject>(w);
  label(w, "title", "たからばこを見つけた！", 34, ink, {0, 200}, {500, 70}, true);
  ui::image(w, "takara", Color(1, 1, 1), {0, 60}, {200, 170}, art("宝箱ポップ_宝箱"))->setRaycastTarget(false);
  label(w, "message", "なにが入っているかな？", 26, ink, {0, -70}, {480, 60}, false);
  Button* yes = ui::button(w, "yesButton", Color(1, 1, 1), {0, -190}, {240, 84}, art("スロット_動画ボタン"));
  label(&yes->gameObject(), "label", "あける", 32, Color(1, 1, 1), {0, 2}, {240, 84}, true);
  p->yesButton = Ref<GameObject>(&yes->gameObject());
  p->addButton(&yes->gameObject(), 1);
  root->setActive(false);
  return p;
}
