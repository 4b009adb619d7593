/*
 * Runs each well-formed GET on its own worker thread and hands the answer over in frameStart().
 * get() creates a Shared block held by the request, its Running entry and the worker; runGet()
 * fills it, and frameStart() moves the result into the HttpRequest, whose own fields the worker
 * never touches. Stopping goes through Shared::stop(), which sets a flag and cuts the socket, so a
 * stopped request can be published while its worker is still returning. frameStart() drops an
 * entry only once it is published and its worker has finished.
 */
#include "engine/net/Net.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

// The mutex guards the result fields and stopReason; the two flags are atomic so they can be
// polled without it. client is set before the worker starts and not replaced afterwards, which
// lets runGet() use it without the lock.
struct HttpRequest::Shared {
  std::mutex mutex;
  std::atomic<bool> finished{false};
  std::atomic<bool> stopFlag{false};
  std::unique_ptr<httplib::Client> client;  // stopped from the main thread through mutex
  std::string stopReason;
  int status = 0;
  std::string body;
  std::string error;
  std::string location;

  // The first reason wins: a request aborted just before its time-out stays "aborted". Flag and
  // reason change under one lock, so a reader that sees the flag and then takes the mutex finds
  // the reason filled in.
  void stop(const std::string& reason) {
    std::lock_guard<std::mutex> lock(mutex);
    if (stopFlag.exchange(true)) return;
    stopReason = reason;
    if (client) client->stop();
  }
};

struct Net::Running {
  std::shared_ptr<HttpRequest::Shared> shared;
  std::weak_ptr<HttpRequest> request;
  std::thread worker;
  std::chrono::steady_clock::time_point started;
  double timeoutSeconds = 0;
  bool published = false;
};

void HttpRequest::abort() {
  if (shared_) shared_->stop("aborted");
}

HttpAddress HttpAddress::parse(const std::string& url) {
  HttpAddress a;
  std::string rest;
  if (url.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else if (url.rfind("https://", 0) == 0) {
    rest = url.substr(8);
    a.https = true;
  } else {
    return a;
  }
  const std::size_t slash = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, slash);
  a.target = slash == std::string::npos ? "/" : rest.substr(slash);
  if (!a.target.empty() && a.target[0] != '/') a.target = "/" + a.target;
  if (const std::size_t hash = a.target.find('#'); hash != std::string::npos) a.target.resize(hash);
  if (authority.empty() || authority.find('@') != std::string::npos) return a;
  a.port = a.https ? 443 : 80;
  if (const std::size_t colon = authority.rfind(':'); colon != std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    // Five digits at most keep std::stoi from overflowing; 99999 gets through here and fails the
    // range check below.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
      return a;
    a.port = std::stoi(port);
    if (a.port < 1 || a.port > 65535) return a;
    authority.resize(colon);
  }
  if (authority.empty() ||
      authority.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") !=
          std::string::npos)
    return a;
  a.host = authority;
  a.ok = true;
  return a;
}

Net::Net(World& world) : caFile_(world.module<Platform>().setting("ca_file")) {}

Net::~Net() {
  // Every request is stopped before the first wait, so the workers wind down together and share
  // one 500 ms deadline.
  for (auto& r : running_)
    r->shared->stop("aborted");
  // A worker stuck in a connect that the stop cannot reach is left to finish on its own (it owns
  // its shared state); quitting does not wait for a silent host.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  for (auto& r : running_) {
    while (!r->shared->finished && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!r->worker.joinable()) continue;
    if (r->shared->finished)
      r->worker.join();
    else
      r->worker.detach();
  }
}

