#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class GameScene;

/// The coin, heart and screw prizes that the roulette and the thanksgiving presentations grant as
/// they open, and their amount texts.
struct KanryouPrize {
  /// Grants the prize of item 51 (income of a random 1800 to 3600 seconds), 52 or 53 (80 to 150,
  /// times the skill's factor) through the board (the header follows) and writes the amount: coins
  /// in the three money texts with the first at x -16.8, hearts and screws as a whole number in the
  /// first at x 48 with the other two hidden. False for any other item.
  static bool grant(GameScene* scene, int32_t itemNo, const engine::Ref<engine::Text>& t1,
                    const engine::Ref<engine::Text>& t2, const engine::Ref<engine::Text>& t3);
};
