#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

class Probe : public Component {
  ENGINE_COMPONENT(Probe)
 public:
  std::string tag = "p";
  Ref<GameObject> other;
  void remapRefs(const CloneMap& m) override { m.remap(other); }

 protected:
  void log(const char* what) {
    if (g_events) g_events->push_back(tag + ":" + what);
  }
  void onCreate() override { log("create"); }
  void onEnable() override { log("enable"); }
  void onStart() override { log("start"); }
  void onUpdate() override { log("update"); }
  void onLateUpdate() override { log("late"); }
  void onDisable() override { log("disable"); }
  void onDestroy() override { log("destroy"); }
};

// Destroys `other` at once in its disable step.
class Destroyer : public Probe {
  ENGINE_COMPONENT(Destroyer)
 protected:
  void onDisable() override {
    Probe::onDisable();
    if (GameObject* g = other.get()) world().destroyImmediate(g);
  }
};

struct WorldTest : ::testing::Test {
  std::vector<std::string> events;
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
};

}  // namespace

TEST_F(WorldTest, StepsRunInTheirOrderAcrossFrames) {
  World world;
  GameObject* g = world.createObject("a");
  g->addComponent<Probe>();
  EXPECT_EQ(events, (std::vector<std::string>{"p:create", "p:enable"}));
  events.clear();
  world.frame(1.0f / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"p:start", "p:update", "p:late"}));
  events.clear();
  Ref<GameObject> ref(g);
  world.destroy(g);
  EXPECT_EQ(world.find("a"), nullptr) << "an object being destroyed is no longer found";
  EXPECT_TRUE(ref) << "but it lives until the end of the frame";
  world.frame(1.0f / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"p:disable", "p:destroy"}))
      << "an object being destroyed gets no more steps";
  EXPECT_EQ(world.find("a"), nullptr);
}

TEST_F(WorldTest, InactiveObjectsDeferCreationAndGetNoSteps) {
  World world;
  GameObject* parent = world.createObject("parent");
  parent->setActive(false);
  GameObject* child = world.createObject("child", parent);
  child->addComponent<Probe>();
  world.frame(1.0f / 60);
  EXPECT_TRUE(events.empty());
  parent->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"p:create", "p:enable"}));
  events.clear();
  parent->setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"p:disable"}));
}

// A tree switched on or off steps the components it switches: those below a child hidden in itself,
// and those switched off themselves, are passed by, and take their steps when they are shown.
TEST_F(WorldTest, SwitchingATreeStepsOnlyWhatItSwitches) {
  World world;
  GameObject* panel = world.createObject("panel");
  GameObject* shown = world.createObject("shown", panel);
  GameObject* hidden = world.createObject("hidden", panel);
  hidden->setActive(false);
  GameObject* below = world.createObject("below", hidden);
  for (auto [g, tag] : {std::pair{panel, "panel"}, {shown, "shown"}, {hidden, "hidden"}, {below, "below"}})
    g->addComponent<Probe>()->tag = tag;
  Probe* off = shown->addComponent<Probe>();
  off->tag = "off";
  off->setEnabled(false);
  events.clear();
  using Steps = std::vector<std::string>;
  struct Case {
    const char* name;
    GameObject* object;
    bool active;
    Steps steps;
  } cases[] = {
      {"the panel hidden", panel, false, {"panel:disable", "shown:disable"}},
      {"a child shown under the hidden panel", hidden, true, {}},
      {"the panel shown: the child shown meanwhile comes too",
       panel,
       true,
       {"panel:enable", "shown:enable", "hidden:create", "hidden:enable", "below:create", "below:enable"}},
      {"the child hidden", hidden, false, {"hidden:disable", "below:disable"}},
      {"the panel hidden again", panel, false, {"panel:disable", "shown:disable"}},
      {"and shown", panel, true, {"panel:enable", "shown:enable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    c.object->setActive(c.active);
    EXPECT_EQ(events, c.steps);
  }
  events.clear();
  off->setEnabled(true);
  EXPECT_EQ(events, Steps{"off:enable"}) << "created while shown, enabled only now";
}

// A step run by a switch that destroys at once what the switch was still to reach: the destroyed
// tree's end steps run once, by its teardown, and the switch goes on with the rest.
TEST_F(WorldTest, ASwitchGoesOnPastWhatItsStepsDestroyAtOnce) {
  World world;
  GameObject* panel = world.createObject("panel");
  GameObject* first = world.createObject("first", panel);
  GameObject* doomed = world.createObject("doomed", panel);
  world.createObject("below", doomed)->addComponent<Probe>()->tag = "below";
  GameObject* last = world.createObject("last", panel);
  auto* destroyer = first->addComponent<Destroyer>();
  destroyer->tag = "first";
  destroyer->other = Ref<GameObject>(doomed);
  doomed->addComponent<Probe>()->tag = "doomed";
  last->addComponent<Probe>()->tag = "last";
  events.clear();
  panel->setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"first:disable", "doomed:disable", "doomed:destroy",
                                              "below:disable", "below:destroy", "last:disable"}));
  EXPECT_EQ(world.find("doomed"), nullptr);
  events.clear();
  panel->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"first:enable", "last:enable"}));
}

