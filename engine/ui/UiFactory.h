#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"
#include "engine/ui/Text.h"

namespace engine {

class World;
class GameObject;
class Image;
class Button;
struct Sprite;

/// Small builders for scene layouts written in code. Positions are anchored positions (stage units,
/// y up) at the centre of the parent unless the caller re-anchors.
namespace ui {

/// A screen-filling canvas at a sorting order.
GameObject* canvas(World& world, const std::string& name, int sortingOrder);
/// An empty rectangle (a group node).
GameObject* node(GameObject* parent, const std::string& name, glm::vec2 pos = {0, 0},
                 glm::vec2 size = {100, 100});
/// A rectangle stretched over its parent.
GameObject* fill(GameObject* parent, const std::string& name);
Image* image(GameObject* parent, const std::string& name, Color color, glm::vec2 pos, glm::vec2 size,
             const Sprite* sprite = nullptr);
Text* text(GameObject* parent, const std::string& name, const std::string& s, float fontSize, Color color,
           glm::vec2 pos, glm::vec2 size, TextAnchor align = TextAnchor::MiddleCenter);
/// An image with a control on it.
Button* button(GameObject* parent, const std::string& name, Color color, glm::vec2 pos, glm::vec2 size,
               const Sprite* sprite = nullptr);

}  // namespace ui
}  // namespace engine
