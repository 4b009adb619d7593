/*
 * Hands out the save stores and sets up the database object they sit on. getLocal checks the name,
 * finds or makes the tagged object through findManager, then looks the store up in the registry
 * and builds it on first use. DebugListTables only looks the object up and never makes one.
 */
#include "data/MySqlLiteManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

// The table name is written into the store's statements, so it must be a plain identifier.
bool isIdentifier(const std::string& text) {
  // The ranges are spelled out so that the locale plays no part. A leading digit is accepted
  // because getLocal puts "etc_data_" in front of the name.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

engine::DatabaseManager* MySqlLiteManager::findManager(const std::string& managerTag,
                                                       const std::string& tableName) {
  engine::World& world = engine::World::current();
  engine::GameObject* object = world.findWithTag(managerTag);
  if (!object) {
    engine::Platform& platform = world.module<engine::Platform>();
    if (!platform.ensureDataDir()) engine::Log::error("データフォルダを作れません: ", platform.dataDir());
    object = world.createObject(managerTag);
    object->setTag(managerTag);
    world.keepAcrossLoads(object);
    auto* made = object->addComponent<engine::DatabaseManager>();
    // The file is named after the first table asked for under this tag. After getLocal(tag, "a",
    // ...), a call with "b" finds the same object, so etc_data_b is kept in a.db as well.
    made->setDatabaseFile((std::filesystem::path(platform.dataDir()) / databaseFileName(tableName)).string());
  }
  auto* manager = object->getComponent<engine::DatabaseManager>();
  if (!manager) {
    engine::Log::warning("SQLiteManagerが見つかりません: ", managerTag);
    return nullptr;
  }
  engine::Log::info("*****SQLManager...", object->name());
  engine::Log::info("*****manager.databaseFile:",
                    std::filesystem::path(manager->databaseFile()).filename().string());
  return manager;
}

MySQL* MySqlLiteManager::getLocal(const std::string& managerTag, const std::string& tableName,
                                  bool debugMode) {
  // Checked before findManager, so a refused name creates neither an object nor a registry entry.
  if (!isIdentifier(tableName)) {
    engine::Log::error("保存先の名前が使えません: ", tableName);
    return nullptr;
  }
  engine::DatabaseManager* manager = findManager(managerTag, tableName);
  if (!manager) return nullptr;
  const std::string table = "etc_data_" + tableName;
  MySqlLiteManager* registry = Instance();
  // Creates an empty slot on the first request. Map entries do not move, so the reference holds
  // even if others are added. The key is the table name alone: the same name under another manager
  // tag returns the existing store.
  std::unique_ptr<MySQL>& store = registry->mysqls[table];
  if (!store) {
    engine::Log::info("MySQLにテーブル" + table + "を生成します");
    store = std::make_unique<MySQL>(*manager, table, debugMode, registry->legacyImport);
  }
  return store.get();
}

void MySqlLiteManager::DebugListTables(const std::string& managerTag) {
  engine::GameObject* object = engine::World::current().findWithTag(managerTag);
  auto* manager = object ? object->getComponent<engine::DatabaseManager>() : nullptr;
  if (!manager || !manager->database()) {
    engine::Log::warning("SQLiteManagerが見つかりません: ", managerTag);
    return;
  }
  auto tables = MySQL::listTables(*manager->database());
  for (const Table& table : tables.value)
    engine::Log::info(table.name.value_or(""));
}
