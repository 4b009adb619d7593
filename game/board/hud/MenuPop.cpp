/*
 * Chooses the sprites of the menu's toggle and quality buttons from the current status. init()
 * lets the base popup set itself up, then runs buttonUpdate(), which reads its state from
 * StatusManager and can be called again after a setting changes.
 */
#include "board/hud/MenuPop.h"

#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"

namespace {

void setSprite(const engine::Ref<engine::Image>& image, const engine::SpriteAtlas* atlas, const char* name) {
  engine::Image* i = image.get();
  if (!i || !atlas) return;
  // A name the atlas does not hold leaves the present sprite in place.
  if (const engine::Sprite* sprite = atlas->find(name)) i->setSprite(sprite);
}

}  // namespace

void MenuPop::init() {
  BoardPop::init();
  buttonUpdate();
}

void MenuPop::buttonUpdate() {
  const StatusManager* st = StatusManager::InstanceIfAny();
  if (!st) return;
  Pro::Instance()->spriteAtlasLoad();
  const engine::SpriteAtlas* high = Pro::spriteAtlasResources_high();
  setSprite(bgmButton, high, st->bgmMute != 0 ? "メニュー_BGMボタンb" : "メニュー_BGMボタンa");
  setSprite(seButton, high, st->seMute != 0 ? "メニュー_SEボタンb" : "メニュー_SEボタンa");
  // The quality sprites are the title's (the footer atlas): loaded again if it was let go.
  Pro::Instance()->spriteAtlasLoadTitleScene();
  const engine::SpriteAtlas* footer = Pro::spriteAtlasResources_mainFooter();
  // The b sprite marks the chosen quality: 0 high, 1 normal, 2 low.
  setSprite(gashitsuHighButton, footer, st->renderQuality == 0 ? "画質設定_高いボタンb" : "画質設定_高いボタンa");
  setSprite(gashitsuNormalButton, footer,
            st->renderQuality == 1 ? "画質設定_中くらいボタンb" : "画質設定_中くらいボタンa");
  setSprite(gashitsuLowButton, footer, st->renderQuality == 2 ? "画質設定_低いボタンb" : "画質設定_低いボタンa");
}

void MenuPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  // An image reference added to the class has to join this list too, or a clone's reference is not
  // remapped.
  for (auto* ref : {&bg, &bgmButton, &seButton, &helpButton, &gashitsuHighButton, &gashitsuNormalButton,
                    &gashitsuLowButton, &lineButton, &reviewButton, &shareButton, &okButton})
    map.remap(*ref);
}
