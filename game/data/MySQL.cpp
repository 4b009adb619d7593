/*
 * Opens a key-value table, keeps it in memory as a working map and a stored image, and writes back
 * the differences between the two. The constructor runs openFile() and then openTable(), and
 * recover() takes over when either fails. A flush works out the changed and removed keys, encodes
 * them on the calling thread and puts them in a mutex-guarded map of waiting rows. A job given to
 * the manager takes those rows in one batch and commits them in one transaction. The image, the
 * row keys and the null keys move on at hand-over, so rows of a failed commit have to stay in the
 * waiting map.
 */
#include "data/MySQL.h"

#include <algorithm>
#include <cassert>
#include <ctime>
#include <iterator>

#include "data/MySQLEncoding.h"
#include "data/MySQLUtility.h"
#include "engine/core/Log.h"
#include "engine/db/Transaction.h"

namespace {

// How long a statement waits for another process's lock: long enough for a writer's commit to
// end, short enough not to freeze the frame.
constexpr int kBusyMilliseconds = 250;

/// The mark inserted into the name of a damaged database file that is set aside.
std::string damagedMark() {
  // The mark has a resolution of one second and is 23 characters long, so it fits the buffer with
  // its terminator.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "damaged-%Y%m%d-%H%M%S", &local);
  return text;
}

/// A row's text for a log line: at most 80 bytes, "<NULL>" for none.
std::string excerpt(const std::optional<std::string>& text) {
  if (!text) return "<NULL>";
  // The limit counts bytes before escaping, so the result can be longer. With 27 characters of
  // three bytes, end starts at 80, inside the last one, and steps back to 78, which leaves 26
  // whole characters and the dots.
  std::size_t end = std::min<std::size_t>(text->size(), 80);
  // Cut at a character boundary of the UTF-8 text.
  while (end < text->size() && end > 0 && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80)
    --end;
  std::string out;
  for (char c : std::string_view(*text).substr(0, end))
    out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\r' ? "\\r" : std::string(1, c);
  return end < text->size() ? out + "..." : out;
}

// Keeps an absent text apart from an empty one: the first is bound as a null, the second as a
// text.
engine::DbValue bound(const std::optional<std::string>& text) {
  if (!text) return nullptr;
  return *text;
}

// ON CONFLICT(key) relies on the primary key that createTable() declares. The table name is joined
// into the statement because SQL parameters can stand for values only, not for names.
engine::DbStatus upsertRow(engine::Database& db, const std::string& table, const etc_data& record) {
  return db.execute("INSERT INTO " + table + " (key,value,type) VALUES (?, ?, ?) ON CONFLICT(key) DO UPDATE SET "
                    "value = excluded.value, type = excluded.type",
                    {bound(record.key), bound(record.value), bound(record.type)});
}

engine::DbStatus deleteRow(engine::Database& db, const std::string& table, const std::string& key) {
  return db.execute("DELETE FROM " + table + " WHERE key = ?", {engine::DbValue(key)});
}

}  // namespace

MySQL::MySQL(engine::DatabaseManager& manager, std::string tableName, bool debugMode,
             const LegacyImport& import)
    : manager(&manager), name(std::move(tableName)), debuging(debugMode) {
  trace("AAAAAAAAAAAA");
  // A failure in openFile() skips openTable(), so no table is created in a file that did not pass
  // its checks. recover() then calls openTable() itself on whichever database it ends up with.
  engine::DbStatus status = openFile();
  if (status.ok()) status = openTable(import);
  if (!status.ok()) recover(status, import);
  trace("DDDDDDDDDD");
  trace("dataLast:" + std::to_string(dataLast ? dataLast->size() : 0) + " keys");
}

// Asks the manager on each call instead of keeping a pointer, because recover() has the manager
// open another database midway. Null means that the manager is gone or has none open.
engine::Database* MySQL::database() const {
  engine::DatabaseManager* owner = manager.get();
  return owner ? owner->database() : nullptr;
}

