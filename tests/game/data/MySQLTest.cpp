/*
 * Exercises the save store against a real database file. A test changes the in-memory map data,
 * calls flush() to write the differences, and looks at the outcome through rows() or, after
 * restart() and another open(), through the reloaded map. Where the amount of work matters,
 * listen() records the SQL that later flushes run in statements, so it has to be called after the
 * set-up and before the flush being measured. executeOnFile() changes the file behind the store's
 * back to set up rows the store would not write itself.
 */
#include "data/MySQL.h"

#include <algorithm>
#include <functional>

#include "SaveStoreFixture.h"
#include "data/MySQLUtility.h"

namespace {

using SaveStore = SaveStoreFixture;

// rfind() with position 0 can match only at the very start, so a keyword further inside a
// statement is not counted. The match is case-sensitive.
std::size_t countStarting(const std::vector<std::string>& statements, const std::string& prefix) {
  return std::count_if(statements.begin(), statements.end(),
                       [&](const std::string& sql) { return sql.rfind(prefix, 0) == 0; });
}

TEST_F(SaveStore, FirstRunCreatesTheTableInTheDataDirectory) {
  MySQL* store = open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->openOutcome(), MySQL::OpenOutcome::Opened);
  EXPECT_EQ(store->name, "etc_data_game_dorvalin");
  EXPECT_TRUE(store->data.empty());
  EXPECT_EQ(store->manager->databaseFile(), file());
  // Opening again hands back the same store, so two callers share one map and cannot overwrite
  // each other's changes.
  EXPECT_EQ(open(), store);
  EXPECT_EQ(MySqlLiteManager::Instance()->mysqls.size(), 1u);

  // A second, read-only connection sees what has really reached the file, independently of the
  // store's own state.
  auto db = engine::Database::open(file(), engine::Database::Mode::ReadOnly);
  ASSERT_TRUE(db.ok());
  auto schema = db.value->query("SELECT sql FROM sqlite_master WHERE name = 'etc_data_game_dorvalin'");
  ASSERT_EQ(schema.value.size(), 1u);
  EXPECT_EQ(schema.value[0][0],
            "CREATE TABLE etc_data_game_dorvalin(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY "
            "(key ASC))");
  // WAL mode is recorded in the database file, so another connection can report it. The
  // synchronous setting belongs to one connection and must be asked of the store's own.
  EXPECT_EQ(db.value->query("PRAGMA journal_mode").value[0][0], "wal");
  EXPECT_EQ(store->manager->database()->query("PRAGMA synchronous").value[0][0], "2");  // FULL
}

TEST_F(SaveStore, ValuesSurviveARestart) {
  MySQL* store = open();
  store->data["loadOK"] = false;
  store->data["money"] = 1234.5;
  store->data["yokinTime"] = 2.5f;
  store->data["kayaku"] = std::int32_t{5};
  store->data["deactiveTime_money"] = std::int64_t{63'000'000'000'000};
  store->data["items"] = std::string("0,0,3");
  store->data["logEventNames"] = SaveList<std::string>{"駅", ""};
  store->data["grid"] = SaveList2D<std::int32_t>{{1, 2}, {}};
  store->data["gone"] = SaveNull();
  ASSERT_TRUE(store->flush().ok());
  // A copy, because store is fetched anew after the restart and the old map cannot serve for
  // comparison.
  const MySQL::Image saved = store->data;

  restart();
  store = open();
  // Nine keys were saved and eight return, since the null one is not read back. With the size
  // fixed, the loop over the loaded keys also covers every other saved key.
  EXPECT_EQ(store->data.size(), saved.size() - 1);
  EXPECT_FALSE(store->data.count("gone"));
  for (const auto& [key, value] : store->data)
    EXPECT_TRUE(MySQLUtility::ValueEquals(value, saved.at(key))) << key;
}

