#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

World* g_current = nullptr;
constexpr float kMaxDeltaTime = 1.0f / 3.0f;

// Children added to or taken from a UI object change the UI's layout.
void childrenChanged(const GameObject& parent) {
  if (typeid(parent.transform()) == typeid(RectTransform)) uiChildrenChanged(parent);
}

template <class F>
void guarded(Component& c, const char* step, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::error(c.typeName(), " ", step, " failed on ", c.gameObject().name(), ": ", e.what());
  } catch (...) {
    Log::error(c.typeName(), " ", step, " failed on ", c.gameObject().name());
  }
}

}  // namespace

World::World() : scenes_(std::make_unique<SceneManager>(*this)) {
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  for (auto* list : {&sceneRoots_, &persistentRoots_, &templateRoots_}) {
    for (auto& root : *list)
      teardown(*root);
  }
  routines_.stopAll();
  tweens_.killAll();
  sceneRoots_.clear();
  unloaded_.clear();
  persistentRoots_.clear();
  templateRoots_.clear();
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) {
    for (auto m = modules_.begin(); m != modules_.end(); ++m)
      if (m->second.get() == *it) {
        modules_.erase(m);
        break;
      }
  }
  if (g_current == this) g_current = previous_;
}

World& World::current() {
  return *g_current;
}
World* World::currentOrNull() {
  return g_current;
}

// ---- objects ------------------------------------------------------------------------------

std::vector<std::unique_ptr<GameObject>>& World::rootList(int kind) {
  switch (kind) {
    case kPersistentRoot:
      return persistentRoots_;
    case kTemplateRoot:
      return templateRoots_;
    default:
      return sceneRoots_;
  }
}

GameObject* World::makeObject(const std::string& name, GameObject* parent, bool ui) {
  auto object = GameObject::make(*this, name, ui);
  object->serial_ = nextSerial_++;
  GameObject* raw = object.get();
  noteMade(*raw);
  adopt(std::move(object), parent, kSceneRoot);
  return raw;
}

GameObject* World::createObject(const std::string& name, GameObject* parent) {
  return makeObject(name, parent, false);
}

GameObject* World::createUIObject(const std::string& name, GameObject* parent) {
  return makeObject(name, parent, true);
}

void World::adopt(std::unique_ptr<GameObject> object, GameObject* parent, int rootKind) {
  // The cached world pose of the moved subtree was made under the old parent.
  object->transform().invalidate();
  if (parent) {
    object->linkParent(parent);
    object->rootKind_ = kSceneRoot;
    parent->children_.push_back(std::move(object));
    childrenChanged(*parent);
  } else {
    object->linkParent(nullptr);
    object->rootKind_ = rootKind;
    rootList(rootKind).push_back(std::move(object));
  }
}

std::unique_ptr<GameObject> World::detach(GameObject* object) {
  auto& list = object->parent_ ? object->parent_->children_ : rootList(object->rootKind_);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
  if (it == list.end()) return nullptr;
  auto owned = std::move(*it);
  list.erase(it);
  if (object->parent_) childrenChanged(*object->parent_);
  owned->linkParent(nullptr);
  return owned;
}

void World::keepAcrossLoads(GameObject* object) {
  if (!object) return;
  while (object->parent_)
    object = object->parent_;
  if (object->rootKind_ != kSceneRoot) return;
  auto owned = detach(object);
  adopt(std::move(owned), nullptr, kPersistentRoot);
}

void World::moveToTemplates(GameObject* object) {
  if (!object) return;
  const bool wasActive = object->activeInHierarchy();
  auto owned = object->parent_ || object->rootKind_ != kTemplateRoot ? detach(object) : nullptr;
  if (!owned) return;
  adopt(std::move(owned), nullptr, kTemplateRoot);
  if (wasActive) activationChanged(*object);
}

