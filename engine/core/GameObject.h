#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;
class RectTransform;

/// A named node of the scene tree: transform, components, children. Owned by its parent, or by
/// the world for root objects. Use World::destroy to remove one (deferred to the frame's end).
class GameObject : public Object {
 public:
  ~GameObject() override;
  /// The object and its transform are one block (see make()).
  static void operator delete(void* block) { ::operator delete(block); }

  World& world() const { return *world_; }
  Transform& transform() const { return *transform_; }
  /// The UI rectangle of a UI object; nullptr for 3-D objects.
  RectTransform* rectTransform() const;

  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  /// Layer name ("Default" unless set; the UI layer is "UI").
  const std::string& layer() const { return layer_; }
  void setLayer(std::string layer) { layer_ = std::move(layer); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Activates or deactivates the object; enable, disable and deferred creation steps follow.
  void setActive(bool active);

  /// Creation order serial (unique within the world).
  std::uint64_t serial() const { return serial_; }
  /// Made by a held build not yet released (World::beginHeldBuild): no steps run for it yet.
  bool held() const { return held_; }
  /// True for objects kept across scene loads (set on the root).
  bool persistent() const;

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// First T on this object or below (depth first); inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent())
      if (T* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  /// Moves the object under a new parent (nullptr: a root of its scene).
  void setParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  /// A descendant by a "/"-separated path of names, or nullptr.
  GameObject* find(const std::string& path) const;
  /// The first descendant (depth first) with this name, or nullptr.
  GameObject* findDeep(const std::string& name) const;
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  void setAsLastSibling();
  void setAsFirstSibling() { setSiblingIndex(0); }
  /// Names from the root down, joined by "/".
  std::string hierarchyPath() const;

 private:
  friend class World;
  /// Made by World::createObject / createUIObject / instantiate: the object with its transform
  /// (a RectTransform for UI objects) placed right after it, in one block.
  static std::unique_ptr<GameObject> make(World& world, std::string name, bool ui);
  GameObject(World& world, std::string name, bool ui);
  static void* operator new(std::size_t size, bool ui);
  static void operator delete(void* block, bool) { ::operator delete(block); }
  static std::size_t transformOffset();
  /// Ends the transform in its place; the block goes with the object.
  struct EndInPlace {
    void operator()(Transform* t) const { t->~Transform(); }
  };
  void attach(std::unique_ptr<Component> c);
  /// Sets the parent link, and the transform's shortcut to the parent's transform with it.
  void linkParent(GameObject* parent) {
    parent_ = parent;
    transform_->parent_ = parent ? parent->transform_.get() : nullptr;
  }
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_)
      child->collect<T>(out, includeInactive);
  }

  World* world_;
  std::unique_ptr<Transform, EndInPlace> transform_;  // in this object's block, ended after the components
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  std::string tag_ = "Untagged";
  std::string layer_ = "Default";
  std::uint64_t serial_ = 0;
  static constexpr std::size_t kNotPending = static_cast<std::size_t>(-1);
  std::size_t pendingSlot_ = kNotPending;  // where World::destroy listed it, until torn down
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool held_ = false;
  int rootKind_ = 0;  // for roots: World::RootKind
};

}  // namespace engine
