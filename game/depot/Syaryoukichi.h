#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BinNeji;
class PartsKyoukaEventObject;
class Penguin;
class SyaryoukichiScene;
class TrainParts;

/// The depot's 3-D world: the twenty parts, each as a list of looks by level (0 unmaintained, 1
/// maintained, 2 and 3 the colour variants), the bottle with one screw model per 50 screws and its
/// tap, the cart on its loop, the patrolling residents and the maintenance staging (washer, the
/// switch-pushing, worker and clapping penguins, and a copy of the part in the parts yard). It holds
/// no game state: it reads the levels, the wallet and the bottle from StatusManager.
class Syaryoukichi : public engine::Component {
  ENGINE_COMPONENT(Syaryoukichi)

 public:
  using Points = std::vector<engine::Ref<engine::GameObject>>;
  using Looks = std::vector<engine::Ref<TrainParts>>;

  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::GameObject> partsOkiba;
  engine::Ref<TrainParts> makingTrainParts;
  engine::Ref<PartsKyoukaEventObject> partsKyoukaEventObject;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<engine::GameObject> senjouki;
  engine::Ref<engine::GameObject> daisya;
  engine::Ref<engine::GameObject> nejiBin;
  engine::Ref<engine::GameObject> nejiBinCameraPoint;
  Points daisyaPoints;
  Points nejiBinNejis;
  std::vector<engine::Ref<Penguin>> syaryoukichiPenguins;
  std::vector<Points> syaryoukichiPenguinPoints;
  /// Patrol points of resident penguins 1 to 5.
  std::array<Points, 5> syaryoukichiPenguinPointLists;
  /// Entry 0 empty, entry n the looks of part n.
  std::vector<Looks> trainParts;
  /// The looks of parts 1 to 20, in part order (set in the layout).
  std::array<Looks, 20> partsLooks;
  engine::Ref<engine::GameObject> pushPenguinStartPoint, pushPenguinEndPoint;
  Points partsKanseiPenguinStartPoints, partsKanseiPenguinEndPoints;
  engine::Ref<Penguin> pushPenguin;
  std::vector<engine::Ref<Penguin>> partsKanseiPenguins;
  Points partsKanseiKanryouPenguinPoints;
  std::vector<engine::Ref<Penguin>> partsKanseiKanryouPenguins;
  engine::Ref<BinNeji> binNejiTemplate;
  engine::Ref<engine::GameObject> binNejiStartPoint, binNejiEndPoint, binNejiChukanPoint;
  /// Bit 1: the bottle was tapped.
  int32_t onButtonFlg = 0;
  int32_t nejiBinButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  int32_t daisyaPointNo = 0;
  bool daisyaMoveFlg = false;
  glm::vec3 daisyaStartPosition{0}, daisyaEndPosition{0}, daisyaChukanPosition{0};
  float daisyaDis = 0, daisyaDisMax = 0;

  /// World creation, once the layout has filled the fields: the patrol lists handed to the
  /// residents, the part lists, the cart's first leg.
  void worldCreate();
  /// Everything shown as the game state says: looks by level, marks and their material, the
  /// bottle and its screws, the residents; the washer hidden.
  void syaryoukichiUpdate();
  /// Shows or hides the mark of every part's maintained look.
  void trainPartsMarksEnable(bool enable);
  /// One screw flies into the bottle.
  void binNejiStart();
  /// The start of a maintenance: residents and bottle away, washer on, the staged penguins, the
  /// unmaintained copy in the parts yard, marks off.
  void setPartsKansei();
  /// The end of a maintenance: clapping penguins and the maintained copy.
  void partsKanseiKanryou();
  /// The variant staging on its event object; bottle and marks away.
  void setPartsKyouka();
  void removePartsKansei();
  void removeMakingTrainParts();
  void removePartsKyouka();
  /// Every staging object away.
  void _remove();
  /// The placement of a copy of look k of part n in the parts yard.
  glm::vec3 getMakingTrainPartsLocalPosition(int32_t n, int32_t k) const;
  glm::vec3 getMakingTrainPartsLocalScale(int32_t n, int32_t k) const;
  glm::vec3 getMakingTrainPartsLocalEulerAngles(int32_t n, int32_t k) const;
  /// Look k of part n, or nullptr.
  TrainParts* look(int32_t n, int32_t k) const;
  /// A copy of look k of part n under parent, with its mark hidden; nullptr when there is none.
  TrainParts* copyLook(int32_t n, int32_t k, engine::GameObject* parent) const;
  /// The angles about x and y of look k of part n with the copies' corrections (part 8: y - 45,
  /// parts 14 and 18: x - 90, part 19: y - 180).
  glm::vec2 copyAngles(int32_t n, int32_t k) const;
  void setPositionDaisya(glm::vec3 end);
  void gotoTargetPositionDaisya();
  void timeUpdate() {}

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  Penguin* newPenguin(engine::GameObject* point);
  bool eventRunning() const;
};
