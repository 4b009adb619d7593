#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/Singleton.h"
#include "data/LegacySaveConversion.h"

/// Reads the previous generation's object files of the legacy folder once, when created, and keeps
/// the converted "_prim" files by file name without "_prim". Nothing in the game creates it.
class SharedObjectManager : public Singleton<SharedObjectManager> {
  ENGINE_COMPONENT(SharedObjectManager)

 public:
  SharedObjectManager() = default;
  /// One per run: never copied into a template instance.
  SharedObjectManager(const SharedObjectManager&) = delete;

  /// The converted files by name.
  std::map<std::string, std::shared_ptr<const LegacyDictionary>> sharedObjects;
  /// Set once the folder has been read.
  bool isReady = false;

 protected:
  void onCreate() override;
};
