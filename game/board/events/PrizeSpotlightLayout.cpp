/*
 * Builds the scenery the prize games share: a backdrop, single lamps and the hidden spotlight
 * stage. The pieces with a sprite go through one helper, which makes them ignore taps; the
 * full-size backgrounds then turn taps back on. buildPrizeSpotlight stores the parts in the
 * popup's fields, which PrizeSpotlightPop animates later, so it has to run before the scene is
 * played.
 */
#include "board/events/PrizeSpotlightPop.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/render/ScreenCover.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

Image* picture(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
               const char* sprite) {
  SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  // Without an atlas the picture is still made, just with no sprite, so the layout stays complete.
  Image* i = ui::image(parent, name, Color(1, 1, 1), pos, size, atlas ? atlas->find(sprite) : nullptr);
  i->setRaycastTarget(false);
  return i;
}

}  // namespace

Image* prizeBackdrop(GameObject* root) {
  Image* back = ui::image(root, "bgBack", Color::rgb255(18, 8, 41), {0, 0}, {0, 0});
  back->gameObject().rectTransform()->stretch();
  back->gameObject().addComponent<ScreenCover>();
  back->setRaycastTarget(true);
  Image* bg = picture(root, "bg", {0, 0}, {640, 1400}, "ルーレット_背景");
  bg->setRaycastTarget(true);
  return bg;
}

Image* prizeSpotLight(GameObject* parent, const std::string& name, glm::vec2 pos) {
  Image* i = picture(parent, name, pos, {180, 560}, "ルーレット_スポットライト");
  i->gameObject().rectTransform()->setPivot({0.5f, 1});
  return i;
}

void buildPrizeSpotlight(PrizeSpotlightPop& pop, GameObject* root, const std::string& banner,
                         glm::vec2 penguinFrom, const std::function<void(GameObject*)>& prizes) {
  Image* spot = picture(root, "spotBg", {0, 0}, {640, 1400}, "ルーレット_スポット背景");
  // The helper turned taps off; the shown stage takes them so that they stop here.
  spot->setRaycastTarget(true);
  GameObject* stage = &spot->gameObject();
  pop.spotBg = Ref<Image>(spot);
  pop.spotBgSpotLightTopL = Ref<Image>(prizeSpotLight(stage, "spotBgSpotLightTopL", {-170, 600}));
  pop.spotBgSpotLightTopR = Ref<Image>(prizeSpotLight(stage, "spotBgSpotLightTopR", {170, 600}));
  Image* bannerImage = picture(stage, "itemGetImage", {0, 300}, {460, 130}, "ルーレット_アイテムゲット");
  Text* t = ui::text(&bannerImage->gameObject(), "label", banner, 50, Color::rgb255(255, 240, 120), {0, 6},
                     {440, 110});
  t->setRaycastTarget(false);
  t->setBold(true);
  t->setOutline(Color::rgb255(40, 20, 70), 3);
  pop.itemGetImage = Ref<Image>(bannerImage);
  // An empty function is skipped, as calling it would throw. The call comes before the penguins,
  // so they follow the prizes in the stage's child order.
  if (prizes) prizes(stage);
  pop.spotBgPenguinBigL =
      Ref<Image>(picture(stage, "spotBgPenguinBigL", penguinFrom, {280, 330}, "ルーレット_ペンギン大"));
  // Mirrored about the centre: a left start at x -385 puts this one at 385.
  Image* right = picture(stage, "spotBgPenguinBigR", {-penguinFrom.x, penguinFrom.y}, {280, 330},
                         "ルーレット_ペンギン大");
  // The right penguin faces the left one.
  right->transform().setLocalScale({-1, 1, 1});
  pop.spotBgPenguinBigR = Ref<Image>(right);
  // Hidden once complete; spotlightScene switches it on.
  stage->setActive(false);
}
