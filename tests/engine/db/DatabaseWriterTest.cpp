/*
 * Sends 80 numbered jobs through one writer and checks their order, their thread and the failure
 * that is reported. The jobs record themselves in plain vectors without a lock, so the test reads
 * those only after waitIdle or after the writer is gone. Database and vectors are declared ahead
 * of the writer and so outlive its jobs.
 */
#include "engine/db/DatabaseWriter.h"

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Database;
using engine::DatabaseWriter;
using engine::DbStatus;

// Jobs run in the order given, off the caller's thread; the first failure is kept until taken; a
// writer destroyed with jobs queued runs them first.
TEST(DatabaseWriter, RunsJobsInOrderOffTheCallerAndKeepsTheFirstFailure) {
  std::unique_ptr<Database> db = Database::openInMemory();
  ASSERT_TRUE(db->execute("CREATE TABLE t(n INTEGER)").ok());
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  {
    DatabaseWriter writer(*db);
    EXPECT_TRUE(writer.takeFailure().ok()) << "nothing has run";
    for (int i = 0; i < 50; ++i)
      writer.submit([i, &order, &threads](Database& on) {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
        if (i == 10) return DbStatus::misuse("first");
        // An exception has to be caught on the worker and the jobs after it still run. As a later
        // failure than job 10's, it isn't the one reported.
        if (i == 20) throw std::runtime_error("second");
        return on.execute("INSERT INTO t VALUES (?)", {std::int64_t{i}});
      });
    writer.waitIdle();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
      EXPECT_EQ(order[i], i);
    for (const std::thread::id& id : threads)
      EXPECT_NE(id, std::this_thread::get_id());
    const DbStatus failure = writer.takeFailure();
    EXPECT_EQ(failure.message, "first");
    EXPECT_TRUE(writer.takeFailure().ok()) << "a failure is taken once";

    for (int i = 50; i < 80; ++i)
      writer.submit([i, &order](Database& on) {
        order.push_back(i);
        return on.execute("INSERT INTO t VALUES (?)", {std::int64_t{i}});
      });
  }
  EXPECT_EQ(order.size(), 80u) << "the jobs queued when the writer went ran first";
  // Jobs 10 and 20 left before their insert, so 80 jobs give 78 rows.
  EXPECT_EQ(db->query("SELECT n FROM t").value.size(), 78u);
}

}  // namespace