engine::DbStatus MySQL::openFile() {
  engine::DatabaseManager* owner = manager.get();
  if (!owner) return engine::DbStatus::misuse("the database manager is gone");
  engine::DbStatus status = owner->open(kBusyMilliseconds);
  // A file that opened but cannot be written counts as a failure here, so that the constructor
  // turns to recover() and not the first flush.
  if (status.ok() && owner->database()->readOnly())
    status = engine::DbStatus::cannotOpen("the file can be read but not written");
  // Checked before anything is written, so that a damaged file stays exactly as it was.
  if (status.ok()) status = owner->database()->checkIntegrity(true);
  if (status.ok()) status = owner->database()->makeDurable();
  return status;
}

engine::DbStatus MySQL::openTable(const LegacyImport& import) {
  engine::Database* db = database();
  if (!db) return engine::DbStatus::misuse("no database is open");
  trace("tablesにクエリを投げます");
  auto tables = listTables(*db);
  if (!tables.ok()) return tables.status;
  trace("BBBBBBBBBBBB");
  const bool exists = std::any_of(tables.value.begin(), tables.value.end(),
                                  [&](const Table& table) { return table.name == name; });
  // recover() can call openTable() a second time, so whatever an earlier attempt left behind goes
  // first. A leftover dataLast would also make the test below skip the load.
  data.clear();
  dataLast.reset();
  rowKeys_.clear();
  nullKeys_.clear();
  dropPending();
  if (!exists) {
    trace(name + " テーブルは未作成です");
    engine::DbStatus created = createTable(import);
    if (!created.ok()) return created;
  }
  trace("Caaaaaaaaaa");
  // An import that filled data and flushed has already set dataLast, and the maps are complete.
  // One that only used InsertRecord() leaves it unset, so its rows are loaded here.
  if (dataLast) return {};
  trace("nullなのでLoadします");
  engine::DbStatus loaded = load();
  if (!loaded.ok()) trace("トライnullチェックエラー");
  return loaded;
}

// Needs an open database: openTable() has checked the pointer that is dereferenced here.
engine::DbStatus MySQL::createTable(const LegacyImport& import) {
  engine::Database& db = *database();
  const std::string create = "CREATE TABLE IF NOT EXISTS " + name +
                             "(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))";
  // The table commits with the import of older saves, so a run cut short during the import leaves
  // no table and the next run imports again.
  engine::Transaction transaction(db);
  engine::DbStatus status = transaction.status();
  if (status.ok()) status = db.execute(create);
  if (!status.ok()) return status;
  trace("CCCCCCCCC");
  // With no import given, creating the table is all there is to do, and that counts as success.
  const bool imported = !import || import(*this);
  if (imported) status = transaction.commit();
  if (imported && status.ok()) return status;
  transaction.rollback();
  engine::Log::error("以前のセーブデータを取り込めませんでした。新しいゲームで始めます",
                     imported ? ": " + status.message : std::string());
  // The import may have filled the maps and the waiting rows before it failed. They describe rows
  // that were rolled back, so they must go, and the unset dataLast makes openTable() load the
  // empty table.
  data.clear();
  dataLast.reset();
  rowKeys_.clear();
  nullKeys_.clear();
  dropPending();
  // Runs after the rollback, outside that transaction, so the table stays. The next start finds it
  // and does not import again, unlike after a run that was cut short.
  return db.execute(create);
}

