/*
 * Wraps one HTTP GET in a routine that copies the outcome into public fields for polling.
 */
#include "services/TimeOutManager.h"

#include "engine/core/World.h"
#include "engine/net/Net.h"

void TimeOutManager::request(const std::string& url) {
  // The old request and its routine go first, so a late answer can't overwrite the fields reset
  // below.
  if (pending_) pending_->abort();
  stopRoutine(routine_);
  result.clear();
  isError = isTimeOut = done = false;
  pending_ = world().module<engine::Net>().get(url, {static_cast<double>(timeOut), 1 << 20});
  routine_ = startRoutine(wait(pending_));
}

engine::Routine TimeOutManager::wait(std::shared_ptr<engine::HttpRequest> request) {
  engine::WaitUntil answered{[request] { return request->isDone(); }};
  co_await answered;
  // A time-out is also a network error, so isError is true whenever isTimeOut is.
  isTimeOut = request->isNetworkError() && request->error() == "time-out";
  isError = request->isNetworkError() || request->isHttpError();
  result = request->text();
  done = true;
  pending_.reset();
  routine_ = 0;
}

void TimeOutManager::onDestroy() {
  if (pending_) pending_->abort();
}
