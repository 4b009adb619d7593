#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/LegacySaveConversion.h"
#include "data/MySQL.h"

/// The one-time import of the previous app generation's saves, run by the save store when it
/// creates its table. The old saves live in the legacy folder beside the data directory: an old
/// database app code + "DB.db" with a table of the store's name, or files of one AMF3 object each,
/// the store's own named store part + "_prim" (the table name without "etc_data_").
///
/// The old files are only read. A file that is no regular file, larger than MAX_FILE_BYTES, or
/// that does not read or convert is skipped with the reason logged.
class MySQLLegacyImport {
 public:
  /// The largest object file read.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{16} << 20;

  /// The legacy folder for a files folder (the data directory): its parent + "/jp.quillmont." +
  /// app code + "/Local Store/". Writes both folders to the debug log.
  static std::string getDirectoryInfoByPlatform(const std::string& filesDir, const std::string& appCode);

  /// Copies the old database's rows as they are into the store's table; false (logged) when the
  /// old database cannot be read whole or has no such table, or a row cannot be inserted.
  static bool convertOldDatabase(MySQL& store, const std::string& folder, const std::string& appCode);

  /// The converted object files of the folder whose names hold "_prim", by table name
  /// ("etc_data_" + the name without "_prim"). Files named with ".db" or ".sol" are skipped; other
  /// files are read and converted, and their result dropped.
  /// Traces go to the debug log when debuging is on.
  static std::map<std::string, std::shared_ptr<const LegacyDictionary>> ReadFileStream(const std::string& folder,
                                                                                       bool debuging);

  /// The import step: the old database when there is one, else the store's "_prim" file, put
  /// into `data` and flushed. False when the import failed midway (the store then rolls it back).
  static bool importInto(MySQL& store, const std::string& filesDir, const std::string& appCode);

  /// The store's import hook for a files folder and app code.
  static MySQL::LegacyImport hook(std::string filesDir, std::string appCode);
};
