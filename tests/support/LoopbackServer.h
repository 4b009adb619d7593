#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "support/TestCertificate.h"

/// An HTTP or HTTPS server on 127.0.0.1 at a free port, run on its own thread for one test.
/// hold() lets a handler wait (a silent host) until the time passes or the server stops.
class LoopbackServer {
 public:
  /// Plain HTTP.
  LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
  /// HTTPS with the certificate's key pair.
  explicit LoopbackServer(const TestCertificate& cert)
      : server_(std::make_unique<httplib::SSLServer>(cert.x509(), cert.key())) {}
  ~LoopbackServer() { stop(); }

  httplib::Server& http() { return *server_; }
  /// Starts listening; returns the port.
  int start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
  }
  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }
  int port() const { return port_; }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  /// Waits in a handler for up to seconds, or until the server stops.
  void hold(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    released_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
  }
  /// Requests served so far.
  std::atomic<int> hits{0};

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};
