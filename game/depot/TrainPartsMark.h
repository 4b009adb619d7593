#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

/// The mark over a maintained part: it spins 4 degrees a frame about its own y axis and bobs 0.2
/// down and back (1 s each way) whenever shown; its material tells whether the wallet pays a variant.
class TrainPartsMark : public engine::Component {
  ENGINE_COMPONENT(TrainPartsMark)

 public:
  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// The look while the wallet can pay a variant, and otherwise.
  std::shared_ptr<engine::Material> trainPartsMarkMaterial1, trainPartsMarkMaterial2;
  float initY = 0;
  engine::SequenceHandle upDownSequence;

  /// Material 1 when noticeFlg, else material 2.
  void setMaterial(bool noticeFlg);
  /// Kills the bob.
  void _remove();
  /// The material now drawn is material 1.
  bool noticeLook() const;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override { _remove(); }
  void onUpdate() override;
};
