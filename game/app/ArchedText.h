#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

/// Where an arched text sits vertically: on its first character's baseline, or with its highest
/// or lowest character there.
enum class TextVAlignment { Base = 0, Top = 1, Bottom = 2 };

/// A curve over 0 … 1 through keys with flat tangents, evaluated as cubic Hermite segments.
struct VertexCurve {
  std::vector<glm::vec2> keys;
  float Evaluate(float t) const;
};

/// Bends the UI text on the same object along a curve: each character turns with the curve's
/// slope and follows on from the one before it. Straight again when the object is deactivated.
class ArchedText : public engine::Component {
  ENGINE_COMPONENT(ArchedText)

 public:
  TextVAlignment vAlignment = TextVAlignment::Base;
  /// 1 centre, 2 right, anything else left.
  int hAlignment = 0;
  /// The arch; by default (0, 0), (0.5, 0.25), (1, 0).
  VertexCurve vertexCurve{{{0, 0}, {0.5f, 0.25f}, {1, 0}}};
  engine::Ref<engine::Text> textComponent;

  /// Moves laid-out characters onto the curve (what the text's modifier does on every draw).
  void bend(std::vector<engine::TextCharacter>& chars) const;

  void remapRefs(const engine::CloneMap& map) override { map.remap(textComponent); }

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
};
