/*
 * Bends laid-out characters along a curve. While the component is enabled, a modifier on the text
 * hands its characters to bend, which turns each visible one to the curve's slope, chains it to
 * the one before and then shifts the whole line to fit the alignment. Disabling installs an empty
 * modifier, so the layout is left as it was.
 */
#include "app/ArchedText.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

float VertexCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;
  // Keys must be in ascending x. With the default arch, t = 0.25 falls in the first segment: u =
  // 0.5 and the result is 0.25 * 0.25 * 2 = 0.125.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const glm::vec2 a = keys[i - 1], b = keys[i];
    if (t > b.x) continue;
    const float span = b.x - a.x;
    if (span <= 0) return b.y;
    const float u = (t - a.x) / span;
    // Flat tangents: the Hermite basis reduces to smoothstep between the two values.
    return a.y + (b.y - a.y) * u * u * (3 - 2 * u);
  }
  return keys.back().y;
}

void ArchedText::onCreate() {
  textComponent = engine::Ref<engine::Text>(gameObject().getComponent<engine::Text>());
}

void ArchedText::onEnable() {
  engine::Text* text = textComponent.get();
  if (!text) return;
  // A copy of the text made from this object must not reach back into this component.
  engine::Ref<ArchedText> self(this);
  text->setCharacterModifier([self](std::vector<engine::TextCharacter>& chars) {
    if (const ArchedText* a = self.get()) a->bend(chars);
  });
}

void ArchedText::onDisable() {
  if (engine::Text* text = textComponent.get()) text->setCharacterModifier({});
}

namespace {

glm::vec2 rotate(glm::vec2 p, float degrees) {
  const float r = glm::radians(degrees);
  return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

}  // namespace

void ArchedText::bend(std::vector<engine::TextCharacter>& chars) const {
  if (chars.empty()) return;
  const float n = static_cast<float>(chars.size());
  bool first = true;
  glm::vec2 prevAnchor{0}, prevPlaced{0}, prevTangent{0};
  float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
  float firstBaseline = 0, lastAnchorX = 0, lastPlacedX = 0;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    engine::TextCharacter& c = chars[k];
    // A hidden character is neither moved nor chained, but its index still uses up a share of the
    // curve.
    if (!c.visible) continue;
    const glm::vec2 anchor{(c.corners[0].x + c.corners[3].x) * 0.5f, c.baseline};
    // Three characters sample at 0.25, 0.5 and 0.75, so the ends of the curve are not used.
    const float t = (static_cast<float>(k) + 1) / (n + 1);
    const glm::vec2 tangent =
        glm::normalize(glm::vec2(0.0001f, vertexCurve.Evaluate(t + 0.0001f) - vertexCurve.Evaluate(t)));
    // acos gives no sign, so tangent.y decides the direction of the turn. The clamp keeps rounding
    // just above 1 from producing NaN.
    const float angle = glm::degrees(std::acos(std::clamp(tangent.x, -1.0f, 1.0f)));
    const float turn = tangent.y > 0 ? angle : 360 - angle;
    glm::vec2 placed = anchor;
    // The step has the length of the unbent distance and the mean direction of both slopes, which
    // keeps the letter spacing.
    if (!first)
      placed = prevPlaced + glm::normalize(tangent + prevTangent) * glm::distance(anchor, prevAnchor);
    for (glm::vec2& corner : c.corners)
      corner = rotate(corner - anchor, turn) + placed;
    if (first) firstBaseline = c.baseline;
    lowest = std::min(lowest, placed.y);
    highest = std::max(highest, placed.y);
    lastAnchorX = anchor.x;
    lastPlacedX = placed.x;
    first = false;
    prevAnchor = anchor;
    prevPlaced = placed;
    prevTangent = tangent;
  }
  // With no visible character, lowest and highest still hold their start values and must not be
  // used.
  if (first) return;
  glm::vec2 shift{0};
  // If the last anchor moved from x 100 to 90, right alignment shifts by 10 and centre by 5.
  if (hAlignment == 2)
    shift.x = lastAnchorX - lastPlacedX;
  else if (hAlignment == 1)
    shift.x = (lastAnchorX - lastPlacedX) * 0.5f;
  if (vAlignment == TextVAlignment::Top)
    shift.y = firstBaseline - highest;
  else if (vAlignment == TextVAlignment::Bottom)
    shift.y = firstBaseline - lowest;
  for (engine::TextCharacter& c : chars)
    if (c.visible)
      for (glm::vec2& corner : c.corners)
        corner += shift;
}