// A template builder may throw away part of what it built before the deferred creation steps run:
// only the survivors are created.
TEST_F(WorldTest, DeferredCreationPassesOverObjectsDestroyedMeanwhile) {
  World world;
  world.beginDeferredCreation();
  GameObject* scratch = world.createObject("scratch");
  scratch->addComponent<Probe>()->tag = "gone";
  GameObject* kept = world.createObject("kept");
  kept->addComponent<Probe>()->tag = "kept";
  world.destroyImmediate(scratch);
  EXPECT_TRUE(events.empty());
  world.endDeferredCreation();
  EXPECT_EQ(events, (std::vector<std::string>{"kept:create", "kept:enable"}));
}

TEST_F(WorldTest, RefsExpireWhenTheObjectIsDestroyed) {
  World world;
  GameObject* g = world.createObject("a");
  Ref<GameObject> ref(g);
  Ref<Probe> comp(g->addComponent<Probe>());
  world.destroy(g);
  world.frame(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
}

namespace {

/// On its destruction step destroys another object at once, or at the end of the frame.
class Dropper : public Probe {
  ENGINE_COMPONENT(Dropper)
 public:
  Ref<GameObject> now, later;

 protected:
  void onDestroy() override {
    Probe::onDestroy();
    if (GameObject* g = now.get()) world().destroyImmediate(g);
    if (GameObject* g = later.get()) world().destroy(g);
  }
};

std::vector<std::string> namesOf(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (const GameObject* g : objects)
    out.push_back(g->name());
  return out;
}

std::vector<std::string> childNames(const GameObject& parent) {
  std::vector<std::string> out;
  for (const auto& c : parent.children())
    out.push_back(c->name());
  return out;
}

}  // namespace

// Objects destroyed in one frame are torn down in the order they were destroyed, and leave their
// siblings and the roots in their order; a destruction step may destroy others, at once (here the
// parent of an object torn down just before) or at the end of the frame.
TEST_F(WorldTest, ObjectsDestroyedTogetherLeaveTheOthersInOrder) {
  World world;
  auto make = [&](const std::string& name, GameObject* parent = nullptr) {
    GameObject* g = world.createObject(name, parent);
    g->addComponent<Probe>()->tag = name;
    return g;
  };
  std::vector<GameObject*> roots;
  for (int i = 0; i < 6; ++i)
    roots.push_back(make("r" + std::to_string(i)));
  GameObject* keep = make("keep");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 8; ++i)
    kids.push_back(make("k" + std::to_string(i), keep));
  GameObject* box = make("box");
  GameObject* inBox = make("inBox", box);
  make("inBox2", box);
  GameObject* shelf = make("shelf");
  GameObject* onShelf = make("onShelf", shelf);
  GameObject* last = make("last");
  GameObject* dropper = world.createObject("dropper", keep);
  Dropper* d = dropper->addComponent<Dropper>();
  d->tag = "dropper";
  d->now = shelf;
  d->later = last;
  world.frame(1.0f / 60);
  events.clear();

  for (GameObject* g : {kids[0], roots[1], inBox, kids[4], box, onShelf, dropper, roots[5], kids[7]})
    world.destroy(g);
  world.frame(1.0f / 60);

  std::vector<std::string> destroyed;
  for (const std::string& e : events)
    if (e.ends_with(":destroy")) destroyed.push_back(e.substr(0, e.size() - 8));
  EXPECT_EQ(destroyed, (std::vector<std::string>{"k0", "r1", "inBox", "k4", "box", "inBox2", "onShelf",
                                                 "dropper", "shelf", "r5", "k7", "last"}));
  EXPECT_EQ(namesOf(world.roots()), (std::vector<std::string>{"r0", "r2", "r3", "r4", "keep"}));
  EXPECT_EQ(childNames(*keep), (std::vector<std::string>{"k1", "k2", "k3", "k5", "k6"}));
  for (std::size_t i = 0; i < keep->children().size(); ++i) {
    EXPECT_EQ(keep->children()[i]->siblingIndex(), i);
    EXPECT_EQ(keep->children()[i]->parent(), keep);
  }
  EXPECT_EQ(world.find("inBox2"), nullptr);
  EXPECT_NE(world.find("k6"), nullptr);
}

