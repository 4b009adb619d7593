#pragma once

#include <functional>
#include <string>

#include "app/Singleton.h"
#include "engine/core/MessageDispatcher.h"

/// The application's named-event bus over the world's message dispatcher.
class MyEventDispatcher : public Singleton<MyEventDispatcher> {
  ENGINE_COMPONENT(MyEventDispatcher)

 public:
  using Callback = std::function<void(const engine::Message&)>;
  using ListenerId = engine::MessageDispatcher::Id;

  /// Sends the message with this delay (seconds) and the dispatcher as sender.
  void dispatchEvent(engine::Message sendEventData, float delay);
  /// Registers a handler under a name; the id removes it again.
  ListenerId addEventListener(const std::string& eventName, Callback callback);
  void removeEventListener(const std::string& eventName, ListenerId id);

 protected:
  void onCreate() override { keepOnlyInstance(); }
};
