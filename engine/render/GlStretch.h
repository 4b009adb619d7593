#pragma once

#include <memory>

#include <SDL2/SDL.h>

namespace engine {

/// Whether `sdl` is SDL's OpenGL renderer on a driver that shades and processes vertices on the
/// CPU (Mesa's llvmpipe or softpipe, as under Xvfb where there is no GPU).
bool glShadesInSoftware(SDL_Renderer* sdl);

/// Stretches the scaled 3-D view over the screen with OpenGL itself, for SDL's OpenGL renderer: the
/// quad SDL would draw for the copy, through the same transform, sampled to the nearest texel by a
/// shader that only samples (SDL's multiplies every texel by the vertex colour, which a driver that
/// shades in software, such as Mesa's llvmpipe, pays for at every pixel of the screen). The pixels
/// are those of SDL's copy.
class GlStretch {
 public:
  GlStretch();
  ~GlStretch();
  GlStretch(const GlStretch&) = delete;
  GlStretch& operator=(const GlStretch&) = delete;

  /// Whether this renderer is SDL's OpenGL one (checked once).
  bool available(SDL_Renderer* sdl);
  /// Draws `view` over the whole screen (`width` x `height` pixels), within the renderer's clip;
  /// false, having drawn nothing, where it cannot (the caller then copies with SDL).
  bool draw(SDL_Renderer* sdl, SDL_Texture* view, int width, int height);

 private:
  bool load();

  enum class State { Unknown, Usable, Unusable } state_ = State::Unknown;
  unsigned program_ = 0;
  struct Gl;
  std::unique_ptr<Gl> gl_;  // this renderer's OpenGL entry points, once loaded
};

}  // namespace engine