void World::forEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& g) {
    if (g.destroyed_) return true;
    if (!includeInactive && !g.activeSelf_) return true;
    if (!visit(g)) return false;
    for (const auto& c : g.children_)
      if (!walk(*c)) return false;
    return true;
  };
  for (const auto* list : {&sceneRoots_, &persistentRoots_})
    for (const auto& root : *list)
      if (!walk(*root)) return;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& r : sceneRoots_)
    out.push_back(r.get());
  for (const auto& r : persistentRoots_)
    out.push_back(r.get());
  return out;
}

GameObject* World::findWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& g) {
    if (g.tag() == tag) found = &g;
    return found == nullptr;
  });
  return found;
}

GameObject* World::find(const std::string& name) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& g) {
    if (g.name() == name) found = &g;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> World::findAll(const std::string& name) const {
  std::vector<GameObject*> out;
  forEachObject([&](GameObject& g) {
    if (g.name() == name) out.push_back(&g);
    return true;
  });
  std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->serial() < b->serial(); });
  return out;
}

// ---- components ---------------------------------------------------------------------------

void World::registerComponent(Component* c) {
  const unsigned mask = c->stepMask();
  const unsigned bits[3] = {Component::kStepFixed, Component::kStepUpdate, Component::kStepLate};
  for (int k = 0; k < 3; ++k) {
    if (!(mask & bits[k])) continue;
    c->stepIndex_[k] = steps_[k].items.size();
    c->inStep_[k] = true;
    steps_[k].items.push_back(c);
  }
  if (deferDepth_ > 0) {
    deferred_.emplace_back(c);
    return;
  }
  runCreation(c);
}

void World::beginDeferredCreation() {
  ++deferDepth_;
}

void World::endDeferredCreation() {
  if (--deferDepth_ > 0) return;
  std::vector<Ref<Component>> list;
  list.swap(deferred_);
  for (auto& ref : list)
    if (Component* c = ref.get()) runCreation(c);
}

void World::runCreation(Component* c) {
  if (c->destroyed_ || c->created_) return;
  if (!c->owner_->activeInHierarchy()) return;  // created when first activated
  c->created_ = true;
  Ref<Component> ref(c);
  guarded(*c, "creation step", [&] { c->onCreate(); });
  if (!ref) return;
  refreshComponent(*c, c->owner_->activeInHierarchy());
}

void World::refreshComponent(Component& c, bool activeInTree) {
  if (c.destroyed_ || deferDepth_ > 0) return;
  if (activeInTree && !c.created_) {
    runCreation(&c);
    return;
  }
  const bool shouldRun = activeInTree && c.enabled_ && c.created_;
  if (shouldRun && !c.enableCalled_) {
    c.enableCalled_ = true;
    if (!c.started_) pendingStart_.emplace_back(&c);
    guarded(c, "enable step", [&] { c.onEnable(); });
  } else if (!shouldRun && c.enableCalled_) {
    c.enableCalled_ = false;
    guarded(c, "disable step", [&] { c.onDisable(); });
  }
  if (!activeInTree) routines_.stopAllOf(c.ownRoutines_);
}

namespace {

// While trees are being switched on this thread, the objects a step destroys at once are torn down
// (their lives end) but freed only once the outermost switch is done: a switch holds the components
// it lists by plain pointers and asks each whether it still lives.
thread_local int treesSwitching = 0;

std::vector<std::unique_ptr<GameObject>>& destroyedWhileSwitching() {
  thread_local std::vector<std::unique_ptr<GameObject>> kept;
  return kept;
}

struct TreeSwitch {
  TreeSwitch() { ++treesSwitching; }
  TreeSwitch(const TreeSwitch&) = delete;
  TreeSwitch& operator=(const TreeSwitch&) = delete;
  ~TreeSwitch() {
    if (--treesSwitching > 0) return;
    auto& kept = destroyedWhileSwitching();
    while (!kept.empty()) {
      std::vector<std::unique_ptr<GameObject>> freed;
      freed.swap(kept);
    }
  }
};

}  // namespace

