#include <filesystem>

#include <gtest/gtest.h>

#include "app/MyUtil.h"
#include "data/StatusManager.h"
#include "engine/render/Bitmap.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

namespace {

using SM = StatusManager;

}  // namespace

// From a save with part levels 0-3 and the tutorials done: the customise button opens the
// showroom, variants are fitted and one taken off again, a level-0 part takes none, the return
// brings the board back, and the choices are in the save.
TEST(TrainCustomE2E, FitAndRemoveVariantsInTheShowroomAndFindThemInTheSave) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  const auto run = [&](const std::string& script) { return e2e::runScript(dir, script); };
  ASSERT_TRUE(run(std::string(e2e::kIntoTheBoard) + "quit\n"));
  {
    e2e::SaveFile save(data);
    ASSERT_NE(save.store, nullptr);
    auto items = save.list("items");
    ASSERT_GT(items.size(), 370u);
    for (int n = 1; n <= 20; ++n)
      items[static_cast<std::size_t>(SM::TRAIN_PARTS_ITEM_INDEX_ADD + n)] = n % 4;
    save.store->data.insert_or_assign("items", MyUtil::ListToString(items));
    save.store->data.insert_or_assign("tutorialFlg", int32_t{SM::TUTORIAL_END_ALL});
    ASSERT_TRUE(save.store->flush().ok());
  }
  // Rows 1-4 show parts 1-4 (levels 1, 2, 3, 0).
  ASSERT_TRUE(run(std::string(e2e::kIntoTheBoard) +
                  "tap okButton\nwait 1\ntap customButton\nwait 2\n"
                  "tap partsCustomButton1 0\nwait 0.3\n"
                  "tap partsCustomButton2 1\nwait 0.3\n"
                  "tap partsCustomButton3 2\nwait 0.3\ntap partsCustomButton3 2\nwait 0.3\n"
                  "tap partsCustomButton2 2\nwait 0.3\n"
                  "tap partsCustomButton1 3\nwait 0.5\n"
                  "screenshot " +
                  dir +
                  "/showroom.png\n"
                  "tap returnButton\nwait 2\nscreenshot " +
                  dir + "/board.png\nquit\n"));
  {
    e2e::SaveFile save(data);
    const auto fitted = save.list("trainPartsCustomNos");
    ASSERT_GT(fitted.size(), 20u);
    EXPECT_EQ(fitted[1], 1);
    EXPECT_EQ(fitted[2], 2);
    EXPECT_EQ(fitted[3], 2) << "variant 3 fitted, taken off, then variant 2";
    EXPECT_EQ(fitted[4], 0) << "a part at level 0 takes no variant";
    for (std::size_t n = 5; n <= 20; ++n)
      EXPECT_EQ(fitted[n], 0) << n;
  }
  const auto showroom = engine::Bitmap::loadPng(dir + "/showroom.png");
  const auto board = engine::Bitmap::loadPng(dir + "/board.png");
  ASSERT_TRUE(showroom && board);
  // The showroom: its bright sky above the train; the list's pale frame below.
  const engine::Color sky = e2e::meanAt(*showroom, 40, 60, 4);
  EXPECT_GT(sky.b, 0.8f);
  EXPECT_GT(sky.g, 0.6f);
  const engine::Color frame = e2e::meanAt(*showroom, 60, 1085, 3);
  EXPECT_GT(frame.r, 0.85f);
  // Back on the board: the header's dark bar at the top, the seabed's sea green below it.
  const engine::Color header = e2e::meanAt(*board, 320, 100, 3);
  EXPECT_LT(header.r, 0.3f);
  const engine::Color sea = e2e::meanAt(*board, 100, 500, 4);
  EXPECT_LT(sea.b, 0.8f);
  std::filesystem::remove_all(dir);
}
