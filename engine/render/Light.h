#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A directional light shining along its object's forward axis. The first active light shades the
/// 3-D view (with the scene look's ambient colour); further lights are ignored.
class Light : public Component {
  ENGINE_COMPONENT(Light)

 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  /// Brightness factor of the colour (1: the colour as given; above 1 brightens, clamped per face).
  float intensity() const { return intensity_; }
  void setIntensity(float intensity) { intensity_ = intensity; }
  /// The depth offset shadow lookups would use; kept for the scene's settings (the renderer casts
  /// no shadows).
  float shadowBias() const { return shadowBias_; }
  void setShadowBias(float bias) { shadowBias_ = bias; }
  /// The unit direction the light travels in, in world space.
  glm::vec3 direction() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Color color_{1, 1, 1, 1};
  float intensity_ = 1;
  float shadowBias_ = 0.05f;
};

}  // namespace engine
