#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/db/Database.h"
#include "engine/db/DatabaseWriter.h"

namespace engine {

/// The component that owns the open database of a scene object: the file it is configured with,
/// opened on request, or a private in-memory stand-in when the file cannot be used. The database
/// closes when the component is destroyed. Copies (template instantiation) take the file name only.
/// Writes can be handed to a writer thread (write()); every other use of the database, closing it
/// and destroying the component first wait until the writes handed over have run, and so does each
/// scene change.
class DatabaseManager : public Component {
  ENGINE_COMPONENT(DatabaseManager)

 public:
  DatabaseManager() = default;
  /// Copies the configured file name; the copy opens its own database.
  DatabaseManager(const DatabaseManager& other);
  ~DatabaseManager() override;

  /// The path of the database file this manager opens.
  const std::string& databaseFile() const { return databaseFile_; }
  /// Sets that path; it takes effect at the next open.
  void setDatabaseFile(std::string path) { databaseFile_ = std::move(path); }

  /// Opens the configured file for reading and writing (created when absent), closing any open
  /// database first. Lock waits last at most busyMilliseconds. The file is first claimed for this
  /// process through a lock on the file beside it (its name + ".lock"), held until the component
  /// is destroyed and dropped by the system when the process dies: while another process holds
  /// it, open fails with a busy status and the file is left alone.
  DbStatus open(int busyMilliseconds);
  /// Uses a private in-memory database from now on; the file is not touched. When the file can
  /// be read whole (not locked, not damaged), the in-memory database starts as a copy of it, else
  /// empty (the status tells).
  DbStatus openInMemoryCopy();
  /// Closes the database and renames its file, with its write-ahead log and journal if any, so
  /// that the name gets `mark` inserted before its extension ("save.db" -> "save.<mark>.db", then
  /// "save.<mark>-2.db" ... when taken). Returns the new path; "" when nothing was renamed. A side
  /// file that could not follow makes the status fail even though the file itself was renamed:
  /// no new database may then be made under the old name.
  DbResult<std::string> setAside(const std::string& mark);
  /// Closes the database (the file stays as it is), once the writes handed over have run.
  void close();

  /// Hands a write job for the open database to the writer thread and returns at once. Without an
  /// open database the job is not run and a failure is kept instead.
  void write(DatabaseWriter::Job job);
  /// Blocks until every write handed over has run.
  void waitForWrites() const;
  /// The first failure of a write that has run since the last call, without waiting.
  DbStatus takeWriteFailure();

  /// The open database, or nullptr. Waits for the writes handed over first, so that the caller has
  /// the connection to itself.
  Database* database() const;
  /// True while the in-memory stand-in is in use.
  bool inMemory() const { return database_ && database_->path().empty(); }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  DbStatus claimFile();

  std::string databaseFile_;
  std::unique_ptr<Database> database_;
  /// Made with the first write; destroyed (after its jobs have run) before the database closes.
  std::unique_ptr<DatabaseWriter> writer_;
  DbStatus writeFailure_;
  int lockFile_ = -1;
};

}  // namespace engine
