#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The outcome of a database call: success, or an SQLite result code with its message.
struct [[nodiscard]] DbStatus {
  int code = 0;  ///< SQLite (extended) result code; 0 is success
  std::string message;

  /// True on success.
  bool ok() const { return code == 0; }
  /// The file is not a database or its content is damaged (nothing a retry would mend).
  bool damaged() const;
  /// Another connection holds a lock that did not clear within the busy time-out.
  bool busy() const;

  /// A file that cannot be opened or used as a database file, with the reason.
  static DbStatus cannotOpen(std::string message);
  /// The file is held by another process (busy() is true).
  static DbStatus heldElsewhere(std::string message);
  /// A call the program should not have made.
  static DbStatus misuse(std::string message);
};

/// A call's status with its result (the result is default-made on failure).
template <class T>
struct DbResult {
  T value{};
  DbStatus status;
  /// True on success.
  bool ok() const { return status.ok(); }
};

/// A value bound to a "?" placeholder; nullptr binds SQL NULL.
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// Binds a result column, by name, to an optional text field of a record type.
template <class Record>
struct DbColumn {
  const char* name;
  std::optional<std::string> Record::*field;
};

/// One result row as texts, in column order (NULL is nullopt).
using DbRow = std::vector<std::optional<std::string>>;

/// One SQLite database connection. Statements are prepared once per SQL text and kept; "?"
/// placeholders are bound in order. No call throws: each returns a DbStatus. Single-threaded.
class Database {
 public:
  enum class Mode {
    ReadWriteCreate,  ///< read and write, the file is created when absent
    ReadOnly,         ///< read only; the file must exist
    /// Read only, taking the file as one that nothing changes: no locks, and no write-ahead log is
    /// read or made (so this suits a folder where none can be made, and a file without a log).
    ReadOnlyUnchanging,
  };

  /// Opens a database file. On failure the status says why and no database is returned.
  static DbResult<std::unique_ptr<Database>> open(const std::string& path, Mode mode);
  /// A private database that lives in memory only.
  static std::unique_ptr<Database> openInMemory();
  /// Finalises the prepared statements and closes the connection.
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// The file path given to open ("" in memory).
  const std::string& path() const { return path_; }
  /// True when writes are refused (opened read-only, or the file is write-protected).
  bool readOnly() const;

  /// Milliseconds a statement waits for another connection's lock before it fails with busy.
  void setBusyTimeout(int milliseconds);
  /// Write-ahead log (or the rollback journal where the file system cannot have one) with a full
  /// sync at every commit: a committed transaction survives a crash or a power cut, and one cut
  /// short leaves no trace.
  DbStatus makeDurable();
  /// Checks the whole file's structure (quick: without cross-checking indexes against tables).
  DbStatus checkIntegrity(bool quick);
  /// Copies the whole content of this database into another one (replacing its content).
  DbStatus copyInto(Database& target);

  /// Runs one statement with its arguments; result rows, if any, are discarded.
  DbStatus execute(std::string_view sql, std::span<const DbValue> args = {});
  /// The same with the arguments written in place: execute(sql, {key, value}).
  DbStatus execute(std::string_view sql, std::initializer_list<DbValue> args) {
    return execute(sql, std::span<const DbValue>(args.begin(), args.size()));
  }
  /// Runs a query; every column of every row is read as text.
  DbResult<std::vector<DbRow>> query(std::string_view sql, std::span<const DbValue> args = {});
  /// Runs a query and fills one record per row, each column going to the field of the same name
  /// (columns without a field are ignored; fields without a column stay empty).
  template <class Record>
  DbResult<std::vector<Record>> queryAs(std::string_view sql, std::span<const DbColumn<Record>> columns,
                                        std::span<const DbValue> args = {});

  /// Rows changed by the last insert, update or delete.
  int changes() const;
  /// True inside a transaction begun with Transaction (or by a BEGIN statement).
  bool inTransaction() const;

  /// Called with the SQL text of every statement run (for traces and tests); empty to stop.
  void setStatementListener(std::function<void(std::string_view sql)> listener);

 private:
  Database(sqlite3* handle, std::string path);
  DbStatus lastError() const;
  DbStatus prepare(std::string_view sql, std::span<const DbValue> args, sqlite3_stmt*& out);
  /// Steps a prepared statement; onRow sees each row's column count (its columns read by column*).
  DbStatus run(std::string_view sql, std::span<const DbValue> args,
               const std::function<void(sqlite3_stmt*, int columns)>& onRow);
  static std::optional<std::string> columnText(sqlite3_stmt* statement, int column);
  static std::string columnName(sqlite3_stmt* statement, int column);

  sqlite3* handle_;
  std::string path_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::function<void(std::string_view)> listener_;
};

template <class Record>
DbResult<std::vector<Record>> Database::queryAs(std::string_view sql,
                                                std::span<const DbColumn<Record>> columns,
                                                std::span<const DbValue> args) {
  DbResult<std::vector<Record>> result;
  std::vector<const DbColumn<Record>*> byIndex;
  result.status = run(sql, args, [&](sqlite3_stmt* statement, int count) {
    if (byIndex.empty()) {
      byIndex.assign(count, nullptr);
      for (int i = 0; i < count; ++i) {
        const std::string name = columnName(statement, i);
        for (const DbColumn<Record>& column : columns)
          if (name == column.name) byIndex[i] = &column;
      }
    }
    Record& record = result.value.emplace_back();
    for (int i = 0; i < count; ++i)
      if (byIndex[i]) record.*(byIndex[i]->field) = columnText(statement, i);
  });
  if (!result.ok()) result.value.clear();
  return result;
}

}  // namespace engine
