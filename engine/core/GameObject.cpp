/*
 * Builds game objects with their transform in the same memory block, and keeps the tree of parents
 * and children. Children are owned by their parent's list and roots by a list of the world, chosen
 * by rootKind_, so moving an object means moving its owning pointer between lists. Changes that
 * can affect activity are reported to the world after the tree or flag has been updated.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <typeinfo>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

constexpr std::size_t kBlockAlign = alignof(std::max_align_t);
static_assert(alignof(Transform) <= kBlockAlign && alignof(RectTransform) <= kBlockAlign);

}  // namespace

std::size_t GameObject::transformOffset() {
  // Rounds the object's size up to the next multiple of the block alignment, so the transform
  // behind it is aligned: with an alignment of 16, a size of 200 gives an offset of 208.
  return (sizeof(GameObject) + kBlockAlign - 1) / kBlockAlign * kBlockAlign;
}

void* GameObject::operator new(std::size_t size, bool ui) {
  // The ui flag sets the room reserved for the transform, so it must match the one given to the
  // constructor; make() passes the same value to both.
  return ::operator new(std::max(size, transformOffset()) + (ui ? sizeof(RectTransform) : sizeof(Transform)));
}

std::unique_ptr<GameObject> GameObject::make(World& world, std::string name, bool ui) {
  return std::unique_ptr<GameObject>(new (ui) GameObject(world, std::move(name), ui));
}

// Only make() builds one, in a block with room for the transform after the object.
GameObject::GameObject(World& world, std::string name, bool ui) : world_(&world) {
  setName(std::move(name));
  void* place = reinterpret_cast<char*>(this) + transformOffset();
  if (ui) {
    transform_.reset(new (place) RectTransform(*this));
    layer_ = "UI";
  } else {
    transform_.reset(new (place) Transform(*this));
  }
}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform_.get());
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (!g->activeSelf_) return false;
    // Being under a template root makes the whole tree inactive, whatever the activeSelf_ flags
    // say.
    if (!g->parent_ && g->rootKind_ == World::kTemplateRoot) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->activationChanged(*this);
}

bool GameObject::persistent() const {
  const GameObject* g = this;
  while (g->parent_)
    g = g->parent_;
  return g->rootKind_ == World::kPersistentRoot;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  // The owner is set before registering, so the world can already reach the object through the
  // component.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_->registerComponent(raw);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under its own subtree
  // Activity and world placement are read before detaching, because they depend on the old
  // parents.
  const bool wasActive = activeInHierarchy();
  const glm::vec3 pos = transform_->position();
  const glm::quat rot = transform_->rotation();
  const glm::vec3 scale = transform_->lossyScale();
  int kind = World::kSceneRoot;
  if (!parent) {
    const GameObject* root = this;
    while (root->parent_)
      root = root->parent_;
    // An object moved to the top level keeps the kind of the tree it leaves, so a child of a
    // persistent root becomes a persistent root itself.
    kind = root->rootKind_;
  }
  auto self = world_->detach(this);
  world_->adopt(std::move(self), parent, kind);
  if (!worldPositionStays) {
    if (RectTransform* r = rectTransform()) r->relayout();
  } else {
    transform_->setPosition(pos);
    transform_->setRotation(rot);
    const glm::vec3 parentScale = parent ? parent->transform().lossyScale() : glm::vec3(1);
    // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 gives a
    // local scale of 3. On an axis where the parent's scale is 0 the world scale is used as it is,
    // which avoids a division by zero.
    transform_->setLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                        parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                        parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
  }
  if (wasActive != activeInHierarchy()) world_->activationChanged(*this);
}

GameObject* GameObject::find(const std::string& path) const {
  const GameObject* cur = this;
  std::size_t start = 0;
  while (start <= path.size()) {
    // For "a/b" the first pass looks for a child "a" and the second for "b" below it. The first
    // match at each level is final, so a later sibling also named "a" is not tried when "b" is
    // absent.
    const std::size_t slash = path.find('/', start);
    const std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (const auto& c : cur->children_)
      if (!c->destroyed_ && c->name() == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::findDeep(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name() == name) return c.get();
    // The subtree of an earlier child is searched before the next sibling, so a deep match there
    // wins over a direct child further on.
    if (GameObject* g = c->findDeep(name)) return g;
  }
  return nullptr;
}

std::size_t GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->rootList(rootKind_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
  auto& list = parent_ ? parent_->children_ : world_->rootList(rootKind_);
  const std::size_t from = siblingIndex();
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  // The index is the position in the finished list: moving A to 2 in A, B, C gives B, C, A. The
  // pointer is moved out first so that erasing its slot does not destroy the object.
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  if (parent_ && typeid(parent_->transform()) == typeid(RectTransform)) uiChildrenChanged(*parent_);
}

void GameObject::setAsLastSibling() {
  const auto& list = parent_ ? parent_->children_ : world_->rootList(rootKind_);
  setSiblingIndex(list.size() - 1);
}

std::string GameObject::hierarchyPath() const {
  std::string path = name();
  for (const GameObject* p = parent_; p; p = p->parent_)
    path = p->name() + "/" + path;
  return path;
}

}  // namespace engine
