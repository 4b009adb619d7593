#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class GameScene;
class MasCoin;
class Penguin;

/// The thanksgiving stage: penguin 0 presents a certificate of thanks to the fourteen of the
/// audience (1 to 14), who come round group by group and applaud; two camera flashes go off in
/// turn, and two spinning models of the prize stand beside the podium.
class KansyasaiMasEventObject : public engine::Component {
  ENGINE_COMPONENT(KansyasaiMasEventObject)

 public:
  /// The last ceremony state.
  static constexpr int32_t KANSYASAI_EVENT_END = 19;

  /// The board, whose coin, heart and screw markers the prize models are copied from.
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<engine::GameObject> itemL, itemR;
  /// At least 15.
  std::vector<engine::Ref<Penguin>> penguins;
  /// At least 2.
  std::vector<engine::Ref<engine::ParticleSystem>> cameraParticles;
  /// The certificate, with its bool "syoujou".
  engine::Ref<engine::Animator> syoujou;
  engine::Ref<MasCoin> itemLChild, itemRChild;
  int32_t kansyasaiEvent = 0;
  float kansyasaiEventKeikaTime = 0;

  /// Shows the stage with two models of item 51, 52 or 53 (replacing an earlier pair) and starts
  /// the ceremony.
  void kansyasaiMasEventStart(int32_t itemNo);
  /// Sounds for animation events.
  void penguinHakusyu();
  void cameraSound();

 protected:
  void onUpdate() override;

 private:
  void prizeModels(int32_t itemNo);
  void flash(std::size_t n);
};

/// Builds the hidden stage under `parent`.
KansyasaiMasEventObject* buildKansyasaiMasEventObject(GameScene& scene, engine::GameObject* parent);
