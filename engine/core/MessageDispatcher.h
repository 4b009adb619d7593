#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A named message: its type name, a delay in seconds and an opaque sender.
struct Message {
  std::string type;
  float delay = 0;
  const void* sender = nullptr;
};

/// Delivers named messages to the handlers registered under their type name. A message with delay
/// 0 is delivered during send(); a positive delay delivers it once that many seconds have passed.
class MessageDispatcher {
 public:
  using Handler = std::function<void(const Message&)>;
  using Id = std::uint64_t;

  Id add(const std::string& type, Handler handler);
  void remove(const std::string& type, Id id);
  void send(const Message& message);
  /// Advances delayed messages (the world calls it every frame).
  void update(float dt);
  std::size_t handlerCount(const std::string& type) const;

 private:
  void deliver(const Message& message);
  struct Entry {
    Id id;
    Handler handler;
    bool removed = false;
  };
  std::map<std::string, std::vector<Entry>> handlers_;
  std::vector<std::pair<float, Message>> delayed_;
  Id lastId_ = 0;
};

}  // namespace engine
