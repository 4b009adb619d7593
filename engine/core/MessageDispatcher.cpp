/*
 * Routes messages to handlers by type name, inside send() or from update() once a delay has run
 * out. Removal only marks an entry; deliver() erases marked ones after its round.
 */
#include "engine/core/MessageDispatcher.h"

#include <algorithm>

namespace engine {

MessageDispatcher::Id MessageDispatcher::add(const std::string& type, Handler handler) {
  const Id id = ++lastId_;
  handlers_[type].push_back({id, std::move(handler)});
  return id;
}

void MessageDispatcher::remove(const std::string& type, Id id) {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return;
  for (auto& e : it->second)
    if (e.id == id) e.removed = true;
}

void MessageDispatcher::send(const Message& message) {
  if (message.delay > 0) {
    delayed_.emplace_back(message.delay, message);
    return;
  }
  deliver(message);
}

void MessageDispatcher::deliver(const Message& message) {
  auto it = handlers_.find(message.type);
  if (it == handlers_.end()) return;
  // Copy: handlers commonly remove themselves while being called.
  const std::vector<Entry> snapshot = it->second;
  for (const auto& e : snapshot) {
    // Looked up afresh each time, because an earlier handler may have changed the list: one
    // removed meanwhile is skipped, one added meanwhile waits for the next message.
    auto& live = handlers_[message.type];
    const bool stillThere =
        std::any_of(live.begin(), live.end(), [&](const Entry& l) { return l.id == e.id && !l.removed; });
    if (stillThere) e.handler(message);
  }
  std::erase_if(handlers_[message.type], [](const Entry& e) { return e.removed; });
}

void MessageDispatcher::update(float dt) {
  if (delayed_.empty()) return;
  std::vector<Message> due;
  for (auto& [left, m] : delayed_) {
    // A delay of 0.5 with steps of 0.2 leaves 0.3, 0.1, then -0.1, so the third update delivers
    // it.
    left -= dt;
    if (left <= 0) due.push_back(m);
  }
  // Due messages leave the list before delivery, since a handler may send another delayed message
  // and grow it.
  std::erase_if(delayed_, [](const auto& d) { return d.first <= 0; });
  for (auto& m : due) {
    m.delay = 0;
    deliver(m);
  }
}

std::size_t MessageDispatcher::handlerCount(const std::string& type) const {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return 0;
  return std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return !e.removed; });
}

}  // namespace engine
