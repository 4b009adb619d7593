#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/events/PrizeSpotlightPop.h"

namespace engine {
class Image;
}

/// The slot's full-screen game: two reels of the six dice tickets, each stopped by its own button
/// (bits 1 and 2). A stopped reel runs on to the next of six stop positions below where it was
/// stopped and wins the ticket there; once both rest, a spotlight scene shows the two tickets and
/// 3 s later the board is told (`GameScene::slotEnd`). It grants nothing itself.
class SlotEnsyutsu : public PrizeSpotlightPop {
  ENGINE_COMPONENT(SlotEnsyutsu)

 public:
  /// The stop positions of a reel (its local y), top to bottom, 161 apart on a 966-long strip.
  static constexpr std::array<float, 6> STOP_POSITIONS{320, 159, -2, -163, -324, -485};
  static constexpr float STRIP_LENGTH = 966;
  /// Per stop position, the entry of `slotItemNos` each reel shows there.
  static constexpr std::array<int32_t, 6> STOP_ITEMS_L{1, 2, 5, 3, 0, 4};
  static constexpr std::array<int32_t, 6> STOP_ITEMS_R{5, 4, 3, 2, 1, 0};

  engine::Ref<engine::Image> stopButtonL, stopButtonR;
  /// The reel strips; their local y is the reel position.
  engine::Ref<engine::GameObject> mawaruL, mawaruR;
  engine::Ref<engine::Image> penguinL, penguinR;
  std::vector<engine::Ref<engine::Image>> slotItemImages;

  /// 0 idle, 1 reels running, 2 both stopped (1 s), 3 result scene (3 s).
  int32_t slotFlg = 0;
  /// Per reel: 0 idle, 1 running, 2 stop pressed (running on to its target), 3 stopped.
  int32_t slotFlgL = 0, slotFlgR = 0;
  /// Reel step per frame, stage units (downward).
  float slotPlus = -50;
  float slotKeikaTime = 0;
  float slotStopPositionYL = 0, slotStopPositionYR = 0;
  bool penguinPlusFlg = false;
  /// The six reel symbols: tickets 1 to 6.
  std::vector<int32_t> slotItemNos;
  /// The two tickets won, left and right.
  std::vector<int32_t> getItemNos{0, 0};
  engine::SequenceHandle mawaruLSequence, mawaruRSequence, slotItemImageSequence;

  /// Shows the game with both stop buttons off; the reels stay where they last stopped.
  void init() override;
  /// Both reels spin; the stop buttons come on.
  void slotStart();
  /// A reel's stop button: it records where the reel stands and runs on to its target.
  void slotStopL();
  void slotStopR();
  void _remove();

  /// The target of a reel stopped at `s`: the first stop position strictly below it. A reel
  /// stopped at or below the lowest one counts it as passed: its target is the top one, reached
  /// after the strip wraps (index 0).
  static int32_t stopIndexOf(float s);

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  void penguinUpdate();
  /// One frame of the left (0) or right (1) reel.
  void reelUpdate(std::size_t side);
  void resultScene();
  void stopButton(engine::Ref<engine::Image>& button, bool on);
  /// Per reel: the strip has wrapped since its stop was pressed.
  std::array<bool, 2> wrapped_{false, false};
};

/// Builds the hidden slot screen under `layer` (each sprite from its SVG source).
SlotEnsyutsu* buildSlotEnsyutsu(GameScene& scene, engine::GameObject* layer);