void MySQL::recover(const engine::DbStatus& failure, const LegacyImport& import) {
  engine::DatabaseManager* owner = manager.get();
  if (!owner) return;
  openFailure_ = failure.message;
  engine::Log::error("セーブデータを開けません: ", owner->databaseFile(), ": ", failure.message);
  // Only a damaged file is moved away. Other failures, such as a lock, go straight to the copy in
  // memory and leave the file where it is.
  if (failure.damaged()) {
    auto aside = owner->setAside(damagedMark());
    setAsidePath_ = aside.value;
    if (aside.ok()) {
      engine::Log::error("壊れたセーブデータを残して新しく始めます: ", aside.value);
      // Calls the two opening steps directly and not through recover(), so a second failure cannot
      // loop: it falls through to the copy in memory.
      engine::DbStatus status = openFile();
      if (status.ok()) status = openTable(import);
      if (status.ok()) {
        outcome_ = OpenOutcome::DamagedSetAside;
        return;
      }
      engine::Log::error("新しいセーブデータを作れません: ", status.message);
    } else {
      engine::Log::error("壊れたセーブデータを移せません: ", aside.status.message);
    }
  }
  outcome_ = OpenOutcome::Unsaved;
  const engine::DbStatus copied = owner->openInMemoryCopy();
  engine::Log::error("この実行ではセーブされません",
                     copied.ok() ? "（セーブデータの写しで始めます）" : "（空のデータで始めます）");
  // The same steps run on the copy. If it has no such table, the table is created and the import
  // runs in memory.
  const engine::DbStatus status = openTable(import);
  assert(status.ok() && "an in-memory database always opens");
}

// The query reads SQLite's own schema table and keeps only entries of type table, which leaves out
// indexes and views.
engine::DbResult<std::vector<Table>> MySQL::listTables(engine::Database& database) {
  return database.queryAs<Table>("SELECT name FROM sqlite_master WHERE type = 'table'", Table::columns);
}

engine::DbResult<std::vector<etc_data>> MySQL::readRows() {
  engine::Database* db = database();
  if (!db) return {{}, engine::DbStatus::misuse("no database is open")};
  return db->queryAs<etc_data>("SELECT * FROM " + name, etc_data::columns);
}

engine::DbStatus MySQL::load() {
  trace("データをロード");
  auto rows = readRows();
  if (!rows.ok()) return statementFailed("読み込み", rows.status);
  // Everything is gathered in locals and moved to the members at the end, so that a failed read
  // leaves the store unchanged.
  Image image;
  std::set<std::string> unreadable;
  std::unordered_set<std::string> rowKeys;
  for (const etc_data& row : rows.value) {
    if (!row.key) continue;
    // Noted before decoding, so a row that does not decode still counts as present in the table.
    rowKeys.insert(*row.key);
    const std::string tag = row.type.value_or("");
    trace(*row.key + "をロード type" + tag);
    SaveValue value;
    std::string reason;
    if (MySQLEncoding::readRecord(row, value, reason) == MySQLEncoding::RowStatus::Decoded) {
      traceDictionary(*row.key, value);
      image[*row.key] = std::move(value);
      continue;
    }
    // The row stays in the file as it is until the game writes this key again.
    unreadable.insert(*row.key);
    engine::Log::warning("セーブデータの ", *row.key, " を読み飛ばします (", tag, " \"",
                         excerpt(row.value), "\"): ", reason);
  }
  // The two maps must not share values. If they did, a change made inside data would change the
  // image too, and the next flush would see no difference. The copy has to come before image is
  // moved from.
  data = MySQLUtility::DeepCopy(image);
  data.untouch();
  // No row decodes to a null value, since the tag P written for nulls is not read back, so there
  // are no null keys after a load.
  nullKeys_.clear();
  dropPending();
  dataLast = std::move(image);
  unreadable_ = std::move(unreadable);
  rowKeys_ = std::move(rowKeys);
  return {};
}

engine::DbStatus MySQL::flush() {
  // The wait follows even when the hand-over reports a failure, and that earlier failure is the
  // one returned.
  const engine::DbStatus handed = flushInBackground();
  const engine::DbStatus committed = waitForFlushes();
  return handed.ok() ? committed : handed;
}