namespace {

// Runs on the worker. The transfer itself holds no lock, because stop() needs the mutex to reach
// the client meanwhile.
void runGet(HttpRequest::Shared& s, std::string target, std::size_t maxBytes) {
  std::string body;
  bool tooLarge = false;
  httplib::Result result = s.client->Get(
      target, httplib::Headers{},
      [&](const char* data, std::size_t length) {
        // A body of exactly maxBytes still passes; the chunk that would exceed it is not stored.
        if (body.size() + length > maxBytes) {
          tooLarge = true;
          return false;
        }
        body.append(data, length);
        return !s.stopFlag.load();
      },
      [&](uint64_t, uint64_t) { return !s.stopFlag.load(); });
  std::lock_guard<std::mutex> lock(s.mutex);
  // Refusing a chunk or stopping also makes the transfer itself fail, so the specific causes are
  // tested before the library's error.
  if (tooLarge) {
    s.error = "answer too large";
  } else if (s.stopFlag) {
    s.error = s.stopReason;
  } else if (!result) {
    s.error = httplib::to_string(result.error());
  } else {
    s.status = result->status;
    s.body = std::move(body);
    s.location = result->get_header_value("Location");
  }
  if (!s.error.empty()) s.status = 0;
  s.finished = true;
}

}  // namespace

std::shared_ptr<HttpRequest> Net::get(const std::string& url, HttpOptions options) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  auto shared = std::make_shared<HttpRequest::Shared>();
  request->shared_ = shared;
  auto running = std::make_unique<Running>();
  running->shared = shared;
  running->request = request;
  running->started = std::chrono::steady_clock::now();
  running->timeoutSeconds = options.timeoutSeconds;

  const HttpAddress address = HttpAddress::parse(url);
  if (!address.ok) {
    shared->error = "malformed address";
    // There is no worker here, but the error still waits for frameStart(), so isDone() stays false
    // until then as for other requests.
    shared->finished = true;
  } else {
    const std::string base =
        (address.https ? "https://" : "http://") + address.host + ":" + std::to_string(address.port);
    shared->client = std::make_unique<httplib::Client>(base);
    httplib::Client& client = *shared->client;
    client.set_follow_location(false);
    client.set_keep_alive(false);
    // The socket limits sit past the request's own time-out, which the frame check applies.
    const double limit = options.timeoutSeconds > 0 ? options.timeoutSeconds + 1 : 300.0;
    const auto sec = static_cast<time_t>(limit);
    const auto usec = static_cast<time_t>((limit - static_cast<double>(sec)) * 1e6);
    client.set_connection_timeout(std::min<time_t>(sec, 30), sec >= 30 ? 0 : usec);
    client.set_read_timeout(sec, usec);
    client.set_write_timeout(sec, usec);
    if (address.https) {
      client.enable_server_certificate_verification(true);
      if (!caFile_.empty()) client.set_ca_cert_path(caFile_);
    }
    // The thread captures the shared state by value, so a worker detached by ~Net() still has
    // valid data to write to.
    running->worker = std::thread(
        [shared, target = address.target, max = options.maxBytes] { runGet(*shared, target, max); });
  }
  running_.push_back(std::move(running));
  return request;
}

void Net::frameStart(World&) {
  const auto now = std::chrono::steady_clock::now();
  for (auto& r : running_) {
    HttpRequest::Shared& s = *r->shared;
    // The check comes before publishing, so a request that runs out of time is answered in this
    // same frame. stop() releases the mutex before it is taken again below.
    if (!r->published && r->timeoutSeconds > 0 && !s.finished &&
        std::chrono::duration<double>(now - r->started).count() >= r->timeoutSeconds)
      s.stop("time-out");
    // A stopped request answers at once; its worker is reaped when it has returned.
    if (r->published || (!s.finished && !s.stopFlag)) continue;
    r->published = true;
    auto request = r->request.lock();
    // The caller dropped the request: the answer is discarded, but the entry stays until its
    // worker can be joined.
    if (!request) continue;
    std::lock_guard<std::mutex> lock(s.mutex);
    request->done_ = true;
    if (s.finished && s.error.empty()) {
      request->status_ = s.status;
      request->text_ = std::move(s.body);
      request->location_ = std::move(s.location);
    } else {
      request->error_ = s.finished ? s.error : s.stopReason;
    }
    // From here abort() on the request does nothing.
    request->shared_.reset();
  }
  std::erase_if(running_, [](std::unique_ptr<Running>& r) {
    if (!r->published || !r->shared->finished) return false;
    // finished is the worker's last write, so this join waits only for the thread to return.
    if (r->worker.joinable()) r->worker.join();
    return true;
  });
}

}  // namespace engine