TEST_F(SaveStore, FlushWritesOnlyWhatChanged) {
  MySQL* store = open();
  store->data["a"] = std::int32_t{1};
  store->data["list"] = SaveList<std::string>{"x"};
  store->data["keep"] = std::string("k");
  ASSERT_TRUE(store->flush().ok());
  // Started after the first flush so that its inserts are not counted.
  listen(*store);

  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(statements, std::vector<std::string>{}) << "nothing changed: nothing read, nothing written";

  // Changes the list in place, through a reference and without assigning to the map, so the flush
  // has to notice a change in the content itself.
  std::get<SaveList<std::string>>(store->data["list"]).push_back("y");
  statements.clear();
  ASSERT_TRUE(store->flush().ok());
  // Each written key is one upsert.
  EXPECT_EQ(countStarting(statements, "INSERT"), 1u);
  EXPECT_EQ(countStarting(statements, "UPDATE") + countStarting(statements, "DELETE"), 0u);
  EXPECT_EQ(rows()["list"], (std::pair<std::string, std::string>{"x\ny\n", "VS"}));

  // The text stays "1" and only the tag moves from PI to PL; that alone must cause a write, or the
  // value would reload as int32.
  store->data["a"] = std::int64_t{1};
  store->data.erase("keep");
  store->data["fresh"] = true;
  // Added and erased between two flushes, this key has no row. The single DELETE counted below
  // therefore belongs to "keep".
  store->data["never"] = true;
  store->data.erase("never");
  statements.clear();
  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(countStarting(statements, "INSERT"), 2u) << "the changed key and the new one";
  EXPECT_EQ(countStarting(statements, "DELETE"), 1u);
  // Both inserts and the delete share one transaction, so they reach the file together or not at
  // all.
  EXPECT_EQ(countStarting(statements, "BEGIN"), 1u);
  EXPECT_EQ(countStarting(statements, "COMMIT"), 1u);
  const auto table = rows();
  EXPECT_EQ(table.at("a"), (std::pair<std::string, std::string>{"1", "PL"}));
  EXPECT_FALSE(table.count("keep"));
  EXPECT_FALSE(table.count("never"));
}

