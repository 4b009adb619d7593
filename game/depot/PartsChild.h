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

class SyaryoukichiScene;

/// One row of the parts list: the part's number, name, its pictures A, B, C and a variant button
/// under each. A tap on a button (the row press rule; drags pass on to the list) sets bit 1. Only
/// the button of the next variant of a maintained part is ever live: at level 0 the row shows its
/// not-maintained panel and every button is dead.
class PartsChild : public engine::Component {
  ENGINE_COMPONENT(PartsChild)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::GameObject> kaihou, mikaihou;
  engine::Ref<engine::Text> partsNoText, nameText;
  std::vector<engine::Ref<engine::Image>> partsImages, kyoukaButtons;
  std::vector<engine::Ref<engine::Text>> kyoukaPriceTexts;
  int32_t index = 0;
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  int32_t kyoukaButtonDownFlg = 0;
  int64_t downTime = 0, downKeizokuTime = 0;
  int32_t downKeizokuFlg = 0;
  glm::vec2 downXY{0};

  /// Fills the row for part indexTemp.
  void partsChildInit(int32_t indexTemp);
  /// The three buttons from the level and the wallet.
  void buttonUpdate();
  void buttonSetMouseEnable(bool enable);
  int32_t getIndex() const { return index; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
