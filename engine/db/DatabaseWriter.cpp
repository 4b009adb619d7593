#include "engine/db/DatabaseWriter.h"

#include <exception>

namespace engine {

DatabaseWriter::DatabaseWriter(Database& database) : database_(database) {}

DatabaseWriter::~DatabaseWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void DatabaseWriter::submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void DatabaseWriter::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

DbStatus DatabaseWriter::takeFailure() {
  std::lock_guard lock(mutex_);
  DbStatus failure = std::move(failure_);
  failure_ = {};
  return failure;
}

void DatabaseWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    // Stopping still runs what was queued: those are commits the owner has been promised.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    lock.unlock();
    DbStatus status;
    try {
      status = job(database_);
    } catch (const std::exception& e) {
      status = DbStatus::misuse(std::string("a write job failed: ") + e.what());
    }
    lock.lock();
    running_ = false;
    if (!status.ok() && failure_.ok()) failure_ = std::move(status);
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
