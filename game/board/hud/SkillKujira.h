#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class GameScene;

/// The gold whale's money label: it fades in rising from (-105, 200) to y 250 over 0.5 s, holds for
/// a second, then takes the header's skill-2 bar away and fades out (0.5 s). Hidden until opened.
class SkillKujira : public engine::Component {
  ENGINE_COMPONENT(SkillKujira)

 public:
  engine::Ref<GameScene> gameScene;
  /// The amount in three texts: whole part with its point, two decimals, unit.
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  /// The amount shown.
  double getMoney = 0;
  engine::SequenceHandle thisSequence;

  /// Shows `getMoney` (the money the whale brought) and plays the label once.
  void open(double money);
  /// Removes header bar 2 and fades out, then hides.
  void close();
  /// Shows the label with its amount written.
  void init();
  /// Kills the running tween.
  void _remove();

 protected:
  void onDestroy() override { _remove(); }
};