void World::activationChanged(GameObject& object) {
  // Only the components whose state is to change are listed; most trees switched are small, so
  // they are listed on the stack, the rest beside. A child inactive in itself stays inactive
  // whatever its parents do, so its tree is passed by (a pool of hidden objects under a panel
  // costs nothing when the panel shows or hides).
  const TreeSwitch switching;
  const bool active = object.activeInHierarchy();
  const auto changes = [active](const Component& c) {
    if (c.destroyed_) return false;
    if (active && !c.created_) return true;
    if ((active && c.enabled_ && c.created_) != c.enableCalled_) return true;
    return !active && c.ownRoutines_.hasRoutines();
  };
  constexpr std::size_t kInline = 16;
  Component* listed[kInline];
  std::vector<Component*> more;
  std::size_t count = 0;
  const auto walk = [&](const auto& self, GameObject& g) -> void {
    for (const auto& c : g.components_) {
      if (!changes(*c)) continue;
      if (count < kInline)
        listed[count] = c.get();
      else
        more.emplace_back(c.get());
      ++count;
    }
    for (const auto& child : g.children_)
      if (child->activeSelf_) self(self, *child);
  };
  walk(walk, object);
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = i < kInline ? listed[i] : more[i - kInline];
    if (c->alive()) refreshComponent(*c, c->owner_->activeInHierarchy());
  }
}

// ---- destruction --------------------------------------------------------------------------

void World::destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  markDestroyed(*object);
  object->pendingSlot_ = pendingObjects_.size();
  pendingObjects_.push_back(object);
}

void World::markDestroyed(GameObject& object) {
  object.destroyed_ = true;
  for (auto& c : object.children_)
    markDestroyed(*c);
}

void World::destroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  pendingComponentRefs_.emplace_back(component);
}

void World::destroyImmediate(GameObject* object) {
  if (!object) return;
  destroyNow(object);
}

void World::teardown(GameObject& object) {
  object.destroyed_ = true;
  if (object.pendingSlot_ != GameObject::kNotPending) {
    pendingObjects_[object.pendingSlot_] = nullptr;
    object.pendingSlot_ = GameObject::kNotPending;
  }
  for (auto& c : object.components_) {
    runEndSteps(*c);
    c->destroyed_ = true;
  }
  for (auto& child : object.children_)
    teardown(*child);
  for (auto& c : object.components_)
    unregister(c.get());
  object.endLife();
}

void World::runEndSteps(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    guarded(c, "disable step", [&] { c.onDisable(); });
  }
  if (c.created_ && !c.destroyedCalled_) {
    c.destroyedCalled_ = true;
    guarded(c, "destruction step", [&] { c.onDestroy(); });
  }
}

void World::unregister(Component* c) {
  routines_.stopAllOf(c->ownRoutines_);
  for (int k = 0; k < 3; ++k) {
    if (!c->inStep_[k]) continue;
    StepList& list = steps_[k];
    if (c->stepIndex_[k] < list.items.size() && list.items[c->stepIndex_[k]] == c) {
      list.items[c->stepIndex_[k]] = nullptr;
      ++list.nulls;
    }
    c->inStep_[k] = false;
  }
  c->endLife();
}

void World::runStep(StepKind kind, const char* name, void (Component::*hook)()) {
  std::vector<Component*>& items = steps_[kind].items;
  // Components added during the step wait for the next frame.
  const std::size_t count = items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = items[i];
    if (c && c->enableCalled_ && c->started_ && !c->destroyed_ && !c->owner_->destroyed_ && !c->owner_->held_)
      guarded(*c, name, [&] { (c->*hook)(); });
  }
}

void World::destroyNow(GameObject* object) {
  teardown(*object);
  auto owned = detach(object);
  // owned goes out of scope here and the tree is freed, unless a tree is being switched.
  if (owned && treesSwitching > 0) destroyedWhileSwitching().push_back(std::move(owned));
}

void World::destroyComponentNow(Component* c) {
  runEndSteps(*c);
  unregister(c);
  auto& list = c->owner_->components_;
  std::erase_if(list, [&](const auto& p) { return p.get() == c; });
}

namespace {

void prefetchLines(const void* p, std::size_t bytes) {
  const auto* b = static_cast<const char*>(p);
  for (std::size_t at = 0; at < bytes; at += 64)
    __builtin_prefetch(b + at);
}

}  // namespace

