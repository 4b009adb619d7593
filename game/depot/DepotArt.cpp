/*
 * Gives the depot screens null-tolerant helpers for pictures, texts and button states, and builds
 * the picture names for train parts. An empty reference makes a setter do nothing and a reader
 * return an empty or false result, so callers need not test their views first.
 */
#include "depot/DepotArt.h"

#include "app/MyClickManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

const char* const DepotArt::KOUKA_TEXT = "全ての駅の収益<color=#CA3054>1.5</color>倍";
const char* const DepotArt::MISEIBI_TEXT = "まだ整備されていません";

void DepotArt::setImage(engine::Image* image, const std::string& name) {
  if (!image) return;
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  const engine::Sprite* sprite = atlas ? atlas->find(name) : nullptr;
  // Returns before the colour is touched, so an unknown name changes neither picture nor tint.
  if (!sprite) return;
  image->setSprite(sprite);
  // Resets the tint to white so the picture shows its own colours, but keeps the alpha so a fade
  // is not undone.
  image->setColor(engine::Color(1, 1, 1, image->color().a));
}

std::string DepotArt::spriteName(const engine::Image* image) {
  return image && image->sprite() ? image->sprite()->name : std::string();
}

void DepotArt::setText(const engine::Ref<engine::Text>& text, const std::string& s) {
  if (engine::Text* t = text.get()) t->setText(s);
}

void DepotArt::enable(const engine::Ref<engine::Image>& button, bool on) {
  if (engine::Image* b = button.get()) MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), on);
}

bool DepotArt::enabled(const engine::Ref<engine::Image>& button) {
  const engine::Image* b = button.get();
  const auto* click = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
  // An image without a Button component counts as not clickable.
  return click && click->interactable();
}

int32_t DepotArt::partsLevel(int32_t n) {
  const StatusManager* st = StatusManager::Instance();
  const std::size_t i = static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + n);
  // Part numbers start at 1. Both tests come before the indexing, so a number outside the item
  // list reads as level 0.
  return n >= 1 && i < st->items.size() ? st->items[i] : 0;
}

std::string DepotArt::baseIcon(int32_t n, const char* suffix) {
  return "パーツのアイコン" + std::to_string(n) + suffix;
}

// For part 2, level 0 gives "パーツのアイコン2b", level 1 "パーツのアイコン2a" and level 2 "パーツBのアイコン2a". The
// letter after the number marks greyed or owned, while the variant letter stands before it.
std::string DepotArt::levelPicture(int32_t n, int32_t level) {
  switch (level) {
    case 0:
      return baseIcon(n, "b");
    case 1:
      return baseIcon(n, "a");
    case 2:
      return "パーツBのアイコン" + std::to_string(n) + "a";
    case 3:
      return "パーツCのアイコン" + std::to_string(n) + "a";
    default:
      return {};
  }
}
