#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MySqlLiteManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

/// A world whose data directory is a fresh temporary folder; restart() drops the world and makes
/// a new one on the same folder, as a new run of the game would.
class SaveStoreFixture : public ::testing::Test {
 public:
  void restart() {
    world.reset();
    world = std::make_unique<engine::World>();
    world->module<engine::Platform>().setDataDir(dir.path());
  }
  MySQL* open() { return MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false); }
  std::string file() const { return dir.file("game_dorvalin.db"); }

  void SetUp() override { restart(); }
  void TearDown() override { world.reset(); }

  /// Records the SQL of every statement the store runs from now on.
  void listen(MySQL& store) {
    statements.clear();
    store.manager->database()->setStatementListener(
        [this](std::string_view sql) { statements.emplace_back(sql); });
  }
  /// The rows of the table as another connection sees them: key -> {value or "<NULL>", type}.
  std::map<std::string, std::pair<std::string, std::string>> rows() const {
    auto db = engine::Database::open(file(), engine::Database::Mode::ReadOnly);
    std::map<std::string, std::pair<std::string, std::string>> out;
    if (!db.ok()) return out;
    auto result = db.value->query("SELECT key, value, type FROM etc_data_game_dorvalin");
    for (const engine::DbRow& row : result.value)
      out[row[0].value_or("")] = {row[1].value_or("<NULL>"), row[2].value_or("<NULL>")};
    return out;
  }
  /// Runs statements on the file through a connection of its own.
  void executeOnFile(const std::vector<std::string>& sql) const {
    auto db = engine::Database::open(file(), engine::Database::Mode::ReadWriteCreate);
    ASSERT_TRUE(db.ok()) << db.status.message;
    db.value->setBusyTimeout(1000);
    for (const std::string& statement : sql) {
      const engine::DbStatus status = db.value->execute(statement);
      ASSERT_TRUE(status.ok()) << statement << ": " << status.message;
    }
  }

  /// Makes the file refuse (through a trigger) every insert of a row with this key.
  void refuseInserts(const std::string& key) const {
    executeOnFile({"CREATE TRIGGER refuse BEFORE INSERT ON etc_data_game_dorvalin WHEN NEW.key = '" + key +
                   "' BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  }
  /// The store with a = 1 on file and a change its next flush cannot commit: a = 2 and a row
  /// "boom" = 3 that the file refuses (until the trigger "refuse" is dropped).
  MySQL* openWithARefusedChange() {
    MySQL* store = open();
    store->data["a"] = std::int32_t{1};
    EXPECT_TRUE(store->flush().ok());
    refuseInserts("boom");
    store->data["a"] = std::int32_t{2};
    store->data["boom"] = std::int32_t{3};
    return store;
  }

  testing_support::TempDir dir;
  std::unique_ptr<engine::World> world;
  std::vector<std::string> statements;
};
