/*
 * Builds the video-failed popup in code and wires it to its component. The root fills the popup
 * layer and holds the backdrop and the frame; title, picture, message and return button are
 * children of the frame. The builder then stores the references and registers the two clickable
 * objects with their bits. The view stays hidden until open is called.
 */
#include "board/events/DougaMissPop.h"

#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void DougaMissPop::remapRefs(const CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  map.remap(returnButton);
}

namespace {

// Gives null when the atlas is not available, and the image is then built with a null sprite.
const Sprite* art(const char* name) {
  SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

// Takes no raycasts, so a caption lying over a button, such as the one on the return button, does
// not catch the click meant for it. The text is returned so that the caller can chain further
// styling.
Text* label(GameObject* parent, const std::string& name, const std::string& s, float size, Color color,
            glm::vec2 pos, glm::vec2 box) {
  Text* t = ui::text(parent, name, s, size, color, pos, box);
  t->setWrap(true);
  t->setRaycastTarget(false);
  return t;
}

}  // namespace

DougaMissPop* buildDougaMissPop(GameObject* popLayer) {
  const Color ink = Color::rgb255(70, 40, 30);
  GameObject* root = ui::fill(popLayer, "dougaMissPop");
  root->addComponent<CanvasGroup>();
  auto* p = root->addComponent<DougaMissPop>();
  Image* bg = ui::image(root, "bg", Color(0, 0.04f, 0.1f, 0.6f), {0, 0}, {4000, 4000});
  Image* waku = ui::image(root, "waku", Color(1, 1, 1), {0, 30}, {540, 520}, art("動画失敗ポップ_枠"));
  // Parented to the frame, as are the picture, message and button, so they scale with it when the
  // popup pops in and out.
  label(&waku->gameObject(), "title", "いまは動画を再生できません", 34, ink, {0, 200}, {500, 70})->setBold(true);
  Image* icon = ui::image(&waku->gameObject(), "icon", Color(1, 1, 1), {0, 55}, {200, 160},
                          art("動画失敗ポップ_アイコン"));
  icon->setRaycastTarget(false);
  label(&waku->gameObject(), "message", "動画の準備ができていないか、\n再生に失敗しました。\nしばらくしてからお試しください。",
        25, ink, {0, -90}, {480, 120});
  Button* back = ui::button(&waku->gameObject(), "returnButton", Color(1, 1, 1), {0, -200}, {240, 84},
                            art("動画失敗ポップ_もどるボタン"));
  label(&back->gameObject(), "label", "もどる", 32, Color(1, 1, 1), {0, 2}, {240, 84})->setBold(true);
  p->waku = Ref<GameObject>(&waku->gameObject());
  p->bg = Ref<GameObject>(&bg->gameObject());
  p->returnButton = Ref<GameObject>(&back->gameObject());
  p->addButton(&bg->gameObject(), 1);
  p->addButton(&back->gameObject(), 2);
  // Deactivated last, once the references and buttons are in place.
  root->setActive(false);
  return p;
}
