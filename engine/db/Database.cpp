#include "engine/db/Database.h"

#include <sqlite3.h>

namespace engine {

namespace {

DbStatus statusOf(int code, const char* message) {
  if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return {};
  return {code, message ? message : sqlite3_errstr(code)};
}

}  // namespace

bool DbStatus::damaged() const {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool DbStatus::busy() const {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

DbStatus DbStatus::cannotOpen(std::string message) {
  return {SQLITE_CANTOPEN, std::move(message)};
}

DbStatus DbStatus::heldElsewhere(std::string message) {
  return {SQLITE_BUSY, std::move(message)};
}

DbStatus DbStatus::misuse(std::string message) {
  return {SQLITE_MISUSE, std::move(message)};
}

Database::Database(sqlite3* handle, std::string path) : handle_(handle), path_(std::move(path)) {
  sqlite3_extended_result_codes(handle_, 1);
}

Database::~Database() {
  for (auto& [sql, statement] : statements_)
    sqlite3_finalize(statement);
  sqlite3_close(handle_);
}

DbResult<std::unique_ptr<Database>> Database::open(const std::string& path, Mode mode) {
  int flags =
      mode == Mode::ReadWriteCreate ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  std::string name = path;
  if (mode == Mode::ReadOnlyUnchanging) {
    flags |= SQLITE_OPEN_URI;
    name = "file:";
    for (char c : path) {
      if (c == '%' || c == '?' || c == '#') {
        static const char* const hex = "0123456789ABCDEF";
        name += '%';
        name += hex[static_cast<unsigned char>(c) >> 4];
        name += hex[c & 15];
      } else {
        name += c;
      }
    }
    name += "?immutable=1";
  }
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  DbResult<std::unique_ptr<Database>> result;
  if (code != SQLITE_OK) {
    result.status = {handle ? sqlite3_extended_errcode(handle) : code,
                     handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code)};
    sqlite3_close(handle);
    return result;
  }
  result.value.reset(new Database(handle, path));
  return result;
}

std::unique_ptr<Database> Database::openInMemory() {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                  nullptr);
  return std::unique_ptr<Database>(new Database(handle, ""));
}

bool Database::readOnly() const {
  return sqlite3_db_readonly(handle_, "main") == 1;
}

void Database::setBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(handle_, milliseconds);
}

DbStatus Database::makeDurable() {
  // Where the file system cannot share the log's index, SQLite keeps the rollback journal, which
  // with a full sync is just as safe, only slower.
  auto mode = query("PRAGMA journal_mode=WAL");
  if (!mode.ok()) return mode.status;
  return execute("PRAGMA synchronous=FULL");
}

DbStatus Database::checkIntegrity(bool quick) {
  auto rows = query(quick ? "PRAGMA quick_check" : "PRAGMA integrity_check");
  if (!rows.ok()) return rows.status;
  if (rows.value.size() == 1 && !rows.value[0].empty() && rows.value[0][0] == "ok") return {};
  std::string report;
  for (const DbRow& row : rows.value)
    if (!row.empty() && row[0]) report += (report.empty() ? "" : "; ") + *row[0];
  return {SQLITE_CORRUPT, report.empty() ? "integrity check gave no answer" : report};
}

DbStatus Database::copyInto(Database& target) {
  sqlite3_backup* backup = sqlite3_backup_init(target.handle_, "main", handle_, "main");
  if (!backup) return target.lastError();
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) return statusOf(stepped, nullptr);
  return statusOf(finished, nullptr);
}

DbStatus Database::execute(std::string_view sql, std::span<const DbValue> args) {
  return run(sql, args, [](sqlite3_stmt*, int) {});
}

DbResult<std::vector<DbRow>> Database::query(std::string_view sql, std::span<const DbValue> args) {
  DbResult<std::vector<DbRow>> result;
  result.status = run(sql, args, [&](sqlite3_stmt* statement, int count) {
    DbRow& row = result.value.emplace_back();
    row.reserve(count);
    for (int i = 0; i < count; ++i)
      row.push_back(columnText(statement, i));
  });
  if (!result.ok()) result.value.clear();
  return result;
}

int Database::changes() const {
  return sqlite3_changes(handle_);
}

bool Database::inTransaction() const {
  return sqlite3_get_autocommit(handle_) == 0;
}

void Database::setStatementListener(std::function<void(std::string_view)> listener) {
  listener_ = std::move(listener);
}

DbStatus Database::lastError() const {
  return {sqlite3_extended_errcode(handle_), sqlite3_errmsg(handle_)};
}

DbStatus Database::prepare(std::string_view sql, std::span<const DbValue> args, sqlite3_stmt*& out) {
  const std::string key(sql);
  auto found = statements_.find(key);
  if (found == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(handle_, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK)
      return lastError();
    found = statements_.emplace(key, statement).first;
  }
  out = found->second;
  if (sqlite3_bind_parameter_count(out) != static_cast<int>(args.size()))
    return {SQLITE_RANGE, "the statement takes " + std::to_string(sqlite3_bind_parameter_count(out)) +
                              " arguments, " + std::to_string(args.size()) + " given"};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    int code = SQLITE_OK;
    if (auto* text = std::get_if<std::string>(&args[i]))
      // The argument outlives the statement's run: it is unbound before run returns.
      code = sqlite3_bind_text64(out, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else if (auto* integer = std::get_if<std::int64_t>(&args[i]))
      code = sqlite3_bind_int64(out, index, *integer);
    else if (auto* real = std::get_if<double>(&args[i]))
      code = sqlite3_bind_double(out, index, *real);
    else
      code = sqlite3_bind_null(out, index);
    if (code != SQLITE_OK) return lastError();
  }
  return {};
}

DbStatus Database::run(std::string_view sql, std::span<const DbValue> args,
                       const std::function<void(sqlite3_stmt*, int)>& onRow) {
  if (listener_) listener_(sql);
  sqlite3_stmt* statement = nullptr;
  DbStatus status = prepare(sql, args, statement);
  if (status.ok()) {
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
      onRow(statement, sqlite3_column_count(statement));
    if (code != SQLITE_DONE) status = lastError();
  }
  if (statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  return status;
}

std::optional<std::string> Database::columnText(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::string Database::columnName(sqlite3_stmt* statement, int column) {
  const char* name = sqlite3_column_name(statement, column);
  return name ? name : "";
}

}  // namespace engine
