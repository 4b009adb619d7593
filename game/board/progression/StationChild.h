#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameScene;

/// One row of the station list: a locked, a condition-met or a built face for station `index`,
/// with four buttons (bits 1 thumbnail, 2 level-up, 4 warp, 8 build) under the row press rule and a
/// level-up button that repeats while held. The board reads and clears `onButtonFlg`.
class StationChild : public engine::Component {
  ENGINE_COMPONENT(StationChild)

 public:
  using Img = engine::Ref<engine::Image>;
  using Txt = engine::Ref<engine::Text>;

  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> kaihou;
  engine::Ref<engine::GameObject> kaihouJoukenTassei;
  engine::Ref<engine::GameObject> mikaihou;
  Img thumbnailButton;
  Img stationImage;
  Txt nameText;
  Img expBar;
  Img kaihouPenguinImage;
  Img zouchikuButton;
  Img warpButton;
  Img stationLvupx10SelectImage;
  std::vector<Img> stars;
  std::vector<Img> lvupAnimationImages;
  Txt kaihouPenguinNameText;
  Txt zouchikuPriceText1, zouchikuPriceText2, zouchikuPriceText3;
  Txt kaihouSpecText1, kaihouSpecText2, kaihouSpecText3;
  Txt lvText;
  Txt nextRankLevelText2;
  Txt nextRankLevelText3;
  Img kaihouButton;
  Img penguinImage;
  Txt penguinNameText;
  Txt kaihouPriceText1, kaihouPriceText2, kaihouPriceText3;
  Txt specText1, specText2, specText3;

  int32_t index = 0;
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  int32_t thumbnailButtonDownFlg = 0;
  int32_t zouchikuButtonDownFlg = 0;
  int32_t warpButtonDownFlg = 0;
  int32_t kaihouButtonDownFlg = 0;
  int64_t downTime = 0;
  int64_t downKeizokuTime = 0;
  int32_t downKeizokuFlg = 0;
  glm::vec2 downXY{0, 0};
  int32_t lvupAnimationFrame = 0;
  bool lvupAnimationRoutineRunning = false;
  engine::SequenceHandle zouchikuButtonSequence;

  /// Binds the row to a station and fills it.
  void stationChildInit(int32_t indexTemp);
  /// Fills the row for station `index`.
  void stationChildInit();
  /// The level-up and build buttons' pictures and enabled state by price and money.
  void buttonUpdate();
  void buttonSetMouseEnable(bool enable);
  /// The level-up flash (one picture a frame) and the button's bounce.
  void lvupAnimationStart();
  int32_t getIndex() const { return index; }
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  /// A hidden row drops its presses: a hold never resumes when the list opens again.
  void onDisable() override;
  void onDestroy() override { _remove(); }
};
