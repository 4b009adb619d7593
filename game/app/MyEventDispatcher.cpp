/*
 * Passes named events on to the world's message dispatcher, which keeps the handlers; nothing is
 * stored here, so a handler goes away only by the name and id it was added with.
 */
#include "app/MyEventDispatcher.h"

#include "engine/core/World.h"

void MyEventDispatcher::dispatchEvent(engine::Message sendEventData, float delay) {
  sendEventData.delay = delay;
  sendEventData.sender = this;
  world().messages().send(sendEventData);
}

MyEventDispatcher::ListenerId MyEventDispatcher::addEventListener(const std::string& eventName,
                                                                  Callback callback) {
  return world().messages().add(eventName, std::move(callback));
}

void MyEventDispatcher::removeEventListener(const std::string& eventName, ListenerId id) {
  world().messages().remove(eventName, id);
}
