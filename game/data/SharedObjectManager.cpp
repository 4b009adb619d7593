/*
 * Reads the legacy folder once at creation and moves each converted table into a map, keyed by its
 * name without the leading "etc_data_".
 */
#include "data/SharedObjectManager.h"

#include "app/MainEngine.h"
#include "data/MySQLLegacyImport.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

void SharedObjectManager::onCreate() {
  if (!keepOnlyInstance()) return;
  try {
    const std::string folder = MySQLLegacyImport::getDirectoryInfoByPlatform(
        world().module<engine::Platform>().dataDir(), MainEngine::appPrefix);
    const std::string prefix = "etc_data_";
    for (auto& [table, dictionary] : MySQLLegacyImport::ReadFileStream(folder, false))
      sharedObjects[table.substr(prefix.size())] = std::move(dictionary);
  } catch (const std::exception& error) {
    engine::Log::error("★SystemExceptionエラー ", error.what());
  }
  // Also reached after a caught exception, so true does not prove that sharedObjects was filled.
  isReady = true;
}
