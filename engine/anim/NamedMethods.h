#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;

/// Methods a component offers by name to animation events and timeline cues. A component derives
/// from it beside Component and registers its handlers, usually in its creation step:
///   registerMethod("lidOpen", [this] { openLid(); });
/// Copies start empty, since handlers capture their own component.
class NamedMethods {
 public:
  NamedMethods() = default;
  NamedMethods(const NamedMethods&) {}
  NamedMethods& operator=(const NamedMethods&) { return *this; }
  virtual ~NamedMethods() = default;

  /// Adds or replaces the handler for a name.
  void registerMethod(std::string name, std::function<void()> handler);
  bool hasMethod(const std::string& name) const;
  /// Calls the handler; false when there is none.
  bool invokeMethod(const std::string& name);

 private:
  std::unordered_map<std::string, std::function<void()>> methods_;
};

/// Calls `method` on every enabled component of `target` that offers it (in component order).
/// A handler that throws is logged and the others still run. Returns how many were called; with
/// none, logs an error naming `caller` (the animator's or timeline's object).
int sendNamedMethod(GameObject& target, const std::string& method, const std::string& caller);

}  // namespace engine
