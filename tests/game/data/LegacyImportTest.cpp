/*
 * Imports an old save, either a SQLite database or an AMF3 object file, into the new key-value
 * store and checks what ends up in the store, on disk and in the log. A test writes old files into
 * the legacy folder and then calls open(), during which the import takes place; restart() stands
 * for the next launch over the same directories. A finished import is not repeated, so tests that
 * need another one delete the data directory first. The last two tests kill a child process while
 * it imports, and boot the game's state from an imported save.
 */
#include "data/MySQLLegacyImport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "data/MySQLUtility.h"
#include "data/MySqlLiteManager.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/Amf3Writer.h"
#include "support/StateHarness.h"
#include "support/TempDir.h"

namespace {

using testing_support::Amf3Writer;
using testing_support::readBytes;
using testing_support::writeBytes;

// Shared by both sides: oldDatabase() creates a table of this name in the old file, and
// tableExists() looks for it in the new one.
const char* kTable = "etc_data_game_dorvalin";

/// A data directory with the legacy folder beside it, as an updated phone has them.
class LegacyImport : public ::testing::Test {
 public:
  // Log capture starts before restart(), so nothing logged from the first world on is missed.
  void SetUp() override {
    std::filesystem::create_directories(legacy());
    engine::Log::setCapture(true);
    engine::Log::clearCaptured();
    restart();
  }
  // The world goes first, while its messages are still captured; switching capture off afterwards
  // keeps it from carrying over into other tests.
  void TearDown() override {
    world.reset();
    engine::Log::setCapture(false);
  }
  // The old world is destroyed before the next is built, so two never exist at once. The data
  // directory and the import hook are set before a store is opened, because the first open()
  // already depends on both.
  void restart() {
    world.reset();
    world = std::make_unique<engine::World>();
    world->module<engine::Platform>().setDataDir(dataDir());
    MySqlLiteManager::Instance()->legacyImport = MySQLLegacyImport::hook(dataDir(), "dorvalin");
  }
  // Old files written after restart() are still picked up, because the import happens in this call
  // and not when the hook is installed.
  MySQL* open() { return MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false); }

  std::string dataDir() const { return root.file("data"); }
  std::string legacy() const { return root.file("jp.quillmont.dorvalin/Local Store/"); }
  std::string prim() const { return legacy() + "game_dorvalin_prim"; }

  /// An old database with rows of (key, value, type); withTable false makes another table only.
  void oldDatabase(const std::vector<std::vector<const char*>>& rows, bool withTable = true) const {
    auto db = engine::Database::open(legacy() + "dorvalinDB.db", engine::Database::Mode::ReadWriteCreate);
    ASSERT_TRUE(db.ok());
    const std::string table = withTable ? kTable : "etc_data_other";
    // The old table as it may be: without the new one's constraints.
    ASSERT_TRUE(db.value->execute("CREATE TABLE " + table + "(key TEXT, value TEXT, type TEXT)").ok());
    for (const auto& row : rows) {
      std::vector<engine::DbValue> args;
      // A null text becomes an SQL NULL, which is how a test makes a row without a key. Building a
      // std::string from a null pointer would be undefined behaviour.
      for (const char* text : row)
        args.push_back(text ? engine::DbValue(std::string(text)) : engine::DbValue(nullptr));
      ASSERT_TRUE(db.value->execute("INSERT INTO " + table + " VALUES (?, ?, ?)", args).ok());
    }
  }

  // Holds a = 12 and b = an array of two texts. The first endMembers() closes the array's empty
  // list of named members, after which its two elements follow; the last one closes the object
  // itself.
  static std::string primObject() {
    return Amf3Writer()
        .dynamicObject()
        .name("a").integer(12)
        .name("b").arrayHead(2).endMembers().string("駅").string("ペンギン")
        .endMembers()
        .bytes();
  }

  bool tableExists() const {
    // Opened read-only, so that the check does not create the database it is looking for.
    auto db = engine::Database::open(root.file("data/game_dorvalin.db"), engine::Database::Mode::ReadOnly);
    const engine::DbValue name[] = {std::string(kTable)};
    return db.ok() && !db.value->query("SELECT name FROM sqlite_master WHERE name = ?", name).value.empty();
  }

  // Declared before world and so destroyed after it: the directory outlives whatever the world
  // still has open in it.
  testing_support::TempDir root;
  std::unique_ptr<engine::World> world;
};

TEST_F(LegacyImport, NothingToImportStartsEmpty) {
  // SetUp() has created the legacy folder, so it has to go again for this case.
  std::filesystem::remove_all(root.file("jp.quillmont.dorvalin"));
  MySQL* store = open();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->data.empty());
  EXPECT_TRUE(tableExists());
}