engine::DbStatus MySQL::flushInBackground() {
  engine::DatabaseManager* owner = manager.get();
  if (!owner) return statementFailed("書き込み", engine::DbStatus::misuse("the database manager is gone"));
  // Only what differs from the stored image is handed over, and the image follows only those keys.
  const std::vector<std::string> keys = keysToWrite();
  // Both key lists are worked out before the image changes, because they are the differences
  // between data and that image.
  const std::vector<std::string> removed = keysRemoved();
  // Must come before the loops below: the trace in handOver() looks in rowKeys_ to tell a new row
  // from an updated one.
  handOver(keys, removed);
  if (!dataLast) dataLast.emplace();
  // The image moves on before the commit has happened. That holds up only because commitPending()
  // puts the rows of a failed commit back, so they are written later although data and the image
  // already agree.
  for (const std::string& key : keys) {
    const SaveValue& value = data.map().at(key);
    (*dataLast)[key] = MySQLUtility::DeepCopy(value);
    rowKeys_.insert(key);
    unreadable_.erase(key);
    if (std::holds_alternative<SaveNull>(value))
      nullKeys_.insert(key);
    else
      nullKeys_.erase(key);
  }
  for (const std::string& key : removed) {
    dataLast->erase(key);
    rowKeys_.erase(key);
    nullKeys_.erase(key);
  }
  // All differences have been handed over, so the next flush needs to compare only keys written
  // from here on, plus the null ones.
  data.untouch();
  return owner->takeWriteFailure();
}

engine::DbStatus MySQL::waitForFlushes() {
  engine::DatabaseManager* owner = manager.get();
  if (!owner) return {};
  owner->waitForWrites();
  return owner->takeWriteFailure();
}

void MySQL::handOver(const std::vector<std::string>& keys, const std::vector<std::string>& removed) {
  // Encoding happens before the lock is taken, so the writer thread is held up only for the map
  // insertions.
  std::vector<etc_data> records;
  records.reserve(keys.size());
  for (const std::string& key : keys) {
    records.push_back(createRecord(key));
    if (traceFlush) {
      const char* form = rowKeys_.count(key) ? "【 更新 】" : "【 新規 】";
      const char* verb = rowKeys_.count(key) ? "を更新保存します。: " : "を新規保存します。: ";
      engine::Log::info(form, key, verb, records.back().value.value_or(""));
    }
  }
  {
    std::lock_guard lock(pending_->mutex);
    // A newer row replaces one still waiting under the same key. If a key is flushed as 1 and then
    // as 2 before the job begins, only 2 is written.
    for (std::size_t i = 0; i < keys.size(); ++i)
      pending_->rows.insert_or_assign(keys[i], std::move(records[i]));
    for (const std::string& key : removed)
      pending_->rows.insert_or_assign(key, std::nullopt);
    // Rows of a failed commit are written again with these.
    if (pending_->rows.empty() || pending_->jobQueued) return;
    // One queued job takes all the rows waiting when it begins, so later flushes add their rows
    // without queuing another.
    pending_->jobQueued = true;
  }
  // The job captures the shared rows and a copy of the table name, not this store, so it can still
  // run after the store is destroyed.
  manager->write([pending = pending_, table = name](engine::Database& db) {
    return commitPending(db, table, *pending);
  });
}

engine::DbStatus MySQL::commitPending(engine::Database& db, const std::string& table, PendingRows& pending) {
  std::map<std::string, std::optional<etc_data>> batch;
  {
    std::lock_guard lock(pending.mutex);
    // The rows are taken and the flag is cleared under one lock. A flush that comes later
    // therefore finds the flag down and queues its own job, so its rows are not left without one.
    batch.swap(pending.rows);
    pending.jobQueued = false;
  }
  // dropPending() may have emptied the map after the job was queued.
  if (batch.empty()) return {};
  const engine::DbStatus status = writeRows(db, table, batch);
  if (status.ok()) return status;
  {
    // merge() moves only keys the map does not hold yet. If A=1 and B=2 failed and A=3 arrived
    // meanwhile, A=3 and B=2 are left waiting. No job is queued here; the next flush does that.
    std::lock_guard lock(pending.mutex);
    // Rows handed over meanwhile are newer and stay as they are.
    pending.rows.merge(batch);
  }
  engine::Log::error("セーブデータの書き込みに失敗しました (", table, "): ", status.message);
  return status;
}

