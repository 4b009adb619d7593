// The save store's commits on the writer thread: background flushes, joined rows, failures, and
// the moments that wait for the writer.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "SaveStoreFixture.h"
#include "engine/core/SceneManager.h"

namespace {

using SaveStore = SaveStoreFixture;
using Rows = std::map<std::string, std::pair<std::string, std::string>>;

/// Holds the store's writer just before its first statement from now on, until released; records
/// every statement the writer runs (read them once the writer is idle).
class HeldWriter {
 public:
  explicit HeldWriter(MySQL& store) : manager_(store.manager) {
    store.manager->database()->setStatementListener([this](std::string_view sql) {
      std::unique_lock lock(mutex_);
      statements.emplace_back(sql);
      if (statements.size() > 1) return;
      holding_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    });
  }
  ~HeldWriter() {
    if (engine::DatabaseManager* manager = manager_.get())
      if (engine::Database* db = manager->database()) db->setStatementListener({});
  }
  /// Blocks until the writer is held.
  void waitUntilHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return holding_; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  /// Releases the writer from another thread a moment from now.
  std::thread releaseSoon() {
    return std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      release();
    });
  }
  std::size_t count(const std::string& prefix) const {
    return std::count_if(statements.begin(), statements.end(),
                         [&](const std::string& sql) { return sql.rfind(prefix, 0) == 0; });
  }

  std::vector<std::string> statements;

 private:
  engine::Ref<engine::DatabaseManager> manager_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  bool released_ = false;
};

TEST_F(SaveStore, BackgroundFlushesWhileACommitRunsJoinTheNextCommit) {
  MySQL* store = open();
  store->data["a"] = std::int32_t{0};
  store->data["keep"] = std::string("k");
  ASSERT_TRUE(store->flush().ok());
  HeldWriter writer(*store);

  store->data["a"] = std::int32_t{1};
  ASSERT_TRUE(store->flushInBackground().ok());
  writer.waitUntilHeld();
  // The frame goes on while the writer is held: these are handed over and return.
  store->data["a"] = std::int32_t{2};
  store->data["b"] = std::string("x");
  ASSERT_TRUE(store->flushInBackground().ok());
  store->data["a"] = std::int32_t{3};
  store->data.erase("b");
  store->data["c"] = std::int32_t{4};
  ASSERT_TRUE(store->flushInBackground().ok());
  EXPECT_EQ(rows(), (Rows{{"a", {"0", "PI"}}, {"keep", {"k", "PS"}}})) << "nothing is committed yet";

  writer.release();
  ASSERT_TRUE(store->waitForFlushes().ok());
  EXPECT_EQ(rows(), (Rows{{"a", {"3", "PI"}}, {"c", {"4", "PI"}}, {"keep", {"k", "PS"}}}));
  EXPECT_EQ(writer.count("BEGIN"), 2u) << "the two later flushes commit together";
  EXPECT_EQ(writer.count("COMMIT"), 2u);
  EXPECT_TRUE(store->flushInBackground().ok());
  ASSERT_TRUE(store->waitForFlushes().ok());
  EXPECT_EQ(writer.count("BEGIN"), 2u) << "nothing left to write";
}

TEST_F(SaveStore, AFailedBackgroundCommitIsReportedAndWrittenWithTheNextFlush) {
  MySQL* store = openWithARefusedChange();
  // Handing over does not wait for the commit: the failure comes back here only when the writer
  // was quicker than this call, else with the next flush.
  const engine::DbStatus first = store->flushInBackground();
  store->manager->waitForWrites();
  EXPECT_EQ(rows(), (Rows{{"a", {"1", "PI"}}})) << "the failed commit wrote nothing";

  executeOnFile({"DROP TRIGGER refuse"});
  store->data["c"] = std::int32_t{4};
  const engine::DbStatus second = store->flushInBackground();
  EXPECT_NE(first.ok(), second.ok()) << "the failure is reported once";
  const engine::DbStatus& reported = first.ok() ? second : first;
  EXPECT_NE(reported.message.find("refused"), std::string::npos) << reported.message;
  ASSERT_TRUE(store->waitForFlushes().ok()) << "reported once";
  EXPECT_EQ(rows(), (Rows{{"a", {"2", "PI"}}, {"boom", {"3", "PI"}}, {"c", {"4", "PI"}}}));
}

// A run that ends, or a scene that changes, while the writer commits waits for the commit.
TEST_F(SaveStore, ShutdownAndSceneChangesWaitForTheCommit) {
  MySQL* store = open();
  {
    HeldWriter writer(*store);
    store->data["a"] = std::int32_t{5};
    ASSERT_TRUE(store->flushInBackground().ok());
    writer.waitUntilHeld();
    std::thread releaser = writer.releaseSoon();
    restart();
    releaser.join();
  }
  EXPECT_EQ(rows().at("a").first, "5");

  store = open();
  world->scenes().registerScene("Next", [](engine::World& w) { w.createObject("next"); });
  HeldWriter writer(*store);
  store->data["a"] = std::int32_t{6};
  ASSERT_TRUE(store->flushInBackground().ok());
  writer.waitUntilHeld();
  std::thread releaser = writer.releaseSoon();
  world->scenes().loadImmediately("Next");
  EXPECT_EQ(rows().at("a").first, "6");
  releaser.join();
}

}  // namespace