TEST_F(LegacyImport, TheOldDatabaseIsCopiedAndWinsOverTheObjectFile) {
  oldDatabase({{"money", "250", "PD"}, {"kayaku", "9", "PI"}});
  writeBytes(prim(), primObject());
  MySQL* store = open();
  // Two entries, both from the database. The type column decides the kind of value: "PD" turns the
  // text 250 into a double, "PI" turns 9 into a 32-bit integer.
  EXPECT_EQ(store->data.size(), 2u);
  EXPECT_TRUE(MySQLUtility::ValueEquals(store->data.at("money"), 250.0));
  EXPECT_TRUE(MySQLUtility::ValueEquals(store->data.at("kayaku"), std::int32_t{9}));
  EXPECT_FALSE(store->data.count("a"));

  // The import ran once: a later run does not bring the rows back.
  store->data.erase("money");
  // The erased key has to reach the disk before the restart. The old database still holds money =
  // 250, so a second import would show up as that key coming back.
  ASSERT_TRUE(store->flush().ok());
  restart();
  EXPECT_FALSE(open()->data.count("money"));
}

TEST_F(LegacyImport, AnOldDatabaseWithoutTheTableLeavesTheStoreEmpty) {
  oldDatabase({{"money", "250", "PD"}}, false);
  MySQL* store = open();
  EXPECT_TRUE(store->data.empty());
  EXPECT_TRUE(tableExists());
  EXPECT_TRUE(engine::Log::capturedContains("以前のセーブデータベースを読めません"));
}

TEST_F(LegacyImport, AnImportFailingMidwayRollsBackToAnEmptyTable) {
  // The third row has no key: the new table refuses it after two rows went in.
  oldDatabase({{"money", "250", "PD"}, {"heart", "3", "PI"}, {nullptr, "1", "PI"}});
  // The old file is compared byte for byte afterwards: a failed import must not alter the player's
  // only other copy.
  const std::string before = readBytes(legacy() + "dorvalinDB.db");
  MySQL* store = open();
  EXPECT_TRUE(store->data.empty());
  EXPECT_TRUE(tableExists());
  EXPECT_EQ(readBytes(legacy() + "dorvalinDB.db"), before);
  EXPECT_TRUE(engine::Log::capturedContains("新しいゲームで始めます"));
  restart();
  EXPECT_TRUE(open()->data.empty());
}

TEST_F(LegacyImport, ThePrimFileIsConvertedIntoRows) {
  writeBytes(prim(), primObject());
  // Skipped without being read: names with ".db" or ".sol"; read and dropped: other files.
  writeBytes(legacy() + "junk.sol", "\xff");
  writeBytes(legacy() + "cache.db-journal", "\xff");
  // A well-formed object, so it raises no skip message; its member z must still not reach the
  // store, which the size of 2 below confirms.
  writeBytes(legacy() + "other_settings", Amf3Writer().dynamicObject().name("z").integer(1).endMembers().bytes());
  MySQL* store = open();
  EXPECT_EQ(store->data.size(), 2u);
  EXPECT_TRUE(MySQLUtility::ValueEquals(store->data.at("a"), std::int32_t{12}));
  // Arrays are stored as dictionaries keyed by index, so the two texts are expected under "0" and
  // "1".
  SaveDictionary b;
  b.set("0", std::string("駅"));
  b.set("1", std::string("ペンギン"));
  EXPECT_TRUE(MySQLUtility::ValueEquals(store->data.at("b"), SaveValue(b)));
  EXPECT_FALSE(engine::Log::capturedContains("読み飛ばします"));

  // Written as rows: a dictionary row for "b".
  restart();
  store = open();
  EXPECT_TRUE(MySQLUtility::ValueEquals(store->data.at("b"), SaveValue(b)));
}

TEST_F(LegacyImport, AMalformedPrimFileIsSkippedAndLeftAsItIs) {
  // The last entry gives x twice, once as a sealed member and once as a dynamic one, so two values
  // would claim the same key.
  const std::string bad[] = {
      primObject().substr(0, 12),                                                 // cut short
      Amf3Writer().dynamicObject().name("me").objectRef(0x0A, 0).endMembers().bytes(),  // itself
      Amf3Writer().integer(5).bytes(),                                            // no object
      Amf3Writer().objectHead("", {"x"}, true).integer(1).name("x").integer(2).endMembers().bytes(),
  };
  for (const std::string& bytes : bad) {
    // Without a data directory the next open() imports from scratch, so each malformed file gets
    // its own attempt.
    std::filesystem::remove_all(dataDir());
    writeBytes(prim(), bytes);
    restart();
    // Drops the messages of the previous case, which would otherwise satisfy the log check below.
    engine::Log::clearCaptured();
    MySQL* store = open();
    EXPECT_TRUE(store->data.empty());
    EXPECT_EQ(readBytes(prim()), bytes);
    EXPECT_TRUE(engine::Log::capturedContains("以前のセーブファイルを読み飛ばします: game_dorvalin_prim"));
  }
}

