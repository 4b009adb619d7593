#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One goal's row: its picture, the title naming the current target, the progress bar with the
/// count and target, ten stars for the targets claimed, and the receive button, which lights once
/// the progress reaches the target. A receive tap (the row press rule: released within 0.15 s,
/// not moved 15 units nor left) sets bit 1; the board reads and clears it.
class MokuhyouChild : public engine::Component {
  ENGINE_COMPONENT(MokuhyouChild)

 public:
  engine::Ref<engine::Image> thumbnailImage;
  /// Filled horizontally by the progress share.
  engine::Ref<engine::Image> mokuhyouTasseiBar;
  engine::Ref<engine::Image> uketoruButton;
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> tasseiText;
  /// "/" between progress and target; the progress alone at ten stars.
  engine::Ref<engine::Text> tasseiSlashText;
  engine::Ref<engine::Text> mokuhyouText;
  /// The goal shown, 1 to 9.
  int32_t index = 0;
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  int32_t uketoruButtonDownFlg = 0;
  int64_t downTime = 0;
  int64_t downKeizokuTime = 0;
  int32_t downKeizokuFlg = 0;
  glm::vec2 downXY{0, 0};

  /// Fills the row for goal `index` from the player state, ending with buttonUpdate.
  void mokuhyouChildInit();
  /// The receive button: hidden at ten stars; else its claimable look and clicks (buttonEnable)
  /// once the progress has reached the target, its other look without clicks before.
  void buttonUpdate();
  void buttonSetMouseEnable(bool enable);
  void stationChildInit(int32_t indexTemp) {
    index = indexTemp;
    mokuhyouChildInit();
  }
  int32_t getIndex() const { return index; }

  /// The goal's stars and progress, 0 when the state holds no such goal.
  static int32_t starNum(int32_t goal);
  static int32_t progress(int32_t goal);
  /// The target of the goal's current star (the tenth at ten stars); 0 for an unknown goal.
  static int32_t target(int32_t goal);

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  /// A hidden row drops its press.
  void onDisable() override { uketoruButtonDownFlg = 0; }
};
