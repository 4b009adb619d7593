#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A subscription list. Handlers are called in the order they subscribed. A handler may be bound
/// to an owner's life token: it is skipped and dropped once the owner is gone. Handlers may
/// subscribe or unsubscribe while the event is being raised; changes apply to the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  /// Adds a handler; returns an id for remove().
  Id add(Handler handler) {
    const Id id = ++lastId_;
    entries_.push_back({id, std::move(handler), {}, false});
    return id;
  }
  /// Adds a handler that lives only as long as its owner (a life token of an Object).
  Id add(Handler handler, std::weak_ptr<void> owner) {
    const Id id = ++lastId_;
    entries_.push_back({id, std::move(handler), std::move(owner), true});
    return id;
  }
  void remove(Id id) {
    for (auto& e : entries_)
      if (e.id == id) e.removed = true;
  }
  void clear() {
    for (auto& e : entries_)
      e.removed = true;
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
      if (!e.removed && !(e.bound && e.owner.expired())) ++n;
    return n;
  }

  void raise(Args... args) {
    const std::size_t count = entries_.size();
    ++raising_;
    for (std::size_t i = 0; i < count; ++i) {
      // Copy: a handler may add entries and reallocate the list.
      if (entries_[i].removed) continue;
      if (entries_[i].bound && entries_[i].owner.expired()) {
        entries_[i].removed = true;
        continue;
      }
      Handler h = entries_[i].handler;
      h(args...);
    }
    --raising_;
    if (raising_ == 0) compact();
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
    std::weak_ptr<void> owner;
    bool bound;
    bool removed = false;
  };
  void compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  Id lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
