/*
 * Makes a station badge tappable, a tap merely setting bit 1 of `onButtonFlg`, and switches its
 * picture, number plate and colours between the built and unbuilt looks.
 */
#include "board/hud/MapStation.h"

#include "board/scene/BoardTap.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;

void MapStation::onStart() {
  engine::Image* area = stationHitArea.get();
  if (!area) return;
  BoardTap::listen(&area->gameObject(), {stationHitAreaDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void MapStation::setLook(bool built) {
  if (engine::Image* i = stationImage.get()) i->gameObject().setActive(!built);
  // If the atlas or the sprite is absent the plate keeps its present picture, and the colours
  // below are applied all the same.
  if (engine::Image* star = stationStar.get())
    if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
      if (const engine::Sprite* s = atlas->find(built ? "地図_駅番号_解放時" : "地図_駅番号_未解放"))
        star->setSprite(s);
  const Color name = built ? Color::rgb255(132, 94, 71) : Color::rgb255(252, 237, 178);
  const Color outline = built ? Color::rgb255(255, 242, 218) : Color::rgb255(2, 18, 70);
  const Color number = built ? Color::rgb255(241, 218, 151) : Color::rgb255(75, 47, 19);
  if (engine::Text* t = stationNameText.get()) t->setColor(name);
  // Only the colour depends on the state. A width already set is kept, and a width of 0 becomes 2
  // so that the outline has some thickness.
  if (engine::Text* t = stationNameTextOutline.get())
    t->setOutline(outline, t->outlineWidth() > 0 ? t->outlineWidth() : 2);
  if (engine::Text* t = stationNoText.get()) t->setColor(number);
}
