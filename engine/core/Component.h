#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

/// Maps the objects of a template tree to their copies while a tree is instantiated, so that
/// components can point their references at the copy's own objects.
class CloneMap {
 public:
  void add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  /// Points a reference into the template at the copy's counterpart; outside references stay.
  template <class T>
  void remap(Ref<T>& ref) const {
    if (T* target = ref.get()) {
      if (Object* copy = find(target)) ref = Ref<T>(static_cast<T*>(copy));
    }
  }
  template <class T>
  void remap(T*& ptr) const {
    if (ptr) {
      if (Object* copy = find(ptr)) ptr = static_cast<T*>(copy);
    }
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

/// Behaviour attached to a game object. The world calls its steps in a fixed order each frame
/// (see World::update). Derived classes declare ENGINE_COMPONENT(Type) to be cloneable and named.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Starts a routine owned by this component; it runs at once until its first wait.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  bool isRoutineRunning(RoutineId id) const;

  /// The class name given to ENGINE_COMPONENT.
  virtual const char* typeName() const = 0;
  /// A copy of this component (same class) for template instantiation; nullptr if not copyable.
  virtual std::unique_ptr<Component> cloneComponent() const = 0;
  /// Re-points references after cloning (see CloneMap).
  virtual void remapRefs(const CloneMap& map) {}

  /// Which of the repeating steps the class has (bits below); the world steps only those.
  static constexpr unsigned kStepFixed = 1, kStepUpdate = 2, kStepLate = 4;
  virtual unsigned stepMask() const { return kStepFixed | kStepUpdate | kStepLate; }

 protected:
  /// Creation step: runs when the component is added (deferred while its object is inactive, and
  /// until a scene or template copy is complete).
  virtual void onCreate() {}
  /// Each time the component becomes enabled on an active object.
  virtual void onEnable() {}
  /// First-active step: once, before the first per-frame step.
  virtual void onStart() {}
  /// Per-frame step.
  virtual void onUpdate() {}
  /// Late per-frame step, after routines.
  virtual void onLateUpdate() {}
  /// Fixed step (physics rate).
  virtual void onFixedUpdate() {}
  virtual void onDisable() {}
  /// Destruction step.
  virtual void onDestroy() {}
  /// Called shortly before a teardown reaches the component: fetches (prefetches) the memory its
  /// disable and destruction steps touch outside itself, so that many torn down in a scattered
  /// order do not wait on each in turn. Must not change anything.
  virtual void fetchAhead() const {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not
  bool destroyed_ = false;     // destruction pending or done
  bool destroyedCalled_ = false;
  RoutineOwner ownRoutines_;  // the routines it started that still run
  std::size_t stepIndex_[3] = {0, 0, 0};  // positions in the world's step lists
  bool inStep_[3] = {false, false, false};
};

}  // namespace engine

/// Declares a component class's name and its copy for template instantiation.
#define ENGINE_COMPONENT(Type)                                                                \
 public:                                                                                      \
  [[maybe_unused]] static constexpr const char* kTypeName = #Type;                            \
  const char* typeName() const override {                                                     \
    return #Type;                                                                             \
  }                                                                                           \
  std::unique_ptr<::engine::Component> cloneComponent() const override {                      \
    if constexpr (std::is_copy_constructible_v<Type>)                                         \
      return std::make_unique<Type>(*this);                                                   \
    else                                                                                      \
      return nullptr;                                                                         \
  }                                                                                           \
  unsigned stepMask() const override {                                                        \
    using Base_ = ::engine::Component;                                                        \
    using Hook_ = void (Base_::*)();                                                          \
    return (std::is_same_v<decltype(&Type::onFixedUpdate), Hook_> ? 0u : Base_::kStepFixed) | \
           (std::is_same_v<decltype(&Type::onUpdate), Hook_> ? 0u : Base_::kStepUpdate) |     \
           (std::is_same_v<decltype(&Type::onLateUpdate), Hook_> ? 0u : Base_::kStepLate);    \
  }                                                                                           \
                                                                                              \
 private:
