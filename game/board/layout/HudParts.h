#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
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
  static const engine::Color kBarEdge;  ///< the bars' colour at their outer edges
  /// Bars are this wide (their pictures are even across), so they reach the sides of wide screens.
  static constexpr float kBarWidth = 2400;

  /// A text that takes no hits, outlined for bars when `outline`.
  static engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& text,
                             float size, glm::vec2 pos, glm::vec2 box, engine::Color color,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                             bool outline = false);
  /// A sprite of the board's atlas (loaded on first use); nullptr when absent.
  static const engine::Sprite* sprite(const std::string& name);
  /// An image that takes no hits.
  static engine::Image* plate(engine::GameObject* parent, const std::string& name, engine::Color color,
                              glm::vec2 pos, glm::vec2 size);
  /// A rounded panel (the atlas's "共通_プレート", drawn in nine parts) in a colour, taking no hits.
  static engine::Image* panel(engine::GameObject* parent, const std::string& name, engine::Color color,
                              glm::vec2 pos, glm::vec2 size);
  /// A popup's frame ("共通_ポップ枠").
  static engine::Image* frame(engine::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size);
  /// A plain strip in a colour, as wide as the bar, from its top (up) or bottom (down) edge to far
  /// past the screen's edge, so nothing shows past a bar on tall screens.
  static engine::Image* edgeStrip(engine::GameObject* bar, engine::Color color, bool up);
  /// A clickable image with a white caption (empty: none); the caption is its child "label". Its
  /// picture is the atlas's glossy "共通_ボタン" tinted in the colour.
  static engine::Image* button(engine::GameObject* parent, const std::string& name,
                               const std::string& caption, engine::Color color, glm::vec2 pos, glm::vec2 size,
                               float fontSize = 28);
  /// A group the size of the stage, so its parts are placed in stage units and move together.
  static engine::GameObject* stageGroup(engine::GameObject* parent, const std::string& name);
  /// The completion presentations' stage under `root`: the stage picture `stage` across the
  /// screen's width, 1120 high, over its back colour and, below the middle, its floor's colour, so
  /// that on any screen nothing of the scene behind shows past it; it takes the taps behind it.
  static void completionStage(engine::GameObject* root, const engine::Sprite* stage);
  /// Moves a placed element's pivot (0..1 of its rectangle) without moving the element, so that it
  /// turns and scales about that point.
  static void pivotAt(engine::GameObject& element, glm::vec2 pivot);
};
