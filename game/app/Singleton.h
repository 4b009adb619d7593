#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

/// Base of every manager: one instance of T per world, found among the loaded objects or made on
/// first use on a new object named "__" + the type name, kept across scene loads.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The one instance, found or created.
  static T* Instance() {
    engine::World& world = engine::World::current();
    if (T* t = world.instanceOf<T>()) return t;
    if (T* found = world.findObjectOfType<T>()) {
      world.setInstance<T>(found);
      return found;
    }
    engine::GameObject* object = world.createObject(std::string("__") + T::kTypeName);
    // The creation step may ask for Instance: the search above then finds the new component.
    T* made = object->addComponent<T>();
    world.setInstance<T>(made);
    world.keepAcrossLoads(object);
    return made;
  }

  /// The instance if one exists, without creating it.
  static T* InstanceIfAny() {
    engine::World* world = engine::World::currentOrNull();
    if (!world) return nullptr;
    if (T* t = world->instanceOf<T>()) return t;
    return world->findObjectOfType<T>();
  }

 protected:
  /// The duplicate guard of a manager's creation step: a second copy destroys its own object and
  /// returns false; the instance keeps its object across scene loads and returns true.
  bool keepOnlyInstance() {
    if (Instance() != static_cast<T*>(this)) {
      world().destroy(&gameObject());
      return false;
    }
    world().keepAcrossLoads(&gameObject());
    return true;
  }
};

/// The find-only variant: the instance of T among the loaded objects, never created. When there is
/// none it logs the type's name followed by "is nothing" and gives nullptr.
template <class T>
class SingletonMonoBehaviour : public engine::Component {
 public:
  static T* Instance() {
    engine::World& world = engine::World::current();
    if (T* t = world.instanceOf<T>()) return t;
    if (T* found = world.findObjectOfType<T>()) {
      world.setInstance<T>(found);
      return found;
    }
    engine::Log::error(T::kTypeName, "is nothing");
    return nullptr;
  }
};
