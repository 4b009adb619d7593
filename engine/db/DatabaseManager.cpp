#include "engine/db/DatabaseManager.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// SQLite keeps a database's uncheckpointed commits and its unfinished transaction beside it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

std::string markedName(const std::filesystem::path& file, const std::string& mark) {
  std::filesystem::path marked = file;
  marked.replace_filename(file.stem().string() + "." + mark + file.extension().string());
  return marked.string();
}

}  // namespace

DatabaseManager::DatabaseManager(const DatabaseManager& other)
    : Component(other), databaseFile_(other.databaseFile_) {}

DbStatus DatabaseManager::claimFile() {
  if (lockFile_ >= 0) return {};
  const std::string path = databaseFile_ + ".lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Where no lock file can be made (a read-only folder), the database cannot be written either;
  // opening it tells.
  if (fd < 0) return {};
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return DbStatus::heldElsewhere("another copy of the game is using " + databaseFile_);
    return {};
  }
  lockFile_ = fd;
  return {};
}

DatabaseManager::~DatabaseManager() {
  onDestroy();
}

void DatabaseManager::onCreate() {
  // A new scene starts with everything handed over before it on disk.
  world().scenes().loaded.add(
      [this](const std::string&) { waitForWrites(); },
      life());
}

void DatabaseManager::onDestroy() {
  close();
  if (lockFile_ >= 0) ::close(lockFile_);
  lockFile_ = -1;
}

DbStatus DatabaseManager::open(int busyMilliseconds) {
  close();
  if (DbStatus claimed = claimFile(); !claimed.ok()) return claimed;
  auto opened = Database::open(databaseFile_, Database::Mode::ReadWriteCreate);
  if (!opened.ok()) return opened.status;
  database_ = std::move(opened.value);
  database_->setBusyTimeout(busyMilliseconds);
  return {};
}

DbStatus DatabaseManager::openInMemoryCopy() {
  close();
  database_ = Database::openInMemory();
  std::error_code error;
  if (!std::filesystem::is_regular_file(databaseFile_, error))
    return DbStatus::cannotOpen("no readable database file at " + databaseFile_);
  auto file = Database::open(databaseFile_, Database::Mode::ReadOnly);
  DbStatus status = file.status;
  if (status.ok()) status = file.value->checkIntegrity(true);
  // A folder that cannot hold the log's index blocks a normal reader. With no lock in the way and
  // no log or journal beside it, no write can be under way and the file alone is the database.
  const bool alone = !std::filesystem::exists(databaseFile_ + "-wal", error) &&
                     !std::filesystem::exists(databaseFile_ + "-journal", error);
  if (!status.ok() && !status.damaged() && !status.busy() && alone) {
    file = Database::open(databaseFile_, Database::Mode::ReadOnlyUnchanging);
    status = file.status;
    if (status.ok()) status = file.value->checkIntegrity(true);
  }
  if (status.ok()) status = file.value->copyInto(*database_);
  if (!status.ok()) {
    // A copy cut short would be a partial save: start from an empty database instead.
    database_ = Database::openInMemory();
  }
  return status;
}

DbResult<std::string> DatabaseManager::setAside(const std::string& mark) {
  close();
  namespace fs = std::filesystem;
  const fs::path file(databaseFile_);
  std::error_code error;
  DbResult<std::string> result;
  if (!fs::exists(file, error)) {
    result.status = DbStatus::cannotOpen("there is no file to set aside");
    return result;
  }
  std::string target;
  for (int attempt = 1; attempt <= 9 && target.empty(); ++attempt) {
    const std::string candidate =
        markedName(file, attempt == 1 ? mark : mark + "-" + std::to_string(attempt));
    if (!fs::exists(candidate, error)) target = candidate;
  }
  if (target.empty()) {
    result.status = DbStatus::cannotOpen("every name for setting the file aside is taken");
    return result;
  }
  fs::rename(file, target, error);
  if (error) {
    result.status = DbStatus::cannotOpen("cannot rename " + databaseFile_ + ": " + error.message());
    return result;
  }
  result.value = target;
  for (const char* side : kSideFiles) {
    const fs::path from(databaseFile_ + side);
    if (!fs::exists(from, error)) continue;
    fs::rename(from, target + side, error);
    // A log left behind would be replayed into a new file made under the old name.
    if (error)
      result.status = DbStatus::cannotOpen("cannot rename " + from.string() + ": " + error.message());
  }
  return result;
}

void DatabaseManager::write(DatabaseWriter::Job job) {
  if (!database_) {
    if (writeFailure_.ok()) writeFailure_ = DbStatus::misuse("no database is open");
    return;
  }
  if (!writer_) writer_ = std::make_unique<DatabaseWriter>(*database_);
  writer_->submit(std::move(job));
}

void DatabaseManager::waitForWrites() const {
  if (writer_) writer_->waitIdle();
}

DbStatus DatabaseManager::takeWriteFailure() {
  DbStatus failure = std::move(writeFailure_);
  writeFailure_ = {};
  if (!writer_) return failure;
  DbStatus written = writer_->takeFailure();
  return failure.ok() ? written : failure;
}

Database* DatabaseManager::database() const {
  waitForWrites();
  return database_.get();
}

void DatabaseManager::close() {
  // A failure the writer still holds passes to the next waitForWrites.
  if (writer_) {
    writer_->waitIdle();
    if (DbStatus failure = writer_->takeFailure(); !failure.ok() && writeFailure_.ok())
      writeFailure_ = std::move(failure);
  }
  writer_.reset();
  database_.reset();
}

}  // namespace engine