TEST_F(WorldTest, InstantiateCopiesClassesAndRepointsInnerReferences) {
  World world;
  GameObject* tmpl = world.createObject("T");
  GameObject* inner = world.createObject("inner", tmpl);
  GameObject* outside = world.createObject("outside");
  Probe* p = tmpl->addComponent<Probe>();
  p->tag = "copy";
  p->other = Ref<GameObject>(inner);
  inner->addComponent<Probe>()->other = Ref<GameObject>(outside);
  world.moveToTemplates(tmpl);
  events.clear();

  GameObject* copy = world.instantiate(*tmpl);
  Probe* cp = copy->getComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->tag, "copy");
  EXPECT_EQ(cp->other.get(), copy->find("inner"));
  EXPECT_EQ(copy->find("inner")->getComponent<Probe>()->other.get(), outside);
  EXPECT_EQ(events.front(), "copy:create");
  EXPECT_EQ(world.findAll("T").size(), 1u) << "the template itself is never found";
}

TEST_F(WorldTest, SceneLoadReplacesSceneObjectsAndKeepsPersistentOnes) {
  World world;
  int built = 0;
  world.scenes().registerScene("A", [&](World& w) {
    ++built;
    w.createObject("fromA")->addComponent<Probe>();
  });
  world.scenes().registerScene("B", [&](World& w) { w.createObject("fromB"); });
  world.scenes().loadImmediately("A");
  GameObject* keep = world.createObject("keep");
  world.keepAcrossLoads(keep);
  auto load = world.scenes().loadAsync("B");
  load->allowActivation = false;
  for (int i = 0; i < 3; ++i)
    world.frame(0.016f);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_NE(world.find("fromA"), nullptr);
  load->allowActivation = true;
  world.frame(0.016f);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(world.find("fromA"), nullptr);
  EXPECT_NE(world.find("fromB"), nullptr);
  EXPECT_NE(world.find("keep"), nullptr);
  EXPECT_EQ(world.scenes().activeName(), "B");
  EXPECT_EQ(built, 1);
}

// Tells when its object is freed, and whether its parent was freed before it.
class FreedProbe : public Component {
  ENGINE_COMPONENT(FreedProbe)
 public:
  struct Log {
    std::set<int> freed;
    bool parentFirst = false;
  };
  Log* log = nullptr;
  int id = 0, parentId = -1;
  ~FreedProbe() override {
    if (!log) return;
    log->parentFirst |= log->freed.count(parentId) > 0;
    log->freed.insert(id);
  }
};

