#pragma once

#include <memory>
#include <string>

namespace engine {

namespace detail {
/// A new life token (from a pool of small blocks: every object has one).
std::shared_ptr<void> newLife();
}  // namespace detail

/// Base of everything that lives in a world and can die first: game objects and components.
/// Each object carries a life token; `Ref` and the tween, routine and event systems check it,
/// so nothing ever calls into an object that has been destroyed.
class Object {
 public:
  Object() = default;
  /// Copies (template instantiation) get a fresh identity and life of their own.
  Object(const Object& other) : name_(other.name_) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  /// Weak view of the life token: expires when the object is destroyed.
  std::weak_ptr<void> life() const { return life_; }
  bool alive() const { return life_ != nullptr; }

 protected:
  /// Called by the world once the object is really destroyed (end of frame).
  void endLife() { life_.reset(); }

 private:
  friend class World;
  friend class GameObject;
  std::string name_;
  std::shared_ptr<void> life_ = detail::newLife();
};

/// A checked, non-owning reference to an object that may be destroyed before the holder.
/// get() returns nullptr once the object is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) life_ = object->life();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()) {
    if (ptr_) life_ = other.lifeToken();
  }

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  const std::weak_ptr<void>& lifeToken() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
