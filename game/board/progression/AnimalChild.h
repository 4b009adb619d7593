#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
}

class GameScene;

/// The four cells of one animal-list row (row r shows animals 4r - 3 to 4r): the animal's picture
/// or a lock, the selected cell's look, the max icon at the top level. A tap on a cell (the board's
/// tap rule, with the row's one press record) sets bit 1 and the cell's key 1 to 4; the cells pass
/// their events on, so a drag that starts on one still scrolls the list.
class AnimalChild : public engine::Component {
  ENGINE_COMPONENT(AnimalChild)

 public:
  using ImageRef = engine::Ref<engine::Image>;

  /// Local y of the max icon: the usual, and on the selected cell.
  static constexpr float MAX_ICON_Y = 40;
  static constexpr float MAX_ICON_SELECTED_Y = 33;

  engine::Ref<GameScene> gameScene;
  std::array<ImageRef, 4> thumbnailButtons;
  std::array<ImageRef, 4> animalImages;
  std::array<ImageRef, 4> maxIcons;
  /// The row, from 1.
  int32_t index = 1;
  /// 1 a cell was tapped; cleared by the board.
  int32_t onButtonFlg = 0;
  /// The tapped cell, 1 to 4 from the left.
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  int32_t thumbnailButtonDownFlg = 0;
  int64_t downTime = 0;
  int64_t downKeizokuTime = 0;
  int32_t downKeizokuFlg = 0;
  glm::vec2 downXY{0};

  /// Refreshes the four cells.
  void animalChildInit();
  void animalChildInit(int32_t indexTemp) {
    index = indexTemp;
    animalChildInit();
  }
  int32_t getIndex() const { return index; }
  /// The clicks of all four cells, whatever their state.
  void buttonSetMouseEnable(bool enable);

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