// A scene of `roots` trees of chains three deep, `perRoot` objects under each root.
void buildFreedTrees(World& w, FreedProbe::Log& log, int roots, int perRoot) {
  int next = 0;
  auto probe = [&](GameObject* g, int parentId) {
    auto* p = g->addComponent<FreedProbe>();
    p->log = &log;
    p->id = next++;
    p->parentId = parentId;
    return p->id;
  };
  for (int r = 0; r < roots; ++r) {
    GameObject* root = w.createObject("root");
    const int rootId = probe(root, -1);
    for (int i = 0; i < perRoot / 3; ++i) {
      GameObject* a = w.createObject("a", root);
      GameObject* b = w.createObject("b", a);
      const int bId = probe(b, probe(a, rootId));
      probe(w.createObject("c", b), bId);
    }
  }
}

// The old scene's objects are gone from the game in the frame it is replaced; their memory is
// freed over the next frames, each object after its children, all of it however the world ends.
TEST_F(WorldTest, AReplacedSceneIsFreedOverTheNextFramesChildrenFirst) {
  constexpr int kRoots = 3, kPerRoot = 3000;
  constexpr std::size_t kTotal = kRoots * (kPerRoot + 1);
  for (const bool dropWorld : {false, true}) {
    SCOPED_TRACE(dropWorld ? "world dropped" : "frames run");
    FreedProbe::Log log;
    {
      World world;
      world.scenes().registerScene("Big", [&](World& w) { buildFreedTrees(w, log, kRoots, kPerRoot); });
      world.scenes().registerScene("Small", [](World& w) { w.createObject("small"); });
      world.scenes().loadImmediately("Big");
      world.scenes().load("Small");
      world.frame(0.016f);
      EXPECT_EQ(world.find("root"), nullptr);
      EXPECT_NE(world.find("small"), nullptr);
      EXPECT_TRUE(log.freed.empty()) << "the replacing frame frees nothing";
      int frames = 0;
      while (!dropWorld && log.freed.size() < kTotal && frames < 20) {
        world.frame(0.016f);
        ++frames;
      }
      if (!dropWorld) {
        EXPECT_GE(frames, 2) << "spread over frames";
        EXPECT_NE(world.find("small"), nullptr);
      }
    }
    EXPECT_EQ(log.freed.size(), kTotal);
    EXPECT_FALSE(log.parentFirst) << "an object freed before one of its children";
  }
}

