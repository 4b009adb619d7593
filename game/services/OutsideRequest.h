#pragma once

#include <memory>
#include <string>

#include "engine/net/Net.h"

namespace engine {
class World;
}

/// One GET to an outside host for a routine: the answer is read up to a small cap, and the request
/// is aborted when the routine holding it is stopped or ends early.
class OutsideRequest {
 public:
  /// Bytes of an answer read at most (longer ones end as a network error).
  static constexpr std::size_t MAX_ANSWER_BYTES = 4096;

  OutsideRequest(engine::World& world, const std::string& url, double timeoutSeconds);
  ~OutsideRequest();
  OutsideRequest(const OutsideRequest&) = delete;
  OutsideRequest& operator=(const OutsideRequest&) = delete;

  bool done() const { return request_->isDone(); }
  const engine::HttpRequest& get() const { return *request_; }
  void abort() { request_->abort(); }

  /// A query value percent-encoded: letters, digits and "-._~" stay, every other byte is %XX.
  static std::string queryValue(const std::string& value);

 private:
  std::shared_ptr<engine::HttpRequest> request_;
};
