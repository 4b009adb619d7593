/*
 * Builds an old save in AMF3 by hand, runs the real game once beside it, then opens the database
 * the run left behind. One test expects the old values to be carried over; the other gives the
 * game a file it must refuse and expects a fresh game, with the old file untouched. The old folder
 * has to be written before play(), because the import is part of that one run.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "data/SaveValueReader.h"
#include "data/StatusManager.h"
#include "support/Amf3Writer.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using testing_support::Amf3Writer;

/// Runs the game headless on a data directory with the legacy folder beside it.
int play(const std::string& dir, std::string* out) {
  writeFile(dir + "/script.txt", std::string(e2e::kIntoTheBoard) + "quit\n");
  return runGame({"--headless", "--screen", "180x315", "--data-dir", dir + "/data", "--log", dir + "/log.txt",
                  "--script", dir + "/script.txt"},
                 out);
}

/// A value of the saved game read in a world of its own.
struct Saved : e2e::SaveFile {
  using SaveFile::SaveFile;
  double number(const char* key) const {
    std::string reason;
    // A value that is there but can't be read gives -1, while a key absent from the save makes
    // at() throw.
    return SaveValueReader::number(store->data.at(key), reason).value_or(-1);
  }
};

}  // namespace

TEST(LegacySaveE2E, AnUpdatedPlayerStartsOnTheImportedGame) {
  const std::string dir = makeTempDir();
  const std::string legacy = dir + "/jp.quillmont.dorvalin/Local Store/";
  std::filesystem::create_directories(legacy);
  // 0x0FFFFFFF is the largest positive integer AMF3's 29 bits can hold. In an AMF3 array the named
  // members come before the counted ones, so endMembers() closes an empty named part and -1, 7, 3
  // follow as indexes 0, 1 and 2.
  writeFile(legacy + "game_dorvalin_prim",
            Amf3Writer()
                .dynamicObject()
                .name("loadOK").boolean(true)
                .name("tutorialFlg").integer(0x0FFFFFFF)
                .name("money").number(5e6)
                .name("stationLevels").arrayHead(3).endMembers().integer(-1).integer(7).integer(3)
                .endMembers()
                .bytes());
  std::string out;
  ASSERT_EQ(play(dir, &out), 0) << out;
  {
    Saved saved(dir + "/data");
    ASSERT_NE(saved.store, nullptr);
    // At least, not equal: play on the board can add to the imported 5,000,000.
    EXPECT_GE(saved.number("money"), 5e6);
    std::string reason;
    int unreadable = 0;
    const auto levels = SaveValueReader::integerList(saved.store->data.at("stationLevels"), reason, unreadable);
    ASSERT_TRUE(levels && levels->size() > 2) << reason;
    EXPECT_EQ((*levels)[1], 7);
    EXPECT_EQ((*levels)[2], 3);
  }
  std::filesystem::remove_all(dir);
}

TEST(LegacySaveE2E, ACorruptOldSaveStartsANewGameAndStaysAsItWas) {
  const std::string dir = makeTempDir();
  const std::string legacy = dir + "/jp.quillmont.dorvalin/Local Store/";
  std::filesystem::create_directories(legacy);
  // The member "me" refers to object 0, the root that is still being written, so the object
  // contains itself. The money ahead of it is well formed, which lets the check below 1e6 show
  // that no half of a bad file is taken over.
  const std::string corrupt =
      Amf3Writer().dynamicObject().name("money").number(5e6).name("me").objectRef(0x0A, 0).bytes();
  writeFile(legacy + "game_dorvalin_prim", corrupt);
  std::string out;
  ASSERT_EQ(play(dir, &out), 0) << out;
  EXPECT_EQ(testing_support::readBytes(legacy + "game_dorvalin_prim"), corrupt);
  {
    // The inner scope closes the save before its folder is removed.
    Saved saved(dir + "/data");
    ASSERT_NE(saved.store, nullptr);
    // A new game was started and saved.
    EXPECT_LT(saved.number("money"), 1e6);
    EXPECT_EQ(saved.store->data.count("stationLevels"), 1u);
  }
  std::filesystem::remove_all(dir);
}
