#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "data/StatusManager.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/ads/Analytics.h"
#include "engine/input/Input.h"
#include "game/board/BoardFixture.h"
#include "support/GameHarness.h"

/// A booted game that has entered the depot from the board (through the scene change) and run the
/// depot's first frame. `beforeDepot` runs on the board, with the player state loaded.
class DepotFixture {
 public:
  BoardFixture board;
  SyaryoukichiScene* scene = nullptr;

  explicit DepotFixture(const std::function<void(StatusManager&)>& beforeDepot = {}, int screenWidth = 640,
                        int screenHeight = 1120)
      : board({}, screenWidth, screenHeight) {
    if (beforeDepot) beforeDepot(*StatusManager::Instance());
    SceneController::Instance()->toScene("SyaryoukichiScene");
    board.h.until([] { return BoardFixture::settledOn("SyaryoukichiScene") && depot() && depot()->firstUpdateCompleteFlg; });
    scene = depot();
  }

  static SyaryoukichiScene* depot() {
    return dynamic_cast<SyaryoukichiScene*>(SceneController::Instance()->currentScene());
  }
  static StatusManager& st() { return *StatusManager::Instance(); }
  static int32_t& level(int32_t n) { return st().items[static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + n)]; }
  /// Every part at this level.
  static void allLevels(int32_t value) {
    for (int32_t n = 1; n <= StatusManager::TRAIN_PARTS_NUM; ++n)
      level(n) = value;
  }
  GameHarness& h() { return board.h; }
  void frame(int n = 1) { board.h.frames(n); }
  void seconds(double s) { board.h.seconds(s); }
  const std::vector<std::string>& analytics() { return board.h.world().module<engine::Analytics>().sentEvents(); }
  /// The log holds `text` after entry `from`.
  static bool logged(const std::string& text, int from = 0) { return GameHarness::logIndex(text, from) >= 0; }
  static int logMark() { return GameHarness::logCount(""); }
};
