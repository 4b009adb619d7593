#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameScene;
class Penguin;

/// The merchant penguin's stage: the merchant, the point he stands at and comes back to, the
/// point he runs off to and the point he reappears at after a failed business. Each step only
/// starts the merchant's walk or action; the board's machine paces them and hears of his arrivals
/// through GameScene::eventPenguinMoveEnd. The banknote bundle he carries is his until it is
/// destroyed.
class PenguinMoneyEventObject : public engine::Component {
  ENGINE_COMPONENT(PenguinMoneyEventObject)

 public:
  /// The navigation surface of the stage's ground, baked when the stage is shown.
  static constexpr int NAV_SURFACE = 2;

  /// Its `satsutabaPrefab` is the banknote bundle.
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<engine::GameObject> penguinStartPoint;
  engine::Ref<engine::GameObject> penguinEndPoint1;
  engine::Ref<engine::GameObject> penguinEndPoint2;
  engine::Ref<Penguin> penguin;
  /// The business succeeded.
  bool okFlg = false;
  /// The banknote bundle in the merchant's flipper, from `moneyOK` until he comes back.
  engine::Ref<engine::GameObject> satsutaba;

  /// Shows the stage and the merchant at the start point.
  void penguinMoneyEventStart();
  /// The merchant takes a banknote bundle in his flipper.
  void moneyOK();
  /// He dashes off with it to end point 1.
  void penguinDash();
  /// He runs back to the start point, happy, or walks back downcast from end point 2.
  void penguinReturnDash(bool okFlgTemp);
  /// Applause, or a consoling drink.
  void result();
  /// Refused, he walks off downcast to end point 1.
  void moneyNG();
  void penguinKorobu();
  void penguinSyobon();

  void remapRefs(const engine::CloneMap& map) override;

 private:
  static glm::vec3 worldPosition(const engine::Ref<engine::GameObject>& point);
  void destroyBundle();
};
