#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

/// How a surface looks: a colour (alpha below 1 blends it over what lies behind), flat-shaded by
/// the scene's light. Shared by the renderers that use it; a renderer can make a copy of its own
/// (MeshRenderer::material).
struct Material {
  std::string name;
  Color color{1, 1, 1, 1};
  /// Lower orders draw first whatever their depth (ground and backdrops that a depth sort would
  /// draw over nearer things); within one order triangles draw back to front.
  int drawOrder = 0;
};

}  // namespace engine
