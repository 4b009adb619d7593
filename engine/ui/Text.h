#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

/// Where a text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// A run of one colour inside a line of text.
struct TextRun {
  std::string text;
  Color color;
};

/// One laid-out character of a text, in its rectangle's local units (stage units, y up).
struct TextCharacter {
  std::string text;
  /// Lower left, upper left, upper right, lower right of the character's quad.
  std::array<glm::vec2, 4> corners;
  /// Height of the character's baseline.
  float baseline = 0;
  /// False for blanks, which draw nothing.
  bool visible = true;
};

/// A UI text (UTF-8, Japanese glyphs). "\n" breaks lines; `<color=#RRGGBB>…</color>` colours a run.
/// Long lines wrap inside the rectangle unless wrapping is off. Sizes are stage units.
class Text : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  Text() : Graphic(Kind::Text) { raycastTarget_ = false; }

  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float s) { fontSize_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a) { alignment_ = a; }
  bool wrap() const { return wrap_; }
  void setWrap(bool on) { wrap_ = on; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s) { lineSpacing_ = s; }
  bool bold() const { return bold_; }
  void setBold(bool on) { bold_ = on; }
  /// An outline of this colour and width (stage units); width 0 is none.
  void setOutline(Color c, float width) {
    outlineColor_ = c;
    outlineWidth_ = width;
  }
  Color outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }

  /// Code that moves the laid-out characters before they are drawn (a text bent along a curve);
  /// while one is set the text is drawn character by character. An empty function: drawn straight.
  using CharacterModifier = std::function<void(std::vector<TextCharacter>&)>;
  void setCharacterModifier(CharacterModifier m) { modifier_ = std::move(m); }
  const CharacterModifier& characterModifier() const { return modifier_; }

  /// The text split into lines of coloured runs (markup applied, base colour white).
  static std::vector<std::vector<TextRun>> parse(const std::string& text);

 private:
  std::string text_;
  float fontSize_ = 28;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  bool bold_ = false;
  Color outlineColor_{0, 0, 0, 1};
  float outlineWidth_ = 0;
  CharacterModifier modifier_;
};

}  // namespace engine
