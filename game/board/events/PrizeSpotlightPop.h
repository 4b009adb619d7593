#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
}

/// A full-screen prize game that ends on the spotlight stage (`spotBg`), as the roulette and the
/// slot do: with the applause, the two lamps swing round, two big penguins bounce up from below
/// and the "get" banner pops. The prize icons on the stage are the game's own.
class PrizeSpotlightPop : public BoardPop {
 public:
  /// The stage, hidden until the game has its result.
  engine::Ref<engine::Image> spotBg;
  engine::Ref<engine::Image> spotBgSpotLightTopL, spotBgSpotLightTopR;
  engine::Ref<engine::Image> spotBgPenguinBigL, spotBgPenguinBigR;
  engine::Ref<engine::Image> itemGetImage;
  engine::SequenceHandle spotBgSpotLightTopSequence, spotBgPenguinBigSequence, itemGetImageSequence;

  /// Stops the stage's animations where they are.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  /// Shows the stage: the lamps turn from 60 degrees over 0.5 s, the left penguin rises from
  /// `penguinFrom` to `penguinTo` over 1 s with a bounce (the right one mirrored), the banner
  /// grows to 1.2, then 1, over 0.5 s each.
  void spotlightScene(glm::vec2 penguinFrom, glm::vec2 penguinTo);
};

/// Builds the hidden stage under `root`: the backdrop, the two lamps, the banner reading `banner`,
/// what `prizes` adds under the stage, then the two penguins, the left one at `penguinFrom`, the
/// right one mirrored and facing it.
void buildPrizeSpotlight(PrizeSpotlightPop& pop, engine::GameObject* root, const std::string& banner,
                         glm::vec2 penguinFrom, const std::function<void(engine::GameObject*)>& prizes);

/// The prize games' background under `root`: its picture (640 x 1400) in the middle over its edge
/// colour, which runs on across the rest of the screen however wide or tall, so no board shows past
/// it; both take the taps behind them. Returns the picture.
engine::Image* prizeBackdrop(engine::GameObject* root);

/// A lamp of the prize games, hanging from its pivot at the narrow end of the beam.
engine::Image* prizeSpotLight(engine::GameObject* parent, const std::string& name, glm::vec2 pos);