void World::processDestruction() {
  std::size_t done = 0;  // the pending objects before it are torn down
  for (int round = 0; round < 8 && (done < pendingObjects_.size() || !pendingComponentRefs_.empty()); ++round) {
    auto comps = std::move(pendingComponentRefs_);
    pendingComponentRefs_.clear();
    for (auto& ref : comps)
      if (Component* c = ref.get()) destroyComponentNow(c);
    // Torn down in order, then taken out of their lists in one pass a list: taking them out one by
    // one would move every later sibling each time. Only a list's owner is kept: a step run by the
    // teardown may free a torn object, or the list's owner, before the pass. Objects destroyed
    // meanwhile wait for the next round.
    const std::size_t end = pendingObjects_.size();
    std::vector<Ref<GameObject>> owners;
    bool rootsOf[3] = {false, false, false};
    // Objects destroyed in a scattered order lie scattered in memory: each one's lines are fetched
    // in stages a few objects ahead of its teardown: the object with its transform first, then its
    // component list and life token, then its components and theirs, then what the components'
    // own teardown touches elsewhere (Component::fetchAhead).
    const auto prefetchAhead = [this, end](std::size_t i) {
      constexpr std::size_t kObject = 16, kParts = 8, kComponents = 4, kTheirs = 2, kMost = 4;
      if (i + kObject < end)
        if (const GameObject* g = pendingObjects_[i + kObject])
          prefetchLines(g, GameObject::transformOffset() + sizeof(Transform));
      if (i + kParts < end)
        if (const GameObject* g = pendingObjects_[i + kParts]) {
          __builtin_prefetch(g->components_.data());
          __builtin_prefetch(g->life_.get());  // the life token's block
        }
      if (i + kComponents < end)
        if (const GameObject* g = pendingObjects_[i + kComponents])
          for (std::size_t k = 0; k < std::min(g->components_.size(), kMost); ++k) {
            prefetchLines(g->components_[k].get(), 256);
            __builtin_prefetch(g->components_[k]->life_.get());
          }
      if (i + kTheirs < end)
        if (const GameObject* g = pendingObjects_[i + kTheirs])
          for (std::size_t k = 0; k < std::min(g->components_.size(), kMost); ++k)
            g->components_[k]->fetchAhead();
    };
    for (std::size_t i = done; i < end; ++i) {
      prefetchAhead(i);
      GameObject* g = pendingObjects_[i];
      if (!g) continue;  // torn down with an ancestor, or at once
      if (g->parent_) {
        if (owners.empty() || !(owners.back() == g->parent_)) owners.emplace_back(g->parent_);
      } else {
        rootsOf[g->rootKind_] = true;
      }
      teardown(*g);
    }
    // The round's places in the pending list are free now: the torn trees wait there, out of
    // their lists, and are freed after every teardown of the round. No list is left holding a
    // freed object, and no large block is allocated on the way.
    std::vector<GameObject*> lists;
    for (const Ref<GameObject>& owner : owners)
      if (GameObject* p = owner.get()) lists.push_back(p);
    std::sort(lists.begin(), lists.end(), std::less<GameObject*>());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    std::vector<std::unique_ptr<GameObject>> spill;
    std::size_t at = done;
    for (GameObject* p : lists) {
      at = takeOutTorn(p->children_, at, end, spill);
      childrenChanged(*p);
    }
    for (int kind = 0; kind < 3; ++kind)
      if (rootsOf[kind]) at = takeOutTorn(rootList(kind), at, end, spill);
    for (std::size_t i = done; i < at; ++i)
      delete std::exchange(pendingObjects_[i], nullptr);
    spill.clear();
    done = end;
  }
  if (done == pendingObjects_.size()) {
    pendingObjects_.clear();
    return;
  }
  // Destroyed in the last round: torn down next frame, from the start of the list.
  pendingObjects_.erase(pendingObjects_.begin(), pendingObjects_.begin() + static_cast<std::ptrdiff_t>(done));
  std::erase(pendingObjects_, nullptr);
  for (std::size_t i = 0; i < pendingObjects_.size(); ++i)
    pendingObjects_[i]->pendingSlot_ = i;
}