// Every way of changing the write map reaches the file at the next flush, and only that key is
// written; writing the value a key already holds writes nothing.
TEST_F(SaveStore, EveryWriteToTheMapIsFlushedAndOnlyThat) {
  using Rows = std::map<std::string, std::pair<std::string, std::string>>;
  // One way of changing the map, the rows it affects and the number of INSERT and DELETE
  // statements it may cost.
  struct Case {
    const char* what;
    std::function<void(SaveMap&)> write;
    Rows expected;  // the rows after the flush; "" = as before the write
    std::size_t writes;
  };
  const Rows before{{"a", {"1", "PI"}}, {"b", {"2", "PI"}}, {"list", {"x\n", "VS"}}};
  // The callbacks get the map itself, so several hand out mutable references without changing
  // everything behind them. Iteration touches three values but costs one write. The whole image
  // keeps a, changes b and lacks list, which makes one INSERT and one DELETE.
  const std::vector<Case> cases = {
      {"subscript", [](SaveMap& m) { m["a"] = std::int32_t{5}; }, {{"a", {"5", "PI"}}}, 1},
      {"at", [](SaveMap& m) { m.at("b") = std::int32_t{6}; }, {{"b", {"6", "PI"}}}, 1},
      {"through find",
       [](SaveMap& m) { std::get<SaveList<std::string>>(m.find("list")->second).push_back("y"); },
       {{"list", {"x\ny\n", "VS"}}}, 1},
      {"insert_or_assign", [](SaveMap& m) { m.insert_or_assign("a", std::int32_t{7}); }, {{"a", {"7", "PI"}}}, 1},
      {"insert_or_assign of a new key", [](SaveMap& m) { m.insert_or_assign("c", std::string("z")); },
       {{"c", {"z", "PS"}}}, 1},
      {"emplace", [](SaveMap& m) { m.emplace("c", std::int32_t{8}); }, {{"c", {"8", "PI"}}}, 1},
      {"erase", [](SaveMap& m) { m.erase("b"); }, {{"b", {"", ""}}}, 1},
      {"erase by iterator", [](SaveMap& m) { m.erase(m.find("b")); }, {{"b", {"", ""}}}, 1},
      {"a whole image", [](SaveMap& m) { m = SaveMap::Map{{"a", std::int32_t{1}}, {"b", std::int32_t{9}}}; },
       {{"b", {"9", "PI"}}, {"list", {"", ""}}}, 2},
      {"iteration", [](SaveMap& m) { for (auto& [key, value] : m) if (key == "a") value = std::int32_t{4}; },
       {{"a", {"4", "PI"}}}, 1},
      {"clear", [](SaveMap& m) { m.clear(); }, {{"a", {"", ""}}, {"b", {"", ""}}, {"list", {"", ""}}}, 3},
      {"the same value", [](SaveMap& m) { m.insert_or_assign("a", std::int32_t{1}); m["b"] = std::int32_t{2}; },
       {}, 0},
      {"a value of another kind", [](SaveMap& m) { m.insert_or_assign("a", std::int64_t{1}); },
       {{"a", {"1", "PL"}}}, 1},
  };
  for (const Case& c : cases) {
    restart();
    MySQL* store = open();
    // The file survives restart(), so this assignment also removes rows left by the previous case,
    // such as "c", and brings every case back to the same start.
    store->data = SaveMap::Map{
        {"a", std::int32_t{1}}, {"b", std::int32_t{2}}, {"list", SaveList<std::string>{"x"}}};
    ASSERT_TRUE(store->flush().ok());
    ASSERT_EQ(rows(), before);
    c.write(store->data);
    listen(*store);
    ASSERT_TRUE(store->flush().ok()) << c.what;
    EXPECT_EQ(countStarting(statements, "INSERT") + countStarting(statements, "DELETE"), c.writes) << c.what;
    Rows expected = before;
    // Rows not listed must be as they were before. An entry with an empty tag, like {"b", {"",
    // ""}}, means the row must be gone; the tag decides because a stored text may itself be empty.
    for (const auto& [key, row] : c.expected)
      if (row.second.empty())
        expected.erase(key);
      else
        expected[key] = row;
    EXPECT_EQ(rows(), expected) << c.what;
    // Listening again and flushing a second time shows that the first flush remembered what it
    // wrote; otherwise the same rows would go out at each save.
    listen(*store);
    ASSERT_TRUE(store->flush().ok());
    EXPECT_EQ(statements, std::vector<std::string>{}) << c.what << ": the next flush has nothing to write";
  }
}

// A null is written again even when nothing changed. After a restart its row cannot be read, so
// the key is missing from the map, but that must not be taken for an erase: the row stays.
TEST_F(SaveStore, NullIsRewrittenEveryFlushAndAbsentAfterReload) {
  MySQL* store = open();
  store->data["n"] = SaveNull();
  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(rows()["n"], (std::pair<std::string, std::string>{"null", "P"}));
  listen(*store);
  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(countStarting(statements, "INSERT"), 1u);

  restart();
  store = open();
  EXPECT_FALSE(store->data.count("n"));
  listen(*store);
  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(countStarting(statements, "DELETE"), 0u);
  EXPECT_TRUE(rows().count("n"));
}

TEST_F(SaveStore, FailedFlushWritesNothingAndIsRetried) {
  MySQL* store = openWithARefusedChange();
  EXPECT_FALSE(store->flush().ok());
  // The row for a still holds 1 although its own change was acceptable: one refused row undoes the
  // whole flush.
  EXPECT_EQ(rows(), (std::map<std::string, std::pair<std::string, std::string>>{{"a", {"1", "PI"}}}));

  executeOnFile({"DROP TRIGGER refuse"});
  // The map is not touched in between, so the failed flush must have kept both changes pending.
  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(rows(), (std::map<std::string, std::pair<std::string, std::string>>{{"a", {"2", "PI"}},
                                                                                {"boom", {"3", "PI"}}}));
}

