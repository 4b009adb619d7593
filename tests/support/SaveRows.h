#pragma once

#include <map>
#include <string>
#include <utility>

#include "data/MySqlLiteManager.h"
#include "engine/db/Database.h"

/// The rows of the game's save file in a data directory as another connection sees them now:
/// key -> {value text or "<NULL>", type tag}. Empty when there is no readable file.
inline std::map<std::string, std::pair<std::string, std::string>> committedSaveRows(const std::string& dataDir) {
  std::map<std::string, std::pair<std::string, std::string>> out;
  auto db = engine::Database::open(dataDir + "/game_dorvalin.db", engine::Database::Mode::ReadOnly);
  if (!db.ok()) return out;
  for (const engine::DbRow& row :
       db.value->query("SELECT key, value, type FROM etc_data_game_dorvalin").value)
    out[row[0].value_or("")] = {row[1].value_or("<NULL>"), row[2].value_or("<NULL>")};
  return out;
}

/// The same once the saves the current run has handed to its writer thread are committed (their
/// failures stay for the game to report).
inline std::map<std::string, std::pair<std::string, std::string>> saveRows(const std::string& dataDir) {
  if (MySqlLiteManager* registry = MySqlLiteManager::InstanceIfAny())
    for (const auto& [table, store] : registry->mysqls)
      if (engine::DatabaseManager* manager = store->manager.get()) manager->waitForWrites();
  return committedSaveRows(dataDir);
}
