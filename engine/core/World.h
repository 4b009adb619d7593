#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageDispatcher.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;
class SceneManager;

/// A service of the world with hooks into the frame (input, physics, UI layout, audio...).
/// Created on first use by World::module<T>(), destroyed with the world in reverse order.
class WorldModule {
 public:
  virtual ~WorldModule() = default;
  /// Before any step of the frame.
  virtual void frameStart(World& world) {}
  /// After each fixed step of the components.
  virtual void fixedStep(World& world, float dt) {}
  /// After the per-frame steps and routines, before the late steps (navigation agents move here).
  virtual void afterUpdate(World& world) {}
  /// After tweens, before rendering.
  virtual void lateFrame(World& world) {}
  /// At the very end of the frame, after destruction.
  virtual void endFrame(World& world) {}
};

/// Pixel size of the screen (window or offscreen target).
struct ScreenSize {
  int width = 640;
  int height = 1120;
};

/// One running game: every scene object, the persistent objects, the managers' instances, time,
/// routines, tweens and the modules. Tests build a fresh world and throw it away. The world made
/// last (and still alive) is the current one, which the game's static accessors reach.
class World {
 public:
  World();
  World(const World&) = delete;
  ~World();

  static World& current();
  static World* currentOrNull();

  // ---- objects ----
  /// A new active 3-D object, a root of the current scene unless a parent is given.
  GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
  /// A new UI object (with a RectTransform).
  GameObject* createUIObject(const std::string& name, GameObject* parent = nullptr);
  /// A deep copy of a tree: same component classes, references inside the tree re-pointed.
  GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
  /// Destroys an object with its children at the end of the frame.
  void destroy(GameObject* object);
  void destroy(Component* component);
  /// Destroys at once (not from inside the object's own steps).
  void destroyImmediate(GameObject* object);
  /// Keeps the object's root across scene loads.
  void keepAcrossLoads(GameObject* object);
  /// Moves a root object into the template store: never active, found or stepped; instantiate copies it.
  void moveToTemplates(GameObject* object);

  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject(
        [&](GameObject& g) {
          if (!found) found = g.getComponent<T>();
          return found == nullptr;
        },
        includeInactive);
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject(
        [&](GameObject& g) {
          for (T* t : g.getComponents<T>())
            out.push_back(t);
          return true;
        },
        includeInactive);
    return out;
  }
  /// The first active object with this tag, or nullptr.
  GameObject* findWithTag(const std::string& tag) const;
  /// The first active object with this name, or nullptr.
  GameObject* find(const std::string& name) const;
  /// Active objects with this name, in creation order.
  std::vector<GameObject*> findAll(const std::string& name) const;
  /// Visits scene and persistent objects depth first; the visitor returns false to stop.
  void forEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive = false) const;
  /// Root objects of the current scene and the persistent roots.
  std::vector<GameObject*> roots() const;

  // ---- one instance per type (the game's managers) ----
  template <class T>
  T* instanceOf() const {
    auto it = instances_.find(std::type_index(typeid(T)));
    return it == instances_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void setInstance(T* instance) {
    instances_[std::type_index(typeid(T))] = Ref<Component>(instance);
  }

  // ---- modules ----
  template <class T>
  T& module() {
    auto it = modules_.find(std::type_index(typeid(T)));
    if (it != modules_.end()) return static_cast<T&>(*it->second);
    auto m = std::make_unique<T>(*this);
    T& ref = *m;
    moduleOrder_.push_back(m.get());
    modules_.emplace(std::type_index(typeid(T)), std::move(m));
    return ref;
  }
  template <class T>
  T* findModule() const {
    auto it = modules_.find(std::type_index(typeid(T)));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  WallClock& clock() { return clock_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  MessageDispatcher& messages() { return messages_; }
  SceneManager& scenes() { return *scenes_; }
  ScreenSize& screen() { return screen_; }
  const ScreenSize& screen() const { return screen_; }

  // ---- the frame ----
  /// Runs one frame of dt seconds (unscaled): update() then endFrame(), without rendering.
  void frame(float dt);
  /// Everything up to rendering. The order, once per frame:
  ///  1. time (and a manual wall clock) advance; modules' frameStart (input phases)
  ///  2. scene loads in progress advance
  ///  3. first-active steps of components that have not started
  ///  4. fixed steps (0, 1 or more), each followed by the modules' fixedStep (physics)
  ///  5. per-frame steps, in creation order
  ///  6. routines, then the modules' afterUpdate (navigation agents)
  ///  7. late per-frame steps
  ///  8. tweens and delayed calls; delayed messages
  ///  9. modules' lateFrame (UI layout)
  /// Rendering comes next, then endFrame().
  void update(float dt);
  /// 10. routines waiting for the end of the frame, pending destruction, scene activation,
  ///     modules' endFrame.
  void endFrame();

  /// The application is paused (true) or resumed (false); raised by the platform layer.
  Event<bool> applicationPause;
  /// The application is about to quit.
  Event<> applicationQuit;
  /// Asks the runner to end the run after this frame; a non-zero code becomes the process's exit
  /// code (the first one asked for wins).
  void requestQuit(int exitCode = 0) {
    quitRequested_ = true;
    if (exitCode_ == 0) exitCode_ = exitCode;
  }
  bool quitRequested() const { return quitRequested_; }
  /// The exit code asked for with requestQuit (0 when none).
  int exitCode() const { return exitCode_; }

  // ---- builds spread over frames ----
  /// Code run between beginHeldBuild() and endHeldBuild() is held: the objects it makes get their
  /// creation and enable steps as usual, but no first-active, per-frame, late, fixed or animation
  /// steps, and the routines it starts and the tweens it adds wait, until releaseHeld(). So a
  /// tree built piece by piece over several frames starts as the same tree built in one frame:
  /// nothing of it moves in the frames between. The brackets nest; one build is held at a time.
  void beginHeldBuild();
  void endHeldBuild();
  /// Lets everything held run from the next frame on, as if it had all been made now.
  void releaseHeld();
  /// Holds every object of the loaded scenes as a held build holds what it makes, the routines
  /// of their components but those of `running` (whose routine builds), the fixed steps with
  /// the physics, and the agents, until releaseHeld(): a scene whose start-up builds over frames stands still
  /// meanwhile, as if the build took none.
  void holdScene(const Component* running);
  /// True from holdScene() until releaseHeld().
  bool sceneHeld() const { return sceneHeld_; }
  /// Closes a collection of deferred creation steps for now without running them (a scene
  /// built over frames); resumeDeferredCreation() opens it again with them first.
  std::vector<Ref<Component>> suspendDeferredCreation();
  void resumeDeferredCreation(std::vector<Ref<Component>> waiting);

  /// Called by the scene manager: destroys the current scene's objects now.
  void unloadSceneObjects();
  /// Collects the creation steps of components added until endDeferredCreation().
  void beginDeferredCreation();
  void endDeferredCreation();

 private:
  friend class GameObject;
  friend class Component;

  enum RootKind { kSceneRoot = 0, kPersistentRoot = 1, kTemplateRoot = 2 };

  GameObject* makeObject(const std::string& name, GameObject* parent, bool ui);
  std::vector<std::unique_ptr<GameObject>>& rootList(int kind);
  std::unique_ptr<GameObject> detach(GameObject* object);
  void adopt(std::unique_ptr<GameObject> object, GameObject* parent, int rootKind);
  void registerComponent(Component* c);
  void runCreation(Component* c);
  void activationChanged(GameObject& object);
  void refreshComponent(Component& c, bool activeInTree);
  void destroyNow(GameObject* object);
  void teardown(GameObject& object);
  static void markDestroyed(GameObject& object);
  void destroyComponentNow(Component* c);
  /// The disable step (if enabled) and the destruction step (once, if created) of a dying component.
  void runEndSteps(Component& c);
  /// Takes a dead component out of the world: its routines, its step slots, its life.
  void unregister(Component* c);
  void processDestruction();
  /// Takes the torn-down objects out of a child or root list, keeping the others' order, into the
  /// pending list's places from `at` on, before `end` (past it into `spill`); returns the next place.
  std::size_t takeOutTorn(std::vector<std::unique_ptr<GameObject>>& list, std::size_t at, std::size_t end,
                          std::vector<std::unique_ptr<GameObject>>& spill);
  std::unique_ptr<GameObject> cloneTree(const GameObject& original, CloneMap& map, GameObject* newParent);

  Time time_;
  WallClock clock_;
  Random random_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  MessageDispatcher messages_;
  std::unique_ptr<SceneManager> scenes_;
  ScreenSize screen_;

  std::vector<std::unique_ptr<GameObject>> sceneRoots_;
  std::vector<std::unique_ptr<GameObject>> persistentRoots_;
  std::vector<std::unique_ptr<GameObject>> templateRoots_;
  // Scene trees a scene change tore down, dead to the game, freed leaves first a share a frame.
  std::vector<std::unique_ptr<GameObject>> unloaded_;
  void freeUnloaded(std::size_t objects);
  /// Components that have one repeating step, in creation order; null once destroyed.
  struct StepList {
    std::vector<Component*> items;
    std::size_t nulls = 0;
  };
  enum StepKind { kFixedStep = 0, kUpdateStep = 1, kLateStep = 2 };
  void runStep(StepKind kind, const char* name, void (Component::*hook)());
  StepList steps_[3];
  /// Components enabled but not started yet (their first-active step comes first).
  std::vector<Ref<Component>> pendingStart_;
  // Objects to tear down at the frame's end, each knowing its place (GameObject::pendingSlot_):
  // one torn down sooner leaves a null there.
  std::vector<GameObject*> pendingObjects_;
  std::vector<Ref<Component>> pendingComponentRefs_;
  // Checked handles: a component destroyed before its deferred creation is passed over.
  std::vector<Ref<Component>> deferred_;
  int deferDepth_ = 0;
  int heldDepth_ = 0;
  std::vector<Ref<GameObject>> heldObjects_;
  bool sceneHeld_ = false;
  void holdTree(GameObject& object);
  /// Marks an object made while a held build is open.
  void noteMade(GameObject& object);
  std::uint64_t nextSerial_ = 1;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  int exitCode_ = 0;

  std::unordered_map<std::type_index, Ref<Component>> instances_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldModule>> modules_;
  std::vector<WorldModule*> moduleOrder_;
  World* previous_ = nullptr;
};

}  // namespace engine
