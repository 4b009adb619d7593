/*
 * Starts a capped, time-limited GET in the constructor and aborts it in the destructor if it is
 * still running.
 */
#include "services/OutsideRequest.h"

#include <cctype>

#include "engine/core/World.h"

OutsideRequest::OutsideRequest(engine::World& world, const std::string& url, double timeoutSeconds) {
  engine::HttpOptions options;
  options.timeoutSeconds = timeoutSeconds;
  options.maxBytes = MAX_ANSWER_BYTES;
  request_ = world.module<engine::Net>().get(url, options);
}

OutsideRequest::~OutsideRequest() {
  if (request_ && !request_->isDone()) request_->abort();
}

std::string OutsideRequest::queryValue(const std::string& value) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char ch : value) {
    // std::isalnum is undefined for negative values, so the test uses the unsigned byte; 0xE3
    // becomes "%E3".
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
