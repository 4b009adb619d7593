#pragma once

#include "engine/core/Component.h"

/// The install and daily-active notification. The request joins with the outside services; until
/// then install only records that it ran.
class MyDB : public engine::Component {
  ENGINE_COMPONENT(MyDB)

 public:
  /// Starts the notification once; a second call while one runs only logs.
  void install();
  bool running = false;
};
