#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SyaryoukichiScene;

/// The depot's header bar: money, total income, hearts and wallet screws, and a one-line tip that
/// slides in beside a wobbling penguin icon whenever it changes. It has no buttons.
///
/// Tips: 17 while the wallet holds more than 10 screws; otherwise 18, then every 60 s of the tip
/// timer a random one of 18 to 20. The timer advances with the frames while the header is shown, so
/// the tips of an empty wallet take turns.
class SyaryoukichiSceneHeader : public engine::Component {
  ENGINE_COMPONENT(SyaryoukichiSceneHeader)

 public:
  static constexpr int32_t TSUUCHI_NEJI = 17;
  static constexpr int32_t TSUUCHI_RANDOM_FIRST = 18;
  static constexpr int32_t TSUUCHI_RANDOM_LAST = 20;
  static constexpr float TSUUCHI_RANDOM_SECONDS = 60;

  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::Image> header, penguinIcon;
  engine::Ref<engine::Text> headerMoneyText1, headerMoneyText2, headerMoneyText3;
  engine::Ref<engine::Text> totalSpecText1, totalSpecText2, totalSpecText3;
  engine::Ref<engine::Text> heartText, nejiText;
  engine::Ref<engine::Text> tsuuchiText;
  /// The tip on show; 0 until the first refresh.
  int32_t tsuuchiNo = 0;
  /// Seconds the random tip has been on show.
  float tsuuchiTextKeikaTime = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence, tsuuchiTextSequence, penguinIconSequence;

  /// Shows the bar at once and refreshes it.
  void init();
  /// init, then a fade in over 0.5 s.
  void open();
  /// A fade out over 0.5 s, then hidden.
  void close();
  /// The four figures, then the tip.
  void headerUpdate();
  /// Chooses the tip; a new one slides in and the icon wobbles.
  void tsuuchiTextUpdate();
  void buttonSetMouseEnable(bool enable) { buttonEnable = enable; }
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  int32_t tsuuchiChoose();
};
