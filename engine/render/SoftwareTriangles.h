#pragma once

// Private to the render module: textured triangles made safe for SDL's software rasteriser.

#include <SDL2/SDL.h>

#include <vector>

namespace engine {

/// SDL's software rasteriser overflows placing texels of large triangles over a large texture and
/// then reads far outside it. When a triangle of `vertices` (three a triangle, over a texture of
/// `texels` size) is that large, the whole batch is cut to `bounds` (pixels) and along one grid of
/// cells into `out`, and true is returned; otherwise false, and the batch is safe as it is.
bool fitForSoftwareRaster(const SDL_Vertex* vertices, int count, SDL_FPoint texels, const SDL_FRect& bounds,
                          std::vector<SDL_Vertex>& out);

}  // namespace engine
