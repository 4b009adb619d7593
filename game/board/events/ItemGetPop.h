#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The popup of the currency pickups of a move (coins, hearts, screws, gunpowder). Opening it merges
/// the board's pickup lists by item number, lays out one to four prize slots and credits every
/// prize at once; closing only hides it. Bit 1: close.
class ItemGetPop : public BoardPop {
  ENGINE_COMPONENT(ItemGetPop)

 public:
  static constexpr int32_t SLOT_NUM = 4;
  using MoneyTexts = std::array<engine::Ref<engine::Text>, 3>;

  engine::Ref<engine::Image> closeButton;
  /// Slot i: its frame, icon and name.
  std::array<engine::Ref<engine::Image>, SLOT_NUM> itemWakus;
  std::array<engine::Ref<engine::Image>, SLOT_NUM> itemImages;
  std::array<engine::Ref<engine::Text>, SLOT_NUM> itemNameTexts;
  /// The amount texts of slots 1 to 4: main number, two-digit hundredths, unit suffix.
  MoneyTexts moneyTexts1, moneyTexts2, moneyTexts3, moneyTexts4;

  /// Merges, lays out and credits the pickups, then opens as a standard popup.
  void open() { BoardPop::open(); }
  /// Shows the popup, merges the board's pickup lists, places the slots and credits the prizes.
  void init() override;

  /// The pickup lists merged by item number in order of first appearance: amounts of the same item
  /// are added. Lists of unequal length are read up to the shorter one.
  static void merge(const std::vector<int32_t>& nos, const std::vector<double>& values,
                    std::vector<int32_t>& outNos, std::vector<double>& outValues);

 private:
  MoneyTexts& moneyTexts(int32_t slot);
  void layoutSlots(int32_t n);
  /// Fills slot i with item k worth v and credits it.
  void grant(int32_t i, int32_t k, double v);
};
