#include "services/UniWebAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UniWebAd::_start(engine::GameObject*) {
  shown = true;
  engine::Log::info("UniWebAd._start ", gameObject().name());
}

void UniWebAd::_stop() {
  shown = false;
}
