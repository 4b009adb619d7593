#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameScene;
class Penguin;

/// The bank's stage beside the board: a counter with its teller. It only shows itself and makes the
/// teller clap; the board's bank machine does the rest.
class PenguinBankMasEventObject : public engine::Component {
  ENGINE_COMPONENT(PenguinBankMasEventObject)

 public:
  /// What the camera frames during the visit.
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<Penguin> penguin;

  /// Shows the stage.
  void penguinBankMasEventStart();
  /// The teller applauds the deposit.
  void azukeruOK();
};

/// Builds the hidden stage under `parent`.
PenguinBankMasEventObject* buildPenguinBankMasEventObject(engine::GameObject* parent);
