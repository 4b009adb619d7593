#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PenguinGetScene;

/// The minigame's result: hides the field, scores the catch, keeps a new best, reveals the counts,
/// the total, its copies, the money figure and the best one per second, then offers OK (bit 1)
/// and share (bit 2). The money figure is only shown.
class PenguinGetResultEnsyutsu : public engine::Component {
  ENGINE_COMPONENT(PenguinGetResultEnsyutsu)

 public:
  /// What one opening scored.
  struct Result {
    int32_t totalPoint = 0;
    bool isBestScore = false;
  };

  engine::Ref<PenguinGetScene> penguinGetScene;
  engine::Ref<engine::GameObject> rectanDummy;
  engine::Ref<engine::Image> resultWaku;
  engine::Ref<engine::Image> rectanWaku;
  engine::Ref<engine::Image> okButton;
  engine::Ref<engine::Image> shareButton;
  engine::Ref<engine::Image> bestPointImage;
  engine::Ref<engine::Text> normalPenguinCountText;
  engine::Ref<engine::Text> goldPenguinCountText;
  engine::Ref<engine::Text> yokubariPenguinCountText;
  engine::Ref<engine::Text> totalPointText;
  engine::Ref<engine::Text> timePointText1;
  engine::Ref<engine::Text> timePointText2;
  engine::Ref<engine::Text> totalMoneyText1;
  engine::Ref<engine::Text> totalMoneyText2;
  engine::Ref<engine::Text> totalMoneyText3;
  engine::Ref<engine::Text> bestPointText;
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;
  Result result;

  /// normal + 3 × gold − greedy; may be negative.
  static int32_t totalPoint(int32_t normal, int32_t gold, int32_t yokubari);
  /// Scores against a best score, which a strictly greater total replaces.
  static Result score(int32_t normal, int32_t gold, int32_t yokubari, int32_t& bestScore);
  /// The money figure: income per second × 60 × total.
  static double money(double spec, int32_t total) { return spec * 60 * total; }

  /// Fades in over 0.5 s, hides the field at 0.5 s, starts the rectangle slot at 1.5 s; the footer
  /// slot stops.
  void open();
  /// Layout, scoring and the reveals.
  void init();
  /// The OK button only.
  void buttonSetMouseEnable(bool b);
  void close();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  void layout();
  void reveal();
};