std::size_t World::takeOutTorn(std::vector<std::unique_ptr<GameObject>>& list, std::size_t at, std::size_t end,
                               std::vector<std::unique_ptr<GameObject>>& spill) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]->alive()) {
      list[i]->linkParent(nullptr);
      if (at < end)
        pendingObjects_[at++] = list[i].release();
      else
        spill.push_back(std::move(list[i]));
    } else {
      if (kept != i) list[kept] = std::move(list[i]);
      ++kept;
    }
  }
  list.resize(kept);
  return at;
}

void World::noteMade(GameObject& object) {
  if (heldDepth_ == 0) return;
  object.held_ = true;
  heldObjects_.emplace_back(&object);
}

void World::beginHeldBuild() {
  if (heldDepth_++ > 0) return;
  routines_.setHolding(true);
  tweens_.setHolding(true);
}

void World::endHeldBuild() {
  if (heldDepth_ == 0 || --heldDepth_ > 0) return;
  routines_.setHolding(false);
  tweens_.setHolding(false);
}

void World::holdTree(GameObject& object) {
  if (!object.held_ && !object.destroyed_) {
    object.held_ = true;
    heldObjects_.emplace_back(&object);
  }
  for (const auto& child : object.children_)
    holdTree(*child);
}

void World::holdScene(const Component* running) {
  for (const auto& root : sceneRoots_)
    holdTree(*root);
  sceneHeld_ = true;
  // Routines are started by components only (Component::startRoutine), keyed by the component.
  routines_.holdWhere([running](const void* ownerKey) {
    const auto* c = static_cast<const Component*>(ownerKey);
    return c != running && c->gameObject().held();
  });
}

void World::releaseHeld() {
  for (const Ref<GameObject>& ref : heldObjects_)
    if (GameObject* g = ref.get()) g->held_ = false;
  heldObjects_.clear();
  sceneHeld_ = false;
  routines_.releaseHeld();
  tweens_.releaseHeld();
}

std::vector<Ref<Component>> World::suspendDeferredCreation() {
  std::vector<Ref<Component>> waiting;
  waiting.swap(deferred_);
  if (deferDepth_ > 0) --deferDepth_;
  return waiting;
}