TEST_F(LegacyImport, OnlyRegularFilesOfBoundedSizeAreRead) {
  std::filesystem::create_directory_symlink(root.path(), prim());
  EXPECT_TRUE(open()->data.empty());

  // Removes the link itself, not the directory it points to, which is the root of this test.
  std::filesystem::remove(prim());
  std::filesystem::remove_all(dataDir());
  // An object padded past the bound (the padding after the object is never reached).
  std::string big = primObject();
  // One byte over the limit. The object at the front is valid, so the size is the only reason to
  // refuse the file.
  big.resize(MySQLLegacyImport::MAX_FILE_BYTES + 1, '\0');
  writeBytes(prim(), big);
  restart();
  EXPECT_TRUE(open()->data.empty());
  EXPECT_TRUE(engine::Log::capturedContains("larger than"));
}

TEST_F(LegacyImport, ALargeImportKilledMidwayLeavesNoTableOrAllOfIt) {
  constexpr int kRows = 20000;
  {
    auto db = engine::Database::open(legacy() + "dorvalinDB.db", engine::Database::Mode::ReadWriteCreate);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value->execute(std::string("CREATE TABLE ") + kTable + "(key TEXT, value TEXT, type TEXT)").ok());
    // One transaction around all the inserts; otherwise SQLite would commit each of the 20000 rows
    // separately.
    ASSERT_TRUE(db.value->execute("BEGIN").ok());
    for (int i = 0; i < kRows; ++i)
      ASSERT_TRUE(db.value
                      ->execute(std::string("INSERT INTO ") + kTable + " VALUES (?, ?, 'PI')",
                                {engine::DbValue("k" + std::to_string(i)), engine::DbValue(std::to_string(i))})
                      .ok());
    ASSERT_TRUE(db.value->execute("COMMIT").ok());
  }
  // No world is alive across the fork: the child builds its own with restart(), and the parent
  // does so only after the last round.
  world.reset();
  int sawNone = 0, sawAll = 0;
  for (int round = 0; round < 12; ++round) {
    std::filesystem::remove_all(dataDir());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      restart();
      open();
      // Leaves without running destructors or exit handlers, so the child neither cleans up the
      // directory it shares with the parent nor goes on to run tests.
      _exit(0);
    }
    // From at once to long after the import: the kill lands before, during and after it.
    usleep(static_cast<useconds_t>(round ? 1000u << round : 0u));
    // The child may have finished already. Until waitpid() collects it, its process id stays
    // reserved, so the signal cannot hit another process.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    auto db = engine::Database::open(root.file("data/game_dorvalin.db"), engine::Database::Mode::ReadOnly);
    // A kill before the commit may leave no database file at all or one without the table; both
    // count as nothing imported.
    if (!db.ok() || !tableExists()) {
      ++sawNone;
      continue;
    }
    auto count = db.value->query(std::string("SELECT count(*) FROM ") + kTable);
    ASSERT_TRUE(count.ok());
    // If the table is there, it must hold all 20000 rows; a smaller count would mean that the
    // table became visible before its rows were complete.
    EXPECT_EQ(count.value[0][0], std::to_string(kRows)) << "round " << round;
    ++sawAll;
  }
  // After a cut-short run the next one imports again.
  restart();
  EXPECT_EQ(open()->data.size(), static_cast<std::size_t>(kRows));
  // Recorded and not asserted, since how many rounds fall on either side of the commit depends on
  // the speed of the machine.
  RecordProperty("killedBeforeCommit", sawNone);
  RecordProperty("killedAfterCommit", sawAll);
}

TEST_F(LegacyImport, AnImportedGameKeepsItsProgress) {
  world.reset();
  std::vector<std::string> names{"", "駅A", "駅B"};
  Amf3Writer w;
  w.dynamicObject()
      .name("loadOK").boolean(true)
      .name("money").integer(123456)
      .name("heart").number(42)
      .name("tutorialFlg").integer(0x7FFFFFF)
      .name("stationLevels").arrayHead(3).endMembers().integer(-1).integer(5).integer(2)
      .name("logEventNames").arrayHead(3).endMembers();
  // The elements come after the array's head and its closed member list, three to match
  // arrayHead(3). The empty first text must survive as an element, or the later names would move
  // down by one.
  for (const std::string& name : names)
    w.string(name);
  w.endMembers();
  writeBytes(prim(), w.bytes());

  StateHarness game(dataDir());
  StatusManager& state = game.boot();
  // Written as an integer but read back as a double, while heart below was written as a double and
  // compares equal to 42: the state accepts either number kind for these fields.
  EXPECT_EQ(state.money, 123456.0);
  EXPECT_EQ(state.heart, 42);
  ASSERT_GE(state.stationLevels.size(), 3u);
  EXPECT_EQ(state.stationLevels[1], 5);
  EXPECT_EQ(state.stationLevels[2], 2);
  EXPECT_EQ(state.logEventNames, names);
}

}  // namespace
