#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

class UniWebAd;

/// Base of the web interstitial panel: a board with the interstitial slot framed onto its
/// placeholder `AdDummy` and a close button, which dispatches "closeiAdMC".
class BaseInterAdMC : public engine::Component {
 public:
  engine::Ref<engine::GameObject> AdDummy;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<UniWebAd> ad;
  bool _inInterAdScene = false;
  bool _isStart = false;
  bool destroyed = false;

  bool isStart() const { return _isStart; }
  virtual void _start();
  virtual void _stop();
  void _reload();
  void onCloseButton();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override;
};

/// The take-a-break panel: a signboard that blinks between its two pictures every second and a
/// train that breathes between full and half opacity.
class InterAdMC : public BaseInterAdMC {
  ENGINE_COMPONENT(InterAdMC)

 public:
  engine::Ref<engine::GameObject> titleImage;
  engine::Ref<engine::GameObject> trainImage;
  engine::SequenceHandle titleImageSequence;
  engine::SequenceHandle trainImageSequence;

  void _start() override;
  void _stop() override;
  void remapRefs(const engine::CloneMap& map) override;
};

/// Builds the panel's tree (hidden) filling a parent (or as a root stretched over its parent-to-be):
/// backdrop, board, signboard, train, the 600 x 500 placeholder and the close button.
InterAdMC* buildInterAdMC(engine::World& world, engine::GameObject* parent, const std::string& name);
/// Registers the "InterAdMC" template of the main bundle.
void registerInterAdMCTemplate();
