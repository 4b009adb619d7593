#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

/// Builders of the board's interface parts shared by the HUD and popup layouts: labels, plates and
/// labelled buttons in the board's colours. Positions are anchored positions in stage units.
struct HudParts {
  static const engine::Color kBar;      ///< bars and plates
  static const engine::Color kInk;      ///< text on bars
  static const engine::Color kPaper;    ///< popup frames
  static const engine::Color kDarkInk;  ///< text on frames
  static const engine::Color kButton;   ///< the usual button
  static const engine::Color kCancel;   ///< close and return buttons

  /// A text that takes no hits, outlined for bars when `outline`.
  static engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& text,
                             float size, glm::vec2 pos, glm::vec2 box, engine::Color color,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                             bool outline = false);
  /// An image that takes no hits.
  static engine::Image* plate(engine::GameObject* parent, const std::string& name, engine::Color color,
                              glm::vec2 pos, glm::vec2 size);
  /// A clickable image with a white caption (empty: none); the caption is its child "label".
  static engine::Image* button(engine::GameObject* parent, const std::string& name,
                               const std::string& caption, engine::Color color, glm::vec2 pos, glm::vec2 size,
                               float fontSize = 28);
  /// A group the size of the stage, so its parts are placed in stage units and move together.
  static engine::GameObject* stageGroup(engine::GameObject* parent, const std::string& name);
};
