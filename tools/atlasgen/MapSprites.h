#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

/// One placeholder sprite of the map overlay: its atlas, name, pixel size and drawing.
struct MapSprite {
  std::string atlas;
  std::string name;
  int width, height;
  std::function<void(engine::Bitmap&)> draw;
};

/// Draws a text centred on (cx, cy) at a pixel size, outlined when asked.
using TextPainter =
    std::function<void(engine::Bitmap&, const std::string&, int, float, float, engine::Color, bool)>;

/// The map's rail and square icons, station badges, branch mark, gate lock, train and camera
/// markers, in the atlas "ui_sprite_atlas_high".
std::vector<MapSprite> mapSprites(const TextPainter& text);
