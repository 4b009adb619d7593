#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class TimelinePlayer;
}

class SyaryoukichiScene;
class TrainParts;

/// The variant event's stage: the part's old look under partsPoint and its new look under
/// partsKyoukagoPoint, moved by the object's own timeline (descent, landing, a turn).
class PartsKyoukaEventObject : public engine::Component {
  ENGINE_COMPONENT(PartsKyoukaEventObject)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<engine::GameObject> partsPoint;
  engine::Ref<engine::GameObject> partsKyoukagoPoint;
  engine::Ref<TrainParts> currentParts;
  engine::Ref<TrainParts> currentKyoukagoParts;
  engine::Ref<engine::TimelinePlayer> playableDirector;

  /// Shows the event object with copies of look partsLevel - 1 and look partsLevel of part
  /// partsNo, then plays the timeline from its start.
  void partsKyoukaEventStart(int32_t partsNo, int32_t partsLevel);
  glm::vec3 getKyoukaTrainPartsLocalPosition(int32_t n, int32_t k) const;
  glm::vec3 getKyoukaTrainPartsLocalScale(int32_t n, int32_t k) const;
  glm::vec3 getKyoukaTrainPartsLocalEulerAngles(int32_t n, int32_t k) const;
  void _remove() {}

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;

 private:
  TrainParts* copy(int32_t n, int32_t k, engine::GameObject* parent);
};