engine::DbStatus MySQL::writeRows(engine::Database& db, const std::string& table,
                                  const std::map<std::string, std::optional<etc_data>>& rows) {
  engine::Transaction transaction(db);
  engine::DbStatus status = transaction.status();
  // A row without a record is a deletion. The first failure ends the loop and the commit is
  // skipped.
  for (auto it = rows.begin(); it != rows.end() && status.ok(); ++it)
    status = it->second ? upsertRow(db, table, *it->second) : deleteRow(db, table, it->first);
  if (status.ok()) status = transaction.commit();
  // Dropping the transaction rolls back whatever it wrote.
  return status;
}

// jobQueued stays as it is: a job already queued still runs, and it takes whatever rows have been
// added by then.
void MySQL::dropPending() {
  std::lock_guard lock(pending_->mutex);
  pending_->rows.clear();
}

std::vector<std::string> MySQL::keysToWrite() const {
  std::vector<std::string> keys;
  if (dataLast && !data.allTouched()) {
    // Only the keys written since the image matched can differ from it, and the nulls.
    std::vector<std::string> candidates;
    // set_union needs both ranges sorted and gives a key found in both only once.
    std::set_union(data.touched().begin(), data.touched().end(), nullKeys_.begin(), nullKeys_.end(),
                   std::back_inserter(candidates));
    // A written key that is no longer in data was removed, and keysRemoved() deals with it.
    for (const std::string& key : candidates)
      if (auto found = data.find(key); found != data.end() && needsWrite(key, found->second)) keys.push_back(key);
    return keys;
  }
  // Both maps are sorted by key: one walk side by side.
  auto last = dataLast ? dataLast->begin() : Image::const_iterator();
  const auto lastEnd = dataLast ? dataLast->end() : Image::const_iterator();
  // The image iterator only moves forward. With keys a, c in data and a, b, c in the image, it
  // passes b on the way to c, and b is left to keysRemoved().
  for (const auto& [key, value] : data) {
    while (last != lastEnd && last->first < key) ++last;
    // A null value equals nothing, so its row is written again at every flush.
    const bool same = last != lastEnd && last->first == key && !std::holds_alternative<SaveNull>(value) &&
                      !std::holds_alternative<SaveNull>(last->second) &&
                      MySQLUtility::ValueEquals(value, last->second);
    if (same && rowKeys_.count(key)) continue;
    keys.push_back(key);
  }
  return keys;
}

// Needs dataLast to be set. The test has to match the one in the full walk of keysToWrite(), or
// the rows written would depend on which of the two ways was taken.
bool MySQL::needsWrite(const std::string& key, const SaveValue& value) const {
  const auto last = dataLast->find(key);
  const bool same = last != dataLast->end() && !std::holds_alternative<SaveNull>(value) &&
                    !std::holds_alternative<SaveNull>(last->second) &&
                    MySQLUtility::ValueEquals(value, last->second);
  return !same || !rowKeys_.count(key);
}

std::vector<std::string> MySQL::keysRemoved() const {
  std::vector<std::string> removed;
  if (!dataLast) return removed;
  // A key added and removed between two flushes is in neither map, so no deletion is sent for it.
  if (!data.allTouched()) {
    for (const std::string& key : data.touched())
      if (!data.count(key) && dataLast->count(key)) removed.push_back(key);
    return removed;
  }
  for (const auto& [key, value] : *dataLast)
    if (!data.count(key)) removed.push_back(key);
  return removed;
}

etc_data MySQL::createRecord(const std::string& key) const {
  auto found = data.find(key);
  assert(found != data.end() && "createRecord is asked for keys of data only");
  static const SaveValue kNull = SaveNull();
  // With asserts compiled out, a key missing from data gives a null row instead of reading past
  // the end of the map.
  const SaveValue& value = found != data.end() ? found->second : kNull;
  etc_data record = MySQLEncoding::createRecord(key, value);
  if (debuging) {
    const std::string tag = record.type.value_or("");
    trace(std::holds_alternative<SaveNull>(value) ? "チェック対象key [" + key + "] == null"
                                                  : "チェック対象key [" + key + "]" + tag);
    if (tag.starts_with("V")) trace(key + "はList形式です");
    if (tag.starts_with("A")) trace("obj.valueCode: " + record.value.value_or(""));
  }
  return record;
}

