#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// Limits of one GET request.
struct HttpOptions {
  /// Seconds (real time) before the request gives up as a network error; 0 means no time-out.
  double timeoutSeconds = 0;
  /// A body longer than this ends the request as a network error ("answer too large").
  std::size_t maxBytes = 1 << 20;
};

/// One asynchronous HTTP GET. The answer is published at the start of a frame: until isDone()
/// every other field holds its default. Redirects are not followed (a 3xx is an answer with
/// location()). Owned jointly by the caller and the Net module; dropping it aborts nothing.
class HttpRequest {
 public:
  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  /// No HTTP answer: bad address, refused, time-out, failed certificate check, aborted, too large.
  bool isNetworkError() const { return done_ && status_ == 0; }
  /// An answer with status 400 or more.
  bool isHttpError() const { return status_ >= 400; }
  int status() const { return status_; }
  const std::string& text() const { return text_; }
  /// Why the request failed ("" on an answer).
  const std::string& error() const { return error_; }
  /// The Location header of the answer, if any.
  const std::string& location() const { return location_; }
  /// Stops the request; it ends as a network error "aborted" at the next frame start.
  void abort();

  struct Shared;

 private:
  friend class Net;
  std::shared_ptr<Shared> shared_;
  std::string url_;
  bool done_ = false;
  int status_ = 0;
  std::string text_;
  std::string error_;
  std::string location_;
};

/// Asynchronous HTTP(S) GET over cpp-httplib, one worker thread per request, polled each frame.
/// https checks the server's certificate and host name against the system's trusted authorities,
/// or against the PEM file set with setCaFile (loopback servers in tests).
class Net : public WorldModule {
 public:
  explicit Net(World& world);
  ~Net() override;

  /// Starts a GET of an http:// or https:// address. A malformed address ends as a network error.
  std::shared_ptr<HttpRequest> get(const std::string& url, HttpOptions options = {});
  /// Trusted certificates (PEM file) for https instead of the system's; "" restores the system's.
  void setCaFile(std::string path) { caFile_ = std::move(path); }
  /// Requests still running.
  std::size_t pending() const { return running_.size(); }

  /// Publishes finished answers and ends requests past their time-out.
  void frameStart(World& world) override;

 private:
  struct Running;
  std::vector<std::unique_ptr<Running>> running_;
  std::string caFile_;
};

/// The parts of an http(s) address; ok is false when it is not one.
struct HttpAddress {
  bool ok = false;
  bool https = false;
  std::string host;
  int port = 0;
  std::string target;  ///< path and query, at least "/"
  static HttpAddress parse(const std::string& url);
};

}  // namespace engine