void World::resumeDeferredCreation(std::vector<Ref<Component>> waiting) {
  ++deferDepth_;
  deferred_.insert(deferred_.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

void World::unloadSceneObjects() {
  for (auto& root : sceneRoots_)
    teardown(*root);
  // Freeing a late board's tens of thousands of objects took as long as tearing them down: the
  // trees are freed over the next frames instead.
  unloaded_.insert(unloaded_.end(), std::make_move_iterator(sceneRoots_.begin()),
                   std::make_move_iterator(sceneRoots_.end()));
  sceneRoots_.clear();
}

void World::freeUnloaded(std::size_t objects) {
  for (; objects > 0 && !unloaded_.empty(); --objects) {
    // Down the last children to a leaf, so that no object is freed before its children.
    GameObject* leaf = unloaded_.back().get();
    while (!leaf->children_.empty())
      leaf = leaf->children_.back().get();
    if (GameObject* parent = leaf->parent_)
      parent->children_.pop_back();
    else
      unloaded_.pop_back();
  }
}

// ---- instantiation ------------------------------------------------------------------------

std::unique_ptr<GameObject> World::cloneTree(const GameObject& original, CloneMap& map,
                                             GameObject* newParent) {
  auto copy = GameObject::make(*this, original.name(), original.rectTransform() != nullptr);
  copy->serial_ = nextSerial_++;
  noteMade(*copy);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->linkParent(newParent);
  copy->transform_->copyFrom(*original.transform_);
  map.add(&original, copy.get());
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    auto cc = c->cloneComponent();
    if (!cc) {
      Log::error("component ", c->typeName(), " of ", original.name(), " cannot be copied");
      continue;
    }
    cc->created_ = cc->started_ = cc->enableCalled_ = cc->destroyed_ = cc->destroyedCalled_ = false;
    map.add(c.get(), cc.get());
    copy->attach(std::move(cc));
  }
  for (const auto& child : original.children_) {
    if (child->destroyed_) continue;
    copy->children_.push_back(cloneTree(*child, map, copy.get()));
  }
  return copy;
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
  beginDeferredCreation();
  CloneMap map;
  auto copy = cloneTree(original, map, nullptr);
  std::function<void(GameObject&)> remap = [&](GameObject& g) {
    for (auto& c : g.components_)
      c->remapRefs(map);
    for (auto& child : g.children_)
      remap(*child);
  };
  remap(*copy);
  GameObject* raw = copy.get();
  adopt(std::move(copy), parent, kSceneRoot);
  if (RectTransform* r = raw->rectTransform()) r->relayout();
  endDeferredCreation();
  return raw;
}

// ---- the frame ----------------------------------------------------------------------------

void World::frame(float dt) {
  update(dt);
  endFrame();
}

void World::update(float dt) {
  const float raw = std::clamp(dt, 0.0f, kMaxDeltaTime);
  time_.unscaledDeltaTime = raw;
  time_.deltaTime = raw * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += raw;
  ++time_.frameCount;
  clock_.advance(raw);
  routines_.beginFrame(time_.frameCount, time_.time, time_.unscaledTime);
  // Modules by index: a hook may create a module (World::module), which grows the list.
  for (std::size_t i = 0; i < moduleOrder_.size(); ++i)
    moduleOrder_[i]->frameStart(*this);

  scenes_->advance();

  // First-active steps of the components enabled since the last frame, in that order.
  std::vector<Ref<Component>> starting;
  starting.swap(pendingStart_);
  std::vector<Ref<Component>> held;
  for (const Ref<Component>& ref : starting) {
    Component* c = ref.get();
    if (c && c->owner_->held_) {
      held.push_back(ref);
    } else if (c && c->enableCalled_ && !c->started_ && !c->destroyed_ && !c->owner_->destroyed_) {
      c->started_ = true;
      guarded(*c, "first-active step", [&] { c->onStart(); });
    }
  }
  // Held components start first once released, in the order they were enabled.
  if (!held.empty()) pendingStart_.insert(pendingStart_.begin(), held.begin(), held.end());

  // A held scene takes no fixed steps (nor physics), so its steps keep their phase to the frames.
  if (!sceneHeld_) fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < 16) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    ++steps;
    runStep(kFixedStep, "fixed step", &Component::onFixedUpdate);
    for (std::size_t m = 0; m < moduleOrder_.size(); ++m)
      moduleOrder_[m]->fixedStep(*this, time_.fixedDeltaTime);
  }

  runStep(kUpdateStep, "per-frame step", &Component::onUpdate);

  routines_.runFrame();
  for (std::size_t i = 0; i < moduleOrder_.size(); ++i)
    moduleOrder_[i]->afterUpdate(*this);

  runStep(kLateStep, "late step", &Component::onLateUpdate);

  tweens_.update(time_.deltaTime, time_.unscaledDeltaTime);
  messages_.update(time_.deltaTime);
  for (std::size_t i = 0; i < moduleOrder_.size(); ++i)
    moduleOrder_[i]->lateFrame(*this);
}

void World::endFrame() {
  routines_.runEndOfFrame();
  processDestruction();
  // About 2-3 ms a frame at a late board's half a microsecond an object.
  freeUnloaded(4096);
  scenes_->activatePending();
  for (std::size_t i = 0; i < moduleOrder_.size(); ++i)
    moduleOrder_[i]->endFrame(*this);
  for (int k = 0; k < 3; ++k) {
    StepList& list = steps_[k];
    if (list.nulls <= 256 || list.nulls * 4 <= list.items.size()) continue;
    std::erase(list.items, nullptr);
    list.nulls = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i)
      list.items[i]->stepIndex_[k] = i;
  }
}

}  // namespace engine
