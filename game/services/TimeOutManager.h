#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class HttpRequest;
}

/// One GET with a time-out, waited for by a routine: when it ends `done` is set with the answer's
/// text in `result`, `isError` for a network error or an error status, and `isTimeOut` when no
/// answer came within `timeOut` seconds. Nothing in the game uses it yet.
class TimeOutManager : public engine::Component {
  ENGINE_COMPONENT(TimeOutManager)

 public:
  float timeOut = 10;
  std::string result;
  bool isError = false;
  bool isTimeOut = false;
  bool done = false;

  /// Starts a GET of url, dropping a request still running.
  void request(const std::string& url);
  bool isRunning() const { return routine_ != 0; }

  void onDestroy() override;

 private:
  engine::Routine wait(std::shared_ptr<engine::HttpRequest> request);
  std::shared_ptr<engine::HttpRequest> pending_;
  engine::RoutineId routine_ = 0;
};
