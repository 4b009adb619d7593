#pragma once

// Private to the render module: SDL state and caches shared by its source files.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderSystem.h"

namespace engine {

/// A colour as SDL's bytes (components clamped to 0..1, rounded).
inline SDL_Color sdlColor(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

struct RenderSystem::Impl {
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
    int width = 0, height = 0;
  };
  SDL_Renderer* sdl = nullptr;
  std::unordered_map<std::uint64_t, CachedTexture> bitmaps;  // by Bitmap::id
  std::unordered_map<std::string, CachedTexture> texts;      // by run key
  std::map<int, TTF_Font*> fonts;                            // by pixel size (and bold bit)
  SDL_Texture* worldTarget = nullptr;                        // the scaled 3-D view
  int worldTargetWidth = 0, worldTargetHeight = 0;
  std::vector<SDL_Vertex> scratch;  // drawTriangles' converted vertices
  std::int64_t frame = 0;
  bool ttfReady = false;

  ~Impl();
  SDL_Texture* textureOf(const Bitmap& bitmap);
  TTF_Font* font(const std::string& path, int pixelSize, bool bold);
  /// A white rendering of a text run (outline > 0: the outline only), cached.
  const CachedTexture* textTexture(const std::string& path, const std::string& text, int pixelSize, bool bold,
                                   int outline);
  void evict();
  /// The target of the scaled 3-D view at this size, made or remade as needed; nullptr if SDL cannot.
  SDL_Texture* worldTargetOf(int width, int height);
};

}  // namespace engine
