/*
 * Moves older saves into a store when the hook made at the end is called. importInto works out the
 * legacy folder and takes one of two routes. If the old database path exists, its rows are
 * inserted one at a time through the store. Otherwise the object files are converted, and the one
 * matching the store's table replaces store.data and is flushed. Finding nothing to import counts
 * as success, so false means that a route was begun and failed.
 */
#include "data/MySQLLegacyImport.h"

#include <filesystem>

#include "engine/amf/Amf3Reader.h"
#include "engine/core/Log.h"
#include "engine/db/Database.h"
#include "engine/platform/Files.h"

using engine::Log;

namespace {

// "etc_data_game_x" gives "game_x"; a name without the prefix is used whole.
std::string storePart(const MySQL& store) {
  const std::string prefix = "etc_data_";
  return store.name.starts_with(prefix) ? store.name.substr(prefix.size()) : store.name;
}

// Searches again from the start after each erase, so a "_prim" formed by joining the remains goes
// too: "a_pr_primim" becomes "a_prim", then "a".
std::string withoutPrim(std::string name) {
  for (std::size_t at; (at = name.find("_prim")) != std::string::npos;)
    name.erase(at, 5);
  return name;
}

}  // namespace

std::string MySQLLegacyImport::getDirectoryInfoByPlatform(const std::string& filesDir,
                                                          const std::string& appCode) {
  std::filesystem::path files(filesDir);
  // "dir/" names the same folder as "dir": its parent is the folder above.
  if (!files.has_filename()) files = files.parent_path();
  // "/data/app/files" gives "/data/app/jp.quillmont.<appCode>/Local Store/". Callers append file
  // names directly, so the closing slash has to stay.
  const std::string folder = files.parent_path().string() + "/jp.quillmont." + appCode + "/Local Store/";
  Log::info("dir === ", filesDir);
  Log::info("dir === ", folder);
  return folder;
}

bool MySQLLegacyImport::convertOldDatabase(MySQL& store, const std::string& folder,
                                           const std::string& appCode) {
  store.trace(appCode + ".dbをコンバートします");
  const std::string path = folder + appCode + "DB.db";
  std::string failure;
  // importInto only checks that the path exists, so a directory of this name gets this far and
  // fails here.
  if (!engine::Files::isRegularFile(path)) {
    failure = "not a regular file";
  } else {
    // Nothing is written next to the old file: it is opened as one that nothing changes.
    auto old = engine::Database::open(path, engine::Database::Mode::ReadOnlyUnchanging);
    // If opening failed, an empty row list carrying the open status stands in for the query
    // result, so both failures are handled by the same lines below.
    auto rows = old.ok() ? old.value->queryAs<etc_data>("SELECT * FROM " + store.name, etc_data::columns)
                         : engine::DbResult<std::vector<etc_data>>{{}, old.status};
    failure = rows.status.message;
    for (const etc_data& row : rows.value) {
      const engine::DbStatus inserted = store.InsertRecord(row);
      if (!inserted.ok()) {
        failure = "row " + row.key.value_or("<NULL>") + ": " + inserted.message;
        break;
      }
    }
    // The status is tested as well as the text, so a failed query with an empty message is not
    // taken for success.
    if (rows.ok() && failure.empty()) return true;
  }
  store.trace("旧データベースは存在するが、" + store.name + " テーブルは存在しない");
  Log::error("以前のセーブデータベースを読めません: ", path, ": ", failure);
  return false;
}

std::map<std::string, std::shared_ptr<const LegacyDictionary>> MySQLLegacyImport::ReadFileStream(
    const std::string& folder, bool debuging) {
  auto trace = [debuging](const std::string& text) {
    if (debuging) Log::info(text);
  };
  std::map<std::string, std::shared_ptr<const LegacyDictionary>> tables;
  for (const std::string& name : engine::Files::regularFiles(folder)) {
    // Matches anywhere in the name, so "x.db-journal" is passed over as well as "x.db".
    if (name.find(".db") != std::string::npos || name.find(".sol") != std::string::npos) continue;
    const engine::Files::ReadResult file = engine::Files::readBounded(folder + name, MAX_FILE_BYTES);
    std::string failure = file.error;
    if (file.ok()) {
      const engine::amf::ReadResult amf = engine::amf::read(file.bytes);
      if (!amf.ok()) {
        failure = amf.error + " at byte " + std::to_string(amf.offset);
      } else if (amf.value->type == engine::amf::Type::Null || amf.value->type == engine::amf::Type::Undefined) {
        // A null object holds nothing to import, so it is left out without the warning that a
        // failed file gets.
        trace(name + " is null object.");
        continue;
      } else {
        const LegacySaveConversion::Result converted = LegacySaveConversion::convertAmfObject(amf.value);
        failure = converted.error;
        if (converted.ok()) {
          // Two file names that reduce to the same table name share one entry, and the one read
          // later replaces the earlier.
          if (name.find("_prim") != std::string::npos) tables["etc_data_" + withoutPrim(name)] = converted.dictionary;
          trace("コンバート完了");
          continue;
        }
      }
    }
    trace(name + "はコンバートできないファイルです");
    Log::warning("以前のセーブファイルを読み飛ばします: ", name, ": ", failure);
  }
  return tables;
}

bool MySQLLegacyImport::importInto(MySQL& store, const std::string& filesDir, const std::string& appCode) {
  const std::string folder = getDirectoryInfoByPlatform(filesDir, appCode);
  const std::string prim = folder + storePart(store) + "_prim";
  const bool primExists = engine::Files::isRegularFile(prim);
  store.trace("ある？" + prim + " :::" + (primExists ? "True" : "False"));
  std::error_code error;
  // The error_code overload does not throw; if the check itself fails, the result is false and the
  // object files are tried. Once the database route is taken, its failure is returned without
  // falling back to them.
  if (std::filesystem::exists(folder + appCode + "DB.db", error))
    return convertOldDatabase(store, folder, appCode);
  if (!primExists) return true;
  store.trace("過去DBがMyFileObject");
  const auto tables = ReadFileStream(folder, store.debuging);
  auto found = tables.find(store.name);
  // A "_prim" file that was skipped as unreadable has no entry here, so the store's data stays as
  // it is and the import still returns true.
  if (found == tables.end()) return true;
  store.trace("sharedObject[" + store.name + "]のデータをdataに移す");
  LegacySaveConversion::Image image = LegacySaveConversion::toSaveImage(*found->second);
  for (const std::string& skipped : image.skipped)
    Log::warning("以前のセーブデータの項目を取り込めません: ", skipped);
  // Replaces whatever data held, with no merging; items that could not be converted were only
  // logged above, and the rest still go in.
  store.data = std::move(image.values);
  const engine::DbStatus flushed = store.flush();
  if (!flushed.ok()) Log::error("以前のセーブデータを書き込めません: ", flushed.message);
  else Log::info("以前のセーブデータを取り込みました: ", store.data.size(), " 項目");
  return flushed.ok();
}

MySQL::LegacyImport MySQLLegacyImport::hook(std::string filesDir, std::string appCode) {
  // The closure owns both strings, so it can be kept and run after the caller's own are gone.
  return [filesDir = std::move(filesDir), appCode = std::move(appCode)](MySQL& store) {
    return importInto(store, filesDir, appCode);
  };
}