TEST_F(WorldTest, EulerAnglesReadBackNormalised) {
  World world;
  Transform& t = world.createObject("t")->transform();
  const glm::vec3 cases[] = {{20, 45, 0}, {0, 270, 0}, {-10, -90, 5}, {30, 180, 350}};
  for (const auto& e : cases) {
    t.setLocalEulerAngles(e);
    const glm::vec3 back = t.localEulerAngles();
    const glm::quat again = Transform::rotationOf(back);
    EXPECT_NEAR(std::abs(glm::dot(again, t.localRotation())), 1.0f, 1e-5f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  t.setLocalEulerAngles({0, 90, 0});
  EXPECT_NEAR(t.forward().x, 1.0f, 1e-5f) << "yaw 90 faces +x";
  t.setLocalEulerAngles({20, 0, 0});
  EXPECT_LT(t.forward().y, 0.0f) << "positive pitch looks down";
}

namespace {

class Ticker : public Component {
  ENGINE_COMPONENT(Ticker)
 public:
  int ticks = 0;

 protected:
  void onUpdate() override { ++ticks; }
};

// Inherits its per-frame step without declaring one.
class QuietTicker : public Ticker {
  ENGINE_COMPONENT(QuietTicker)
};

class Still : public Component {
  ENGINE_COMPONENT(Still)
};

}  // namespace

TEST(WorldSteps, OnlyClassesWithARepeatingStepAreSteppedAndInheritedStepsCount) {
  EXPECT_EQ(Still().stepMask(), 0u);
  EXPECT_EQ(Ticker().stepMask(), Component::kStepUpdate);
  EXPECT_EQ(QuietTicker().stepMask(), Component::kStepUpdate);
  World world;
  auto* a = world.createObject("a")->addComponent<QuietTicker>();
  world.createObject("b")->addComponent<Still>();
  for (int i = 0; i < 3; ++i)
    world.frame(1.0f / 60);
  EXPECT_EQ(a->ticks, 3);
}

namespace {

std::vector<std::string> destroyedIn(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const std::string& e : events)
    if (e.ends_with(":destroy")) out.push_back(e.substr(0, e.size() - 8));
  return out;
}

}  // namespace

// An object waiting for the frame's end that goes sooner, with a parent a destruction step destroys
// at once, is torn down once; destruction steps that destroy others round after round, past the
// rounds of one frame, leave the rest to the next frame's end, in their order, where one of them
// may again go sooner.
TEST_F(WorldTest, ObjectsDestroyedSoonerOrLaterAreTornDownOnceInOrder) {
  World world;
  auto make = [&](const std::string& name, GameObject* parent = nullptr) {
    GameObject* g = world.createObject(name, parent);
    g->addComponent<Probe>()->tag = name;
    return g;
  };
  GameObject* p = make("p");
  GameObject* x = make("x", p);
  GameObject* dropperObject = world.createObject("d");
  Dropper* d = dropperObject->addComponent<Dropper>();
  d->tag = "d";
  d->now = p;
  // A chain: each link's destruction destroys the next at the frame's end; the last two of one
  // frame's rounds destroy y with the link after them, and that link destroys y at once.
  std::vector<GameObject*> chain;
  for (int i = 0; i < 12; ++i) {
    chain.push_back(world.createObject("c" + std::to_string(i)));
    chain.back()->addComponent<Dropper>()->tag = "c" + std::to_string(i);
  }
  GameObject* y = make("y");
  for (int i = 0; i + 1 < 12; ++i)
    chain[static_cast<std::size_t>(i)]->getComponent<Dropper>()->later = chain[static_cast<std::size_t>(i) + 1];
  Dropper* extra = chain[7]->addComponent<Dropper>();
  extra->tag = "c7b";
  extra->later = y;
  chain[8]->getComponent<Dropper>()->now = y;
  world.frame(1.0f / 60);
  events.clear();

  world.destroy(dropperObject);
  world.destroy(x);
  world.destroy(chain[0]);
  world.frame(1.0f / 60);
  EXPECT_EQ(destroyedIn(events), (std::vector<std::string>{"d", "p", "x", "c0", "c1", "c2", "c3", "c4", "c5",
                                                           "c6", "c7", "c7b"}));
  EXPECT_EQ(world.find("c8"), nullptr) << "being destroyed";
  EXPECT_EQ(world.find("y"), nullptr) << "being destroyed";
  events.clear();
  world.frame(1.0f / 60);
  EXPECT_EQ(destroyedIn(events), (std::vector<std::string>{"c8", "y", "c9", "c10", "c11"}));
  EXPECT_TRUE(world.roots().empty());
}

namespace {

/// Reads its object's transform (its scale) and name when its destruction step runs and when it is freed.
class PoseReader : public Component {
  ENGINE_COMPONENT(PoseReader)
 public:
  std::vector<std::string>* seen = nullptr;
  ~PoseReader() override {
    if (seen) seen->push_back("freed at " + std::to_string(transform().localScale().x));
  }

 protected:
  void onDestroy() override {
    if (seen) seen->push_back(gameObject().name() + " at " + std::to_string(transform().localScale().x));
  }
};

}  // namespace

// An object's transform (a UI rectangle for UI objects) lives as long as the object's components,
// however the object goes: destroyed at the frame's end, at once, with its parent, or with the world.
TEST_F(WorldTest, AnObjectsTransformOutlivesItsComponents) {
  enum How { kAtFrameEnd, kAtOnce, kWithParent, kWithWorld };
  for (const How how : {kAtFrameEnd, kAtOnce, kWithParent, kWithWorld})
    for (const bool ui : {false, true}) {
      SCOPED_TRACE(testing::Message() << "case " << how << (ui ? ", UI" : ", 3-D"));
      std::vector<std::string> seen;
      {
        World world;
        GameObject* parent = ui ? world.createUIObject("parent") : world.createObject("parent");
        GameObject* g = ui ? world.createUIObject("g", parent) : world.createObject("g", parent);
        EXPECT_EQ(g->rectTransform() != nullptr, ui);
        EXPECT_EQ(&g->transform().gameObject(), g);
        if (ui) g->rectTransform()->setAnchoredPosition({7, 2});
        g->transform().setLocalScale(3);
        g->addComponent<PoseReader>()->seen = &seen;
        GameObject* copy = world.instantiate(*g);
        copy->transform().setLocalScale(5);
        copy->getComponent<PoseReader>()->seen = &seen;
        EXPECT_EQ(copy->rectTransform() != nullptr, ui);
        world.frame(1.0f / 60);
        if (how == kAtFrameEnd) {
          world.destroy(g);
          world.destroy(copy);
          world.frame(1.0f / 60);
        } else if (how == kAtOnce) {
          world.destroyImmediate(g);
          world.destroyImmediate(copy);
        } else if (how == kWithParent) {
          copy->setParent(parent, false);
          world.destroy(parent);
          world.frame(1.0f / 60);
        }
        if (how != kWithWorld) {
          EXPECT_EQ(seen.size(), 4u);
        }
      }
      std::sort(seen.begin(), seen.end());
      EXPECT_EQ(seen, (std::vector<std::string>{"freed at 3.000000", "freed at 5.000000", "g at 3.000000",
                                                "g at 5.000000"}));
    }
}

// Life tokens are reused once nothing refers to them: references to destroyed objects stay dead
// while new objects take the memory, wherever the last reference is dropped (here on another
// thread), and references outlive the world.
TEST_F(WorldTest, ReferencesToDestroyedObjectsStayDeadAsNewObjectsComeAndGo) {
  std::vector<Ref<GameObject>> dead;
  std::vector<Ref<Probe>> deadProbes;
  {
    World world;
    for (int round = 0; round < 3; ++round) {
      std::vector<GameObject*> made;
      for (int i = 0; i < 3000; ++i) {
        GameObject* g = world.createObject("o");
        g->addComponent<Probe>();
        made.push_back(g);
      }
      for (std::size_t i = 0; i < made.size(); ++i) {
        if (i % 3 == 0) dead.emplace_back(made[i]);
        if (i % 3 == 1) deadProbes.emplace_back(made[i]->getComponent<Probe>());
        world.destroy(made[i]);
      }
      world.frame(1.0f / 60);
      for (const auto& ref : dead)
        ASSERT_FALSE(ref);
      for (const auto& ref : deadProbes)
        ASSERT_FALSE(ref);
      // Half of the references dropped on another thread; their tokens are free for the next round.
      std::vector<Ref<GameObject>> handed(dead.begin() + static_cast<std::ptrdiff_t>(dead.size() / 2), dead.end());
      dead.resize(dead.size() / 2);
      std::thread([refs = std::move(handed)]() mutable { refs.clear(); }).join();
    }
    std::vector<Ref<GameObject>> alive;
    for (int i = 0; i < 3000; ++i)
      alive.emplace_back(world.createObject("new"));
    for (const auto& ref : alive)
      EXPECT_TRUE(ref);
    for (const auto& ref : dead)
      EXPECT_FALSE(ref);
  }
  for (const auto& ref : dead)
    EXPECT_FALSE(ref);
  for (const auto& ref : deadProbes)
    EXPECT_FALSE(ref);
}
