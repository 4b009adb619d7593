/*
 * Exercises the SQLite wrapper against real files in a temporary directory, from one connection up
 * to the component that manages a save file. The first tests share a helper that creates a
 * two-column text table, then check value binding, error statuses and transaction scopes through
 * the rows left in it. The later tests drive the manager component inside a World and look at the
 * directory afterwards. Failures are expected as returned statuses, so a result's status has to be
 * checked before its value is relied on.
 */
#include "engine/db/Database.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/db/DatabaseManager.h"
#include "engine/db/Transaction.h"
#include "support/TempDir.h"

namespace {

using engine::Database;
using engine::DbValue;
using testing_support::readBytes;
using testing_support::writeBytes;

// Target record for queryAs. Both members are optional because a column may hold NULL or be absent
// from the result, and the two cases look the same here. The table pairs each column name with the
// member it fills, so the order of a SELECT doesn't matter.
struct Pair {
  std::optional<std::string> first;
  std::optional<std::string> second;
  static constexpr std::array<engine::DbColumn<Pair>, 2> columns{{{"a", &Pair::first}, {"b", &Pair::second}}};
};

// Uses EXPECT rather than ASSERT because a gtest ASSERT returns without a value, which a function
// returning a pointer can't do. The caller owns the connection, and the file stays open until that
// pointer goes.
std::unique_ptr<Database> tableIn(const std::string& path) {
  auto db = Database::open(path, Database::Mode::ReadWriteCreate);
  EXPECT_TRUE(db.ok()) << db.status.message;
  EXPECT_TRUE(db.value->execute("CREATE TABLE t(a TEXT, b TEXT)").ok());
  return std::move(db.value);
}

TEST(Database, BindsInOrderAndMapsColumnsByName) {
  testing_support::TempDir dir;
  auto db = tableIn(dir.file("x.db"));
  // The quote and the semicolon would break or end the statement if the text were pasted into the
  // SQL. Bound as a value, it comes back unchanged and the table survives.
  const std::vector<DbValue> args = {std::string("it's; DROP TABLE t"), nullptr};
  ASSERT_TRUE(db->execute("INSERT INTO t VALUES (?, ?)", args).ok());
  ASSERT_TRUE(db->execute("INSERT INTO t VALUES (?, ?)", {std::int64_t{5}, 2.5}).ok());
  // Counts the rows of the latest statement only: two rows are in the table by now, yet this is 1.
  EXPECT_EQ(db->changes(), 1);

  // Selects b before a and adds a column that Pair doesn't name, so mapping by position would swap
  // the members.
  auto records = db->queryAs<Pair>("SELECT b, a, 1 AS other FROM t", Pair::columns);
  ASSERT_TRUE(records.ok()) << records.status.message;
  ASSERT_EQ(records.value.size(), 2u);
  EXPECT_EQ(records.value[0].first, "it's; DROP TABLE t");
  EXPECT_EQ(records.value[0].second, std::nullopt);
  // Both columns are declared TEXT, so SQLite stores the integer 5 and the real 2.5 as text. That
  // is also why the key below is the string "5".
  EXPECT_EQ(records.value[1].first, "5");
  EXPECT_EQ(records.value[1].second, "2.5");
  const std::vector<DbValue> key = {std::string("5")};
  auto partial = db->queryAs<Pair>("SELECT a FROM t WHERE a = ?", Pair::columns, key);
  ASSERT_EQ(partial.value.size(), 1u);
  EXPECT_EQ(partial.value[0].second, std::nullopt);
}

TEST(Database, ErrorsComeBackAsStatuses) {
  testing_support::TempDir dir;
  auto db = tableIn(dir.file("x.db"));
  // Two placeholders but one value: the mismatch has to fail instead of storing NULL for b.
  EXPECT_FALSE(db->execute("INSERT INTO t VALUES (?, ?)", {std::int64_t{1}}).ok());
  EXPECT_FALSE(db->execute("SELEKT 1").ok());
  auto missing = db->query("SELECT * FROM nowhere");
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(missing.value.empty());
  EXPECT_FALSE(missing.status.message.empty());

  EXPECT_FALSE(Database::open(dir.file("absent.db"), Database::Mode::ReadOnly).ok());
  // SQLite doesn't read the header when it opens a file, so 4096 bytes of junk still open without
  // error. The damage shows once the integrity check reads the file, and must be told apart from a
  // lock held by someone else.
  writeBytes(dir.file("junk.db"), std::string(4096, 'j'));
  auto junk = Database::open(dir.file("junk.db"), Database::Mode::ReadWriteCreate);
  ASSERT_TRUE(junk.ok());
  const engine::DbStatus status = junk.value->checkIntegrity(true);
  EXPECT_TRUE(status.damaged()) << status.message;
  EXPECT_FALSE(status.busy());
}

TEST(Database, TransactionsCommitWholeOrNotAtAll) {
  testing_support::TempDir dir;
  auto db = tableIn(dir.file("x.db"));
  {
    // Leaves the block without a commit, so the destructor rolls the insert back and ends the
    // transaction.
    engine::Transaction transaction(*db);
    ASSERT_TRUE(transaction.status().ok());
    EXPECT_TRUE(db->inTransaction());
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('dropped', NULL)").ok());
  }
  EXPECT_FALSE(db->inTransaction());
  {
    engine::Transaction transaction(*db);
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('kept', NULL)").ok());
    EXPECT_TRUE(transaction.commit().ok());
    // The first commit ended the transaction; a second one has nothing to commit and must say so.
    EXPECT_FALSE(transaction.commit().ok());
  }
  auto rows = db->query("SELECT a FROM t");
  ASSERT_EQ(rows.value.size(), 1u);
  EXPECT_EQ(rows.value[0][0], "kept");
}

TEST(Database, ATransactionInsideAnotherIsPartOfIt) {
  testing_support::TempDir dir;
  auto db = tableIn(dir.file("x.db"));
  {
    engine::Transaction outer(*db);
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('outer', NULL)").ok());
    {
      // SQLite doesn't nest BEGIN, so a Transaction opened inside another must still start with a
      // good status. This one ends uncommitted while the outer one stays open.
      engine::Transaction undone(*db);
      ASSERT_TRUE(undone.status().ok());
      ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('undone', NULL)").ok());
    }
    {
      engine::Transaction inner(*db);
      ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('inner', NULL)").ok());
      ASSERT_TRUE(inner.commit().ok());
    }
    // The inner commit must not end the outer transaction, or the rows would be kept before the
    // outer one had decided.
    EXPECT_TRUE(db->inTransaction());
  }
  EXPECT_TRUE(db->query("SELECT a FROM t").value.empty()) << "the outer rollback takes the inner commit";
  {
    // Only when both levels commit, inner first, does the row last.
    engine::Transaction outer(*db);
    engine::Transaction inner(*db);
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES ('both', NULL)").ok());
    ASSERT_TRUE(inner.commit().ok());
    ASSERT_TRUE(outer.commit().ok());
  }
  auto rows = db->query("SELECT a FROM t");
  ASSERT_EQ(rows.value.size(), 1u);
  EXPECT_EQ(rows.value[0][0], "both");
}

TEST(DatabaseManager, SetsADamagedFileAsideWithItsLog) {
  testing_support::TempDir dir;
  engine::World world;
  auto* manager = world.createObject("db")->addComponent<engine::DatabaseManager>();
  manager->setDatabaseFile(dir.file("save.db"));
  writeBytes(dir.file("save.db"), "damaged");
  writeBytes(dir.file("save.db-wal"), "log");

  // The tag goes between stem and extension, so save.db becomes save.damaged-1.db. The write-ahead
  // log must move along under the matching name, since SQLite finds it by the database's name plus
  // "-wal".
  auto aside = manager->setAside("damaged-1");
  ASSERT_TRUE(aside.ok()) << aside.status.message;
  EXPECT_EQ(aside.value, dir.file("save.damaged-1.db"));
  EXPECT_EQ(readBytes(aside.value), "damaged");
  EXPECT_EQ(readBytes(aside.value + "-wal"), "log");
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.db")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("save.db-wal")));

  writeBytes(dir.file("save.db"), "again");
  // The name from the first call is taken, so a -2 is added and the earlier copy isn't
  // overwritten. The call after it finds no save.db left to move and fails.
  EXPECT_EQ(manager->setAside("damaged-1").value, dir.file("save.damaged-1-2.db"));
  EXPECT_FALSE(manager->setAside("damaged-1").ok());
}

TEST(DatabaseManager, InMemoryCopyStartsFromTheFile) {
  testing_support::TempDir dir;
  // The connection is a temporary that closes at the end of this statement, so the file is
  // complete before its bytes are read below.
  EXPECT_TRUE(tableIn(dir.file("save.db"))->execute("INSERT INTO t VALUES ('x', 'y')").ok());
  engine::World world;
  auto* manager = world.createObject("db")->addComponent<engine::DatabaseManager>();
  manager->setDatabaseFile(dir.file("save.db"));
  const std::string before = readBytes(dir.file("save.db"));

  ASSERT_TRUE(manager->openInMemoryCopy().ok());
  EXPECT_TRUE(manager->inMemory());
  ASSERT_TRUE(manager->database()->execute("INSERT INTO t VALUES ('only', 'memory')").ok());
  EXPECT_EQ(manager->database()->query("SELECT a FROM t").value.size(), 2u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole database files.
  EXPECT_TRUE(readBytes(dir.file("save.db")) == before);

  manager->setDatabaseFile(dir.file("absent.db"));
  EXPECT_FALSE(manager->openInMemoryCopy().ok());
  // A failed copy still leaves a usable database in place: an empty one, without the tables of the
  // copy opened before.
  ASSERT_NE(manager->database(), nullptr);
  EXPECT_TRUE(manager->database()->query("SELECT * FROM sqlite_master").value.empty());
}

}  // namespace