TEST_F(SaveStore, RowsThatCannotBeDecodedStayUntouched) {
  // Opening creates the table that the INSERT statements below need. The restart after them makes
  // the store load these rows.
  ASSERT_TRUE(open()->flush().ok());
  executeOnFile({"INSERT INTO etc_data_game_dorvalin VALUES ('bad', '1\nx\n', 'VI')",
                 "INSERT INTO etc_data_game_dorvalin VALUES ('odd', 'abc', 'ZZ')",
                 "INSERT INTO etc_data_game_dorvalin VALUES ('good', '7', 'PI')"});
  restart();
  MySQL* store = open();
  EXPECT_EQ(store->data.size(), 1u);
  EXPECT_TRUE(MySQLUtility::ValueEquals(store->data.at("good"), std::int32_t{7}));

  // Changing and then erasing a loaded key deletes its row, while the unreadable rows, equally
  // absent from the map, must survive the same flush.
  store->data["good"] = std::int32_t{8};
  store->data.erase("good");
  store->data["other"] = std::string("o");
  ASSERT_TRUE(store->flush().ok());
  auto table = rows();
  EXPECT_EQ(table.at("bad"), (std::pair<std::string, std::string>{"1\nx\n", "VI"}));
  EXPECT_EQ(table.at("odd"), (std::pair<std::string, std::string>{"abc", "ZZ"}));
  EXPECT_FALSE(table.count("good"));

  // Assigning a value is what gives up an unreadable row: the key now exists in the map and
  // replaces the old text.
  store->data["bad"] = SaveList<std::int32_t>{4};
  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(rows().at("bad"), (std::pair<std::string, std::string>{"4\n", "VI"}));
}

TEST_F(SaveStore, LegacyImportRunsOnlyWhenTheTableIsCreated) {
  int runs = 0;
  // The hook has to be set before open(), which runs it while creating the table. The row it
  // inserts must already be in data when open() returns.
  MySqlLiteManager::Instance()->legacyImport = [&](MySQL& store) {
    ++runs;
    EXPECT_TRUE(store.InsertRecord({"old", "5", "PI"}).ok());
    return true;
  };
  EXPECT_TRUE(MySQLUtility::ValueEquals(open()->data.at("old"), std::int32_t{5}));

  restart();
  // Set again so that a second import would be counted; the table exists by now, so runs stays at
  // 1.
  MySqlLiteManager::Instance()->legacyImport = [&](MySQL&) {
    ++runs;
    return true;
  };
  EXPECT_EQ(open()->data.size(), 1u);
  EXPECT_EQ(runs, 1);
}

// The import may also fill data and flush from inside open(). The next flush then finds nothing to
// write, so loading must not make these values look new.
TEST_F(SaveStore, LegacyImportCanHandOverItsDataAndFlush) {
  MySqlLiteManager::Instance()->legacyImport = [](MySQL& store) {
    store.data["a"] = 1.5;
    EXPECT_TRUE(store.flush().ok());
    return true;
  };
  MySQL* store = open();
  listen(*store);
  ASSERT_TRUE(store->flush().ok());
  EXPECT_EQ(countStarting(statements, "INSERT") + countStarting(statements, "UPDATE"), 0u);
  EXPECT_EQ(rows().at("a"), (std::pair<std::string, std::string>{"1.5", "PD"}));
}

TEST_F(SaveStore, ATaggedObjectWithoutTheManagerGivesNoStore) {
  world->createObject("SQLManager")->setTag("SQLManager");
  EXPECT_EQ(open(), nullptr);
  EXPECT_EQ(MySqlLiteManager::getLocal("SQLManager", "bad name; DROP TABLE x", false), nullptr);
}

// The file is chosen before open(), and the store adopts the object as it is: its rows go to
// other.db and the default file is not even created.
TEST_F(SaveStore, AnExistingManagerObjectKeepsItsOwnFile) {
  engine::GameObject* object = world->createObject("SQLManager");
  object->setTag("SQLManager");
  object->addComponent<engine::DatabaseManager>()->setDatabaseFile(dir.file("other.db"));
  MySQL* store = open();
  store->data["x"] = std::int32_t{1};
  ASSERT_TRUE(store->flush().ok());
  EXPECT_TRUE(std::filesystem::exists(dir.file("other.db")));
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
