#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/Singleton.h"
#include "data/MySQL.h"

/// The registry of save stores, one per table, kept for the run. The application opens the game's
/// store once with getLocal("SQLManager", "game_" + app code, false).
///
/// The database lives on the scene object tagged with the manager tag, in its DatabaseManager
/// component. When no object carries the tag yet, getLocal makes one (named after the tag, kept
/// across scene loads) whose database file is <data directory>/<store name>.db, for the game
/// "game_dorvalin.db" in Platform::dataDir().
class MySqlLiteManager : public Singleton<MySqlLiteManager> {
  ENGINE_COMPONENT(MySqlLiteManager)

 public:
  MySqlLiteManager() = default;
  /// One registry per run: never copied into a template instance.
  MySqlLiteManager(const MySqlLiteManager&) = delete;

  /// The store of table "etc_data_" + tableName, made and loaded on the first call and returned
  /// again by later ones (their debug mode is ignored). Never null except when the tagged object
  /// carries no DatabaseManager, or the name is not a plain identifier (logged). A store whose file
  /// could not be used is still returned: see MySQL::openOutcome().
  static MySQL* getLocal(const std::string& managerTag, const std::string& tableName, bool debugMode);
  /// Writes the name of every table of the tagged object's database to the debug log.
  static void DebugListTables(const std::string& managerTag);
  /// The database file name given to a store name ("game_dorvalin" -> "game_dorvalin.db").
  static std::string databaseFileName(const std::string& tableName) { return tableName + ".db"; }

  /// The stores by full table name; they live as long as this registry.
  std::map<std::string, std::unique_ptr<MySQL>> mysqls;
  /// The import of older saves, run when a store first creates its table; set it before getLocal.
  MySQL::LegacyImport legacyImport;

 protected:
  void onCreate() override { keepOnlyInstance(); }

 private:
  static engine::DatabaseManager* findManager(const std::string& managerTag, const std::string& tableName);
};
