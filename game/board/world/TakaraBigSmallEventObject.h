#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

class GameScene;
class TakaraBigSmallPenguin;

/// The big-or-small treasure's stage: the fortune-teller behind two spinning boxes. Once a box is
/// chosen both stop; a second later the chosen one shakes for a second, opens (with the win
/// effect when the event wins) and, 1.5 s later, shows its result and reports
/// GameScene::takaraBigSmallEnd. Whether it wins is the board's draw, given at the start.
class TakaraBigSmallEventObject : public engine::Component {
  ENGINE_COMPONENT(TakaraBigSmallEventObject)

 public:
  /// Degrees both boxes turn about their own y axis each frame while they spin.
  static constexpr float SPIN_DEGREES_PER_FRAME = 4;

  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<engine::GameObject> takaraBig, takaraSmall;
  /// The lids, hinged about their local x axis.
  engine::Ref<engine::GameObject> takaraBigFuta, takaraSmallFuta;
  engine::Ref<TakaraBigSmallPenguin> takaraBigSmallPenguin;
  engine::Ref<engine::ParticleSystem> takaraBigParticle, takaraSmallParticle;
  bool takaraBigSmallEventAtariFlg = false;
  bool takaraBigOpenFlg = false;
  bool takaraSmallOpenFlg = false;
  /// Seconds since the choice, until the opening starts.
  float keikaTime = 0;
  engine::SequenceHandle takaraBigSequence, takaraSmallSequence;

  /// Shows the stage with both boxes closed and spinning, the fortune-teller at work.
  void takaraBigSmallEventStart(bool takaraBigSmallEventAtariFlgTemp);
  void takaraSelectBig();
  void takaraSelectSmall();
  /// Stops both boxes' sequences.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  void select(bool big);
  void play(bool big);
};
