#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/SaveMap.h"
#include "data/SaveValue.h"
#include "data/Table.h"
#include "data/etc_data.h"
#include "engine/core/Object.h"
#include "engine/db/Database.h"
#include "engine/db/DatabaseManager.h"

/// The key-value save store: one flat map from text keys to typed values, kept in the table
/// "etc_data_" + store name of the manager's database, one row per key. Callers read and change
/// `data` and call flush(); a flush writes, in one transaction, only the rows whose values differ
/// from what the store last read or wrote, so a save on disk is always one whole flushed image. The
/// write map tells the flush which keys were written since, so it compares only those.
///
/// The commit runs on the database's writer thread. flushInBackground() only encodes the changed
/// rows and hands them over; a flush handed over while the one before is still committing joins the
/// rows waiting, so the next commit takes them together and the file goes from one flushed image to
/// a later one. flush() hands over and waits for the commit. Rows whose commit failed wait with the
/// next ones and are written again by the next flush; the failure is logged and returned by the
/// next flush or wait.
///
/// Opening never throws and never harms the database file. openOutcome() tells the caller what it
/// got: the file in use; a damaged file set aside under a dated name with a new one started; or an
/// unusable file (locked, unreadable, read-only) left untouched while this run works on a copy in
/// memory (its content when the file could still be read, else empty) and saves nothing.
class MySQL {
 public:
  /// The write map and the stored image: key to value.
  using Image = std::map<std::string, SaveValue>;
  /// Runs once, when the table has just been created, to bring in older saves: it may insert rows
  /// (InsertRecord; load then reads them) or fill `data` and flush (then nothing is loaded). The
  /// table and the import commit together; returning false rolls the import back and leaves the
  /// table empty.
  using LegacyImport = std::function<bool(MySQL& store)>;

  /// What opening the store found.
  enum class OpenOutcome {
    Opened,           ///< the database file is in use; flushes reach it
    DamagedSetAside,  ///< the file was no readable database: renamed to setAsidePath(), a new one made
    Unsaved,          ///< the file could not be used: kept untouched; this run saves nothing
  };

  /// Opens the table in the manager's database (created when absent, then legacy import) and loads it.
  /// Failures are handled here (see the class comment); nothing is thrown.
  MySQL(engine::DatabaseManager& manager, std::string tableName, bool debugMode,
        const LegacyImport& import = {});
  MySQL(const MySQL&) = delete;
  MySQL& operator=(const MySQL&) = delete;

  /// The access-layer manager that owns the database.
  engine::Ref<engine::DatabaseManager> manager;
  /// The full table name.
  std::string name;
  /// The write map. Values are held by value: change them here, then flush. Read with
  /// data.find(key): data[key] would add the key with a null value, which a flush then writes.
  SaveMap data;
  /// When true, every insert and update of a flush goes to the debug log.
  bool traceFlush = false;
  /// When true, the store's step trace goes to the debug log.
  bool debuging = false;

  /// What opening found (see the class comment).
  OpenOutcome openOutcome() const { return outcome_; }
  /// Where a damaged database file was moved; "" when it was not.
  const std::string& setAsidePath() const { return setAsidePath_; }
  /// Why the database file could not be used as it was ("" when Opened).
  const std::string& openFailure() const { return openFailure_; }
  /// Keys whose rows the last load found but could not decode: they are in neither map, and their
  /// rows stay as they are until a flush writes those keys.
  const std::set<std::string>& unreadableKeys() const { return unreadable_; }

  /// Replaces both maps with the table's content, once the flushes handed over have committed; rows
  /// of a failed commit not yet written are dropped. A row that does not decode is logged with its
  /// key and text and left out. On failure the maps stay as they were.
  engine::DbStatus load();
  /// Writes every new, changed or removed key in one transaction and waits for the commit (see
  /// flushInBackground). On failure nothing of it is written and the next flush writes the same
  /// rows again; the status is the first failure since the last flush or wait.
  engine::DbStatus flush();
  /// The same without waiting: the rows are handed to the writer thread, whose commit follows. The
  /// status is the first failure of an earlier commit not yet returned.
  engine::DbStatus flushInBackground();
  /// Blocks until every flush handed over has committed or failed; returns the first failure since
  /// the last flush or wait.
  engine::DbStatus waitForFlushes();
  /// Deletes every row and empties both maps.
  engine::DbStatus clear();
  /// Writes the table to the debug log.
  void dispRecords();
  /// Writes the text to the debug log when debuging is on.
  void trace(const std::string& text) const;
  /// The tables of a database.
  static engine::DbResult<std::vector<Table>> listTables(engine::Database& database);

  /// The row for the current value of a key of `data` (see MySQLEncoding).
  etc_data createRecord(const std::string& key) const;
  /// Inserts the record, or replaces the value and tag of the row with its key.
  engine::DbStatus upload(const etc_data& record);
  /// Inserts the record as a new row (outside a flush each of these commits on its own).
  engine::DbStatus InsertRecord(const etc_data& record);
  /// Sets the value and tag of the row with the record's key.
  engine::DbStatus UpdateRecord(const etc_data& record);
  /// Deletes the row with the record's key.
  engine::DbStatus DeleteRecord(const etc_data& record);
  /// Deletes the row with this key.
  engine::DbStatus DeleteRecord(const std::string& key);

 private:
  engine::Database* database() const;
  engine::DbStatus openFile();
  engine::DbStatus openTable(const LegacyImport& import);
  engine::DbStatus createTable(const LegacyImport& import);
  void recover(const engine::DbStatus& failure, const LegacyImport& import);
  engine::DbResult<std::vector<etc_data>> readRows();
  std::vector<std::string> keysToWrite() const;
  std::vector<std::string> keysRemoved() const;
  bool needsWrite(const std::string& key, const SaveValue& value) const;
  void traceDictionary(const std::string& key, const SaveValue& value) const;
  engine::DbStatus statementFailed(const char* what, const engine::DbStatus& status) const;

  /// Rows handed to the writer and not yet committed: key to row, none for a delete. Shared with
  /// the writer's jobs, which take them all at once.
  struct PendingRows {
    std::mutex mutex;
    std::map<std::string, std::optional<etc_data>> rows;
    bool jobQueued = false;  ///< a job that will take the rows is queued and has not begun
  };
  static engine::DbStatus commitPending(engine::Database& db, const std::string& table, PendingRows& pending);
  static engine::DbStatus writeRows(engine::Database& db, const std::string& table,
                                    const std::map<std::string, std::optional<etc_data>>& rows);
  void handOver(const std::vector<std::string>& keys, const std::vector<std::string>& removed);
  void dropPending();

  std::shared_ptr<PendingRows> pending_ = std::make_shared<PendingRows>();
  std::optional<Image> dataLast;
  /// The keys of the table's rows as the last load and flushes left them, so a flush reads nothing.
  std::unordered_set<std::string> rowKeys_;
  /// The keys the last flushes wrote as null: a null equals nothing, so each flush writes them again.
  std::set<std::string> nullKeys_;
  OpenOutcome outcome_ = OpenOutcome::Opened;
  std::string setAsidePath_;
  std::string openFailure_;
  std::set<std::string> unreadable_;
};
