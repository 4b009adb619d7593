/*
 * Keeps handlers in a map by name and runs them on request. sendNamedMethod goes through a
 * target's receivers and catches what a handler throws, so one failure does not silence the rest.
 */
#include "engine/anim/NamedMethods.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void NamedMethods::registerMethod(std::string name, std::function<void()> handler) {
  methods_[std::move(name)] = std::move(handler);
}

bool NamedMethods::hasMethod(const std::string& name) const {
  return methods_.count(name) > 0;
}

bool NamedMethods::invokeMethod(const std::string& name) {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  // A copy: the handler may re-register itself.
  std::function<void()> handler = it->second;
  // Replacing the map entry during this call destroys only the stored function; the captures in
  // use live on in the local copy.
  handler();
  return true;
}

int sendNamedMethod(GameObject& target, const std::string& method, const std::string& caller) {
  int called = 0;
  for (NamedMethods* receiver : target.getComponents<NamedMethods>()) {
    auto* component = dynamic_cast<Component*>(receiver);
    if (!component || !component->isActiveAndEnabled() || !receiver->hasMethod(method)) continue;
    // Counted before the call, so a handler that throws does not also cause the error about a
    // missing method.
    ++called;
    try {
      receiver->invokeMethod(method);
    } catch (const std::exception& e) {
      Log::error(component->typeName(), ".", method, " failed on ", target.name(), ": ", e.what());
    } catch (...) {
      Log::error(component->typeName(), ".", method, " failed on ", target.name());
    }
  }
  if (called == 0) Log::error(caller, ": no component of ", target.name(), " has the method ", method);
  return called;
}

}  // namespace engine