// Goes straight to the table and leaves data, the image and rowKeys_ alone; load() brings the maps
// in line. The same holds for the insert, update and delete calls below.
engine::DbStatus MySQL::upload(const etc_data& record) {
  engine::Database* db = database();
  if (!db) return engine::DbStatus::misuse("no database is open");
  return upsertRow(*db, name, record);
}

engine::DbStatus MySQL::InsertRecord(const etc_data& record) {
  engine::Database* db = database();
  if (!db) return engine::DbStatus::misuse("no database is open");
  // The key is the primary key, so a second insert of the same key fails where upload() would
  // replace the row.
  return db->execute("INSERT INTO " + name + " (key,value,type) VALUES (?, ?, ?)",
                     {bound(record.key), bound(record.value), bound(record.type)});
}

engine::DbStatus MySQL::UpdateRecord(const etc_data& record) {
  engine::Database* db = database();
  if (!db) return engine::DbStatus::misuse("no database is open");
  // The parameters follow the order of the statement, with the key last. An UPDATE that matches no
  // row is no error in SQL.
  return db->execute("UPDATE " + name + " SET value = ?, type = ? WHERE key = ?",
                     {bound(record.value), bound(record.type), bound(record.key)});
}

engine::DbStatus MySQL::DeleteRecord(const etc_data& record) {
  return DeleteRecord(record.key.value_or(""));
}

engine::DbStatus MySQL::DeleteRecord(const std::string& key) {
  engine::Database* db = database();
  if (!db) return engine::DbStatus::misuse("no database is open");
  return deleteRow(*db, name, key);
}

engine::DbStatus MySQL::clear() {
  auto rows = readRows();
  if (!rows.ok()) return statementFailed("消去", rows.status);
  // The database pointer is not null here, because readRows() has just succeeded with it.
  engine::Transaction transaction(*database());
  engine::DbStatus status = transaction.status();
  for (const etc_data& row : rows.value)
    if (status.ok() && row.key) status = DeleteRecord(*row.key);
  if (status.ok()) status = transaction.commit();
  if (!status.ok()) return statementFailed("消去", status);
  data.clear();
  data.untouch();
  // An empty image, not an unset one: the table is known to be empty, so later flushes can still
  // compare just the written keys.
  dataLast = Image();
  rowKeys_.clear();
  nullKeys_.clear();
  // Rows waiting after a failed commit would otherwise bring deleted keys back at the next flush.
  dropPending();
  return {};
}

void MySQL::dispRecords() {
  // Reads the table and not the maps, so changes not yet flushed do not show, while rows that
  // failed to decode do.
  auto rows = readRows();
  engine::Log::info("-------- ", name, " Data-------");
  for (const etc_data& row : rows.value)
    engine::Log::info(row.key.value_or(""), " ", row.value.value_or(""), " ", row.type.value_or(""));
  engine::Log::info("------------------------------");
}

void MySQL::trace(const std::string& text) const {
  // Callers build the text before this test, so costly text needs its own check of debuging, as in
  // createRecord().
  if (debuging) engine::Log::info(text);
}

void MySQL::traceDictionary(const std::string& key, const SaveValue& value) const {
  const auto* dictionary = std::get_if<SaveDictionary>(&value);
  if (!debuging || !dictionary) return;
  trace("-------PARSE RESULT-------");
  for (const auto& [entryKey, entry] : dictionary->entries()) {
    // Dictionaries read from a row hold only texts and nested dictionaries, so two forms are
    // enough.
    const auto* text = std::get_if<std::string>(&entry);
    trace("key:" + entryKey + " value:" + (text ? *text : std::string("(dictionary)")));
  }
  trace("-------PARSE END-------");
}

engine::DbStatus MySQL::statementFailed(const char* what, const engine::DbStatus& status) const {
  engine::Log::error("セーブデータの", what, "に失敗しました (", name, "): ", status.message);
  return status;
}
