#include "services/MyDB.h"

#include "engine/core/Log.h"

void MyDB::install() {
  if (running) {
    engine::Log::info("現在インストール通知中です。");
    return;
  }
  running = true;
}
