#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "data/MySQL.h"
#include "data/MySQLUtility.h"
#include "data/StatusManager.h"
#include "data/StatusSaveKeys.h"
#include "engine/core/Log.h"
#include "engine/db/Database.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"
#include "support/TempDir.h"

namespace {

using SM = StatusManager;
using Values = std::map<std::string, SaveValue>;

/// A save with progress: money, play time, station 2 bought, the opening over.
void writeProgress(const std::string& dir) {
  StateHarness run(dir);
  SM& s = run.boot();
  s.money = 123456789.25;
  s.playTime = 5000;
  s.stationLevels[2] = 3;
  s.stationRanks[2] = 1;
  s.items[101] = 7;
  s.kayaku = 9;
  s.tutorialFlg = SM::TUTORIAL_OPENING_END;
  s.logSkips = {1};
  s.logEventNames = {"スキップ"};
  s.logEventLevels = {"1"};
  s.dataSave();
}

/// Every key's value after a start and a save (what a title-only run leaves behind).
Values startAndSave(const std::string& dir) {
  StateHarness run(dir);
  SM& s = run.boot();
  s.dataSave();
  Values out;
  for (const auto& key : StatusSaveKeys::all())
    out[key.name] = StatusSaveKeys::valueOf(s, key);
  return out;
}

void setRow(const std::string& dir, const std::string& key, const char* text) {
  auto db = engine::Database::open(dir + "/game_dorvalin.db", engine::Database::Mode::ReadWriteCreate);
  ASSERT_TRUE(db.ok()) << db.status.message;
  const engine::DbValue value = text ? engine::DbValue(std::string(text)) : engine::DbValue(nullptr);
  ASSERT_TRUE(db.value->execute("UPDATE etc_data_game_dorvalin SET value = ? WHERE key = ?",
                                {value, engine::DbValue(key)})
                  .ok());
}

bool logged(const std::string& text) {
  for (const std::string& line : engine::Log::captured())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

/// Keys that the loaded state derives from another key when that one is reset.
const std::map<std::string, std::set<std::string>> kDerived = {
    {"stationLevels", {"stationRanks"}},
};
/// Keys whose reset value the loaded state derives from other keys: a bought station's rank, and
/// the play log's three lists, which are kept aligned.
const std::set<std::string> kMendedFromOthers = {"stationRanks", "logSkips", "logEventNames",
                                                 "logEventLevels"};

void copyFiles(const std::string& from, const std::string& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from))
    std::filesystem::copy(entry.path(), std::filesystem::path(to) / entry.path().filename());
}

}  // namespace

// One row at a time that does not decode ("zz" in a number row, NULL in a text row): that key
// alone takes its new-game value, every other key keeps what the save held, and the log names it.
TEST(UnreadableRow, OnlyTheUnreadableKeyIsLost) {
  testing_support::TempDir base;
  writeProgress(base.path());
  testing_support::TempDir probe;
  copyFiles(base.path(), probe.path());
  const Values saved = startAndSave(probe.path());
  testing_support::TempDir fresh;
  const Values newGame = startAndSave(fresh.path());
  ASSERT_EQ(std::get<double>(saved.at("money")), 123456789.25);

  for (const auto& key : StatusSaveKeys::all()) {
    SCOPED_TRACE(key.name);
    testing_support::TempDir dir;
    copyFiles(base.path(), dir.path());
    const std::string tag = saveRows(dir.path()).at(key.name).second;
    const bool text = tag == "PS" || tag == "VS";
    setRow(dir.path(), key.name, text ? nullptr : "zz");
    engine::Log::setCapture(true);
    const Values loaded = startAndSave(dir.path());
    EXPECT_TRUE(logged(std::string("セーブデータの ") + key.name + " を読み飛ばします"));
    EXPECT_EQ(logged("新しいゲームを始めます"), false);
    engine::Log::setCapture(false);
    for (const auto& [name, value] : loaded) {
      if (name == key.name || (kDerived.count(key.name) && kDerived.at(key.name).count(name))) continue;
      EXPECT_TRUE(MySQLUtility::ValueEquals(value, saved.at(name))) << name << " survives";
    }
    if (std::string_view(key.name) == "tutorialFlg") {
      EXPECT_EQ(std::get<int32_t>(loaded.at(key.name)) & SM::TUTORIAL_OPENING_END, SM::TUTORIAL_OPENING_END);
    } else if (std::string_view(key.name) == "loadOK") {
      EXPECT_TRUE(std::get<bool>(loaded.at(key.name)));
    } else if (!kMendedFromOthers.count(key.name)) {
      EXPECT_TRUE(MySQLUtility::ValueEquals(loaded.at(key.name), newGame.at(key.name))) << "new-game value";
    }
  }
}

TEST(UnreadableRow, TheRowStaysUntilTheKeyIsWritten) {
  testing_support::TempDir dir;
  writeProgress(dir.path());
  setRow(dir.path(), "money", "1e400");
  {
    StateHarness run(dir.path());
    MySQL& store = run.store();
    EXPECT_EQ(store.unreadableKeys(), std::set<std::string>{"money"});
    EXPECT_EQ(store.data.count("money"), 0u);
    store.data.insert_or_assign("kayaku", int32_t{3});
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(saveRows(dir.path()).at("money").first, "1e400") << "a flush without the key keeps its row";
    store.data.insert_or_assign("money", 5.0);
    ASSERT_TRUE(store.flush().ok());
    EXPECT_EQ(saveRows(dir.path()).at("money"), (std::pair<std::string, std::string>("5", "PD")));
  }
}

// The three kinds of damage the reported wipe came from: the opening's bits unreadable over a save
// with progress keep the save; without progress a new game starts.
TEST(UnreadableRow, AnUnreadableOpeningNeverStartsANewGameOverProgress) {
  const char* texts[] = {"zz", "1.5", "1e3", "", nullptr};
  for (const char* text : texts) {
    SCOPED_TRACE(text ? text : "<NULL>");
    testing_support::TempDir dir;
    writeProgress(dir.path());
    setRow(dir.path(), "tutorialFlg", text);
    const Values loaded = startAndSave(dir.path());
    EXPECT_EQ(std::get<double>(loaded.at("money")), 123456789.25);
    EXPECT_EQ(std::get<int32_t>(loaded.at("playTime")), 5000);
  }
  testing_support::TempDir empty;
  {
    StateHarness run(empty.path());
    run.boot().dataSave();
  }
  setRow(empty.path(), "tutorialFlg", "zz");
  engine::Log::setCapture(true);
  startAndSave(empty.path());
  EXPECT_TRUE(logged("新しいゲームを始めます")) << "a save without progress has nothing to lose";
  engine::Log::setCapture(false);
}
