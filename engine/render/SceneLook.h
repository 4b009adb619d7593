#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// What the view shows where no object is: a vertical gradient by the elevation of the line of
/// sight, from `bottom` (straight down) through `horizon` to `top` (straight up). Looks compare
/// equal when name and colours match, so a scene can test whether a look is already on.
struct Skybox {
  std::string name;
  Color top{0.05f, 0.22f, 0.32f, 1};
  Color horizon{0.05f, 0.22f, 0.32f, 1};
  Color bottom{0.05f, 0.22f, 0.32f, 1};

  /// One colour all round.
  static Skybox solid(const std::string& name, Color c) { return {name, c, c, c}; }
  /// The colour seen at an elevation in degrees (-90 down .. 90 up).
  Color colorAt(float elevationDegrees) const;
  bool operator==(const Skybox& other) const = default;
};

/// The look of a world's 3-D view that is not tied to one object: the skybox, distance fog and the
/// ambient light that the directional light adds to. Lasts as long as the world.
class SceneLook : public WorldModule {
 public:
  explicit SceneLook(World& world) {}

  const Skybox& skybox() const { return skybox_; }
  void setSkybox(const Skybox& sky) { skybox_ = sky; }

  /// Linear fog by depth: none up to `fogStart`, full `fogColor` from `fogEnd` on (world units).
  bool fogEnabled() const { return fog_; }
  void setFogEnabled(bool on) { fog_ = on; }
  Color fogColor() const { return fogColor_; }
  void setFogColor(Color c) { fogColor_ = c; }
  float fogStart() const { return fogStart_; }
  float fogEnd() const { return fogEnd_; }
  /// Refused with a log line unless 0 <= start < end.
  void setFogRange(float start, float end);
  /// The share of fog colour (0..1) at a depth.
  float fogAmount(float depth) const;

  /// Light every surface gets whatever it faces.
  Color ambientColor() const { return ambient_; }
  void setAmbientColor(Color c) { ambient_ = c; }

 private:
  Skybox skybox_;
  bool fog_ = false;
  Color fogColor_{0.5f, 0.5f, 0.5f, 1};
  float fogStart_ = 0;
  float fogEnd_ = 300;
  Color ambient_{0.4f, 0.4f, 0.4f, 1};
};

}  // namespace engine
