#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "board/events/PrizeSpotlightPop.h"

namespace engine {
class Image;
}

/// The roulette's full-screen game: a wheel of eight prizes drawn from eleven, turned by a drag on
/// the touch surface `fg` and set spinning by a flick. The spin stops at an angle, the 45-degree
/// sector under the pointer is the prize (`getItemNo`), a spotlight scene shows it, and 3 s later
/// the board is told (`GameScene::rouletteEnd`). It grants nothing itself. The drag listeners
/// only record bits (2 down, 4 up, 8 move, 0x10 out); the board calls one step a frame.
class RouletteEnsyutsu : public PrizeSpotlightPop {
  ENGINE_COMPONENT(RouletteEnsyutsu)

 public:
  /// Longest gap, in 100-ns clock ticks (50 ms), between the last drag step and the release for
  /// the release to launch a spin.
  static constexpr int64_t ROULETTE_START_MOKUHYOU_TIME = 500000;
  /// Smallest flick power (absolute) that launches a spin.
  static constexpr float ROULETTE_START_MOKUHYOU_POWER = 50;
  /// Largest flick power: a spin of at most 12 × 1200 degrees, 40 s, so every spin ends.
  static constexpr float ROULETTE_POWER_MAX = 1200;
  /// The eleven prizes the wheel's eight are drawn from: tickets 1 to 7, then coin, heart, screw
  /// and gunpowder.
  static const std::vector<int32_t>& prizePool();

  engine::Ref<engine::Image> spotLightTopL, spotLightTopR, spotLightUnderL, spotLightUnderR;
  /// The wheel; its local z angle (degrees, counter-clockwise) is the wheel angle.
  engine::Ref<engine::Image> rouletteBoard;
  engine::Ref<engine::Image> rouletteItemImage;
  /// A hand that shows the drag gesture.
  engine::Ref<engine::Image> handYuudou;
  /// The touch surface over the wheel.
  engine::Ref<engine::Image> fg;
  /// The eight prize icons on the wheel, icon i where a turn of i × 45 degrees brings it under the
  /// pointer.
  std::vector<engine::Ref<engine::Image>> rouletteItems;

  /// The pointer's position at its latest event, stage units from the stage centre.
  glm::vec2 onButtonPosition{0, 0};
  int32_t fgDownFlg = 0;
  /// Clock ticks of the press, then of the latest processed move.
  int64_t downTime = 0;
  glm::vec2 downXY{0, 0};
  bool spotLightPlusFlg = false;
  /// 0 waits for a flick, 1 spins, 2 spin ended, 3 result read (1 s), 4 prize scene (3 s).
  int32_t rouletteFlg = 0;
  float rouletteKeikaTime = 0;
  glm::vec2 roulettePoint1{0, 0};
  glm::vec2 roulettePoint2{0, 0};
  /// Degrees turned by the drag since the press (signed), and the milliseconds it took.
  float roulettePower = 0;
  int64_t rouletteTime = 0;
  /// The eight prizes, index = sector.
  std::vector<int32_t> rouletteItemNos;
  int32_t getItemNo = 0;
  engine::SequenceHandle rouletteItemImageSequence, rouletteBoardSequence, handYuudouSequence;

  /// Resets the screen: spotlights, wheel at 0, prize scene hidden, a fresh prize draw, the hint.
  void init() override;
  /// The drag steps the board calls for bits 2, 4, 8 and 0x10.
  void fgDown();
  void fgUp();
  void fgMove();
  void fgOut();
  /// Starts a spin of `powerTemp` (see the flick power) unless one runs or it is too weak.
  void rouletteBoardRollStart(float powerTemp);
  /// The spin's sound (until stopped) and state 1.
  void rouletteStart();
  int32_t getRouletteFlg() const { return rouletteFlg; }
  /// Stops every animation where it stands.
  void _remove();

  /// The sector (0..7) under the pointer at wheel angle `degrees` in [0, 360): the nearest
  /// multiple of 45, half-way going up; not a number gives 0.
  static int32_t sectorOf(float degrees);
  /// The flick power of a drag of `degrees` over `milliseconds`: degrees per millisecond × 300. A
  /// drag whose steps all fell in the press's millisecond counts as 1 ms; the power is capped.
  static float flickPower(float degrees, int64_t milliseconds);

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  /// The angle (radians) of the latest pointer position about the stage centre.
  double pointAngle(glm::vec2 p) const;
  void spotLightUpdate();
  void release();
  void prizeDraw();
  void prizeScene();
};

/// Builds the hidden roulette screen under `layer` (each sprite from its SVG source).
RouletteEnsyutsu* buildRouletteEnsyutsu(GameScene& scene, engine::GameObject* layer);
