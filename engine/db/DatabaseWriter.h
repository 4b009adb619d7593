#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/db/Database.h"

namespace engine {

/// Runs write jobs on one database connection on a thread of its own, one at a time and in the
/// order they were given, so that a durable commit's write and sync leave the caller's frame. Each
/// job runs its own transaction. While a job is queued or running the connection belongs to the
/// writer: its owner calls waitIdle() before it uses the connection itself. A failed job's status
/// is kept until the owner takes it; nothing is retried here.
class DatabaseWriter {
 public:
  /// A job: writes on the connection (from the writer's thread) and says how that went.
  using Job = std::function<DbStatus(Database&)>;

  /// The connection must outlive the writer.
  explicit DatabaseWriter(Database& database);
  /// Runs the jobs still queued, then ends the thread.
  ~DatabaseWriter();
  DatabaseWriter(const DatabaseWriter&) = delete;
  DatabaseWriter& operator=(const DatabaseWriter&) = delete;

  /// Queues a job and returns at once; the thread starts with the first job.
  void submit(Job job);
  /// Blocks until every job submitted so far has run.
  void waitIdle();
  /// The first failure since the last call (ok when every job since succeeded), then forgets it.
  DbStatus takeFailure();

 private:
  void run();

  Database& database_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued, or the writer is stopping
  std::condition_variable idle_;  // the queue ran empty
  std::deque<Job> jobs_;
  bool running_ = false;  // a job taken from the queue is under way
  bool stopping_ = false;
  DbStatus failure_;
  std::thread thread_;
};

}  // namespace engine
