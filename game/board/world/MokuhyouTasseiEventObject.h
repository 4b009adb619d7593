#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameScene;
class MokuhyouBox;
class Penguin;

/// The goal reward stage: a penguin before three present boxes. The board shows it at the event's
/// start, sends the penguin to the chosen box (it reports its arrival to the board), opens that
/// box, and hides the stage at the end.
class MokuhyouTasseiEventObject : public engine::Component {
  ENGINE_COMPONENT(MokuhyouTasseiEventObject)

 public:
  /// Boxes and their points, left, centre, right.
  enum Box { Left = 0, Center = 1, Right = 2 };
  /// The navigation surface of the stage's ground, baked when the stage is first shown.
  static constexpr int NAV_SURFACE = 7;

  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<engine::GameObject> mokuhyouBoxPointLeft, mokuhyouBoxPointCenter, mokuhyouBoxPointRight;
  engine::Ref<engine::GameObject> penguinInitPoint;
  /// The walkable ground the penguin's walk is baked from (kept shown beside the stage).
  engine::Ref<engine::GameObject> ground;
  engine::Ref<Penguin> penguin;
  engine::Ref<MokuhyouBox> mokuhyouBoxLeft, mokuhyouBoxCenter, mokuhyouBoxRight;

  /// Shows the stage, the penguin idle at its start point turned 25 degrees.
  void mokuhyouTasseiEventStart();
  /// The penguin runs to a box's point.
  void mokuhyouBoxSelectLeft() { mokuhyouBoxSelect(Left); }
  void mokuhyouBoxSelectCenter() { mokuhyouBoxSelect(Center); }
  void mokuhyouBoxSelectRight() { mokuhyouBoxSelect(Right); }
  void mokuhyouBoxSelect(Box box);
  /// A box's present opens.
  void mokuhyouBoxOpenLeft() { mokuhyouBoxOpen(Left); }
  void mokuhyouBoxOpenCenter() { mokuhyouBoxOpen(Center); }
  void mokuhyouBoxOpenRight() { mokuhyouBoxOpen(Right); }
  void mokuhyouBoxOpen(Box box);
  /// The point of a box (nullptr when missing).
  engine::GameObject* boxPoint(Box box) const;
  MokuhyouBox* box(Box box) const;
  void _remove() {}
  bool groundBaked() const { return groundBaked_; }

  void remapRefs(const engine::CloneMap& map) override;

 private:
  bool groundBaked_ = false;
};
