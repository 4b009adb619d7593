// The canvases under a cover of the whole screen, drawn out of sight so that the frame the cover
// lifts on has nothing to upload or make.

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/render/RenderImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Time given to the hidden canvases a frame: a first upload or a text made takes about a
// millisecond at a tall phone's size, one already made a few microseconds.
constexpr std::chrono::microseconds kWarmBudget{6000};

}  // namespace

void RenderSystem::Impl::warmUnderCover(RenderSystem& render, const std::vector<Canvas*>& canvases,
                                        std::size_t covered) {
  if (covered == 0) return;
  UiSystem& ui = render.world_.module<UiSystem>();
  warmItems.clear();
  for (std::size_t i = 0; i < covered; ++i) {
    ui.drawList(*canvases[i], warmOne);
    warmItems.insert(warmItems.end(), warmOne.begin(), warmOne.end());
  }
  if (warmItems.empty()) return;
  if (!warmTarget) {
    warmTarget = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    if (!warmTarget) return;
  }
  settleInk();
  if (SDL_SetRenderTarget(sdl, warmTarget) != 0) return;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const std::size_t count = warmItems.size();
  if (warmCursor >= count) warmCursor = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const UiDrawItem& item = warmItems[warmCursor];
    warmCursor = (warmCursor + 1) % count;
    // A text first drawn at a scale that is still to settle is drawn from its glyphs at scale 1;
    // drawn here, it would count as settled when it first shows. It keeps the scale it last
    // showed at, or none.
    TextState* state = nullptr;
    float scale = std::numeric_limits<float>::quiet_NaN();
    if (item.graphic->kind() == Graphic::Kind::Text) {
      auto it = textStates.find(static_cast<const Text*>(item.graphic));
      if (it != textStates.end() && it->second.lastUsed != 0) scale = it->second.scale;
    }
    warmOne.assign(1, item);
    render.drawCanvas(warmOne);
    if (item.graphic->kind() == Graphic::Kind::Text) {
      auto it = textStates.find(static_cast<const Text*>(item.graphic));
      if (it != textStates.end()) state = &it->second;
    }
    if (state) state->scale = scale;
    if (Clock::now() - start >= kWarmBudget) break;
  }
  // Whatever drawing into the target queued is drawn before the screen's own.
  SDL_SetRenderTarget(sdl, nullptr);
}

}  // namespace engine
