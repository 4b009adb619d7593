#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;
std::string g_nextTag;

// Logs its steps; its enable step starts a tween and a routine of its own, as board pieces do.
class Piece : public Component {
  ENGINE_COMPONENT(Piece)
 public:
  std::string tag = g_nextTag;
  std::vector<std::string>* log = g_log;
  float bob = 0;
  int waited = 0;

 protected:
  void note(const std::string& what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void onCreate() override { note("create"); }
  void onEnable() override {
    note("enable");
    tweens::sequence(world(), &gameObject())->appendInterval(0.5f).appendCallback([this] { note("tween"); });
    startRoutine(wait());
  }
  void onStart() override { note("start"); }
  void onUpdate() override {
    note("update");
    bob += 1;
  }
  void onLateUpdate() override { note("late"); }
  void onFixedUpdate() override { note("fixed"); }
  Routine wait() {
    co_await WaitSeconds{0.25};
    note("waited");
  }
};

Piece* piece(World& world, const std::string& name, std::vector<std::string>& log) {
  g_log = &log;
  g_nextTag = name;
  return world.createObject(name)->addComponent<Piece>();
}

int countOf(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

}  // namespace

// What a held build makes is created and enabled at once, then nothing of it runs (steps, first
// steps, tweens, routines) until the release; from then on it runs exactly as a piece made in the
// frame of the release, while what was made outside the hold runs throughout.
TEST(HeldBuild, PiecesWaitUntilReleasedThenRunAsIfMadeThen) {
  std::vector<std::string> log;
  World world;
  world.beginHeldBuild();
  Piece* early = piece(world, "early", log);
  world.endHeldBuild();
  EXPECT_EQ(log, (std::vector<std::string>{"early:create", "early:enable"}));
  EXPECT_TRUE(early->gameObject().held());
  for (int i = 0; i < 60; ++i)
    world.frame(1.0f / 60);  // a second: its tween and routine would long be over
  Piece* outside = piece(world, "outside", log);
  EXPECT_FALSE(outside->gameObject().held());
  world.beginHeldBuild();
  Piece* late = piece(world, "late", log);
  world.endHeldBuild();
  world.frame(1.0f / 60);
  for (const char* step : {"start", "update", "late", "fixed", "tween", "waited"}) {
    EXPECT_EQ(countOf(log, std::string("early:") + step), 0) << step;
    EXPECT_EQ(countOf(log, std::string("late:") + step), 0) << step;
  }
  EXPECT_EQ(countOf(log, "outside:update"), 1);

  // Released: both held pieces start together, early first, and run as the one made alongside.
  world.releaseHeld();
  Piece* fresh = piece(world, "fresh", log);
  EXPECT_FALSE(early->gameObject().held());
  log.clear();
  world.frame(1.0f / 60);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
            (std::vector<std::string>{"early:start", "late:start", "fresh:start"}));
  for (int i = 0; i < 40; ++i)
    world.frame(1.0f / 60);
  for (Piece* p : {early, late, fresh}) {
    EXPECT_EQ(p->bob, fresh->bob) << p->tag;
    EXPECT_EQ(countOf(log, p->tag + ":tween"), 1) << p->tag;
    EXPECT_EQ(countOf(log, p->tag + ":waited"), 1) << p->tag;
  }
  // Their waits end in the same frames as the fresh piece's.
  const auto at = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
  EXPECT_LT(at("fresh:waited") - at("early:waited"), 6);
  EXPECT_GT(at("fresh:waited"), at("early:waited"));
  EXPECT_LT(at("fresh:tween") - at("early:tween"), 6);
  EXPECT_GT(at("fresh:tween"), at("early:tween"));
}

// A scene registered in steps builds one step a frame: none of its creation steps runs and
// nothing of it is seen until the last, then everything is created in the order it was made and
// `loaded` is raised; the objects that live across loads go on running meanwhile. Built all at
// once, the same scene makes the same objects in the same order.
TEST(HeldBuild, ASceneOfStepsBuildsAStepAFrameAndStartsAsOneBuiltAtOnce) {
  for (const bool spread : {true, false}) {
    std::vector<std::string> log;
    World world;
    Piece* keeper = piece(world, "keeper", log);
    world.keepAcrossLoads(&keeper->gameObject());
    std::vector<std::string> builtIn;
    auto step = [&](const std::string& name) {
      return [&, name](World& w) {
        builtIn.push_back(name + "@" + std::to_string(w.time().frameCount));
        piece(w, name, log);
      };
    };
    world.scenes().registerScene("Stepped", std::vector<SceneManager::Builder>{step("a"), step("b"), step("c")});
    world.scenes().setSpreadSteps(spread);
    int loadedAt = -1;
    world.scenes().loaded.add([&](const std::string&) { loadedAt = static_cast<int>(world.time().frameCount); });
    world.frame(1.0f / 60);
    world.scenes().load("Stepped");
    log.clear();
    for (int i = 0; i < 6; ++i)
      world.frame(1.0f / 60);
    const std::vector<std::string> expected =
        spread ? std::vector<std::string>{"a@2", "b@3", "c@4"} : std::vector<std::string>{"a@2", "b@2", "c@2"};
    EXPECT_EQ(builtIn, expected) << spread;
    EXPECT_EQ(loadedAt, spread ? 4 : 2);
    const auto first = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    EXPECT_LT(first("a:create"), first("b:create"));
    EXPECT_LT(first("b:create"), first("c:create"));
    EXPECT_LT(first("c:enable"), first("a:start"));
    EXPECT_EQ(countOf(log, "a:update"), countOf(log, "c:update"));
    EXPECT_EQ(countOf(log, "keeper:update"), 6);
    EXPECT_FALSE(world.find("a")->held());
    EXPECT_FALSE(world.scenes().loading());
  }
}

// A held scene stands still while its builder works: its objects take no steps and the routines
// of all but the builder wait, with no fixed steps, while the objects that live across loads go
// on; released, a routine that was waiting goes on with what was left of its wait.
TEST(HeldBuild, AHeldSceneStandsStillButForItsBuilderUntilReleased) {
  std::vector<std::string> log;
  World world;
  Piece* keeper = piece(world, "keeper", log);
  world.keepAcrossLoads(&keeper->gameObject());
  Piece* still = piece(world, "still", log);
  Piece* builder = piece(world, "builder", log);
  for (int i = 0; i < 6; ++i)
    world.frame(1.0f / 60);  // 0.1 s into the pieces' 0.25-second waits
  world.holdScene(builder);
  EXPECT_TRUE(world.sceneHeld());
  EXPECT_TRUE(still->gameObject().held());
  EXPECT_FALSE(keeper->gameObject().held());
  log.clear();
  for (int i = 0; i < 60; ++i)
    world.frame(1.0f / 60);
  for (const char* step : {"update", "late", "fixed", "waited"})
    EXPECT_EQ(countOf(log, std::string("still:") + step), 0) << step;
  EXPECT_EQ(countOf(log, "builder:update"), 0);
  EXPECT_EQ(countOf(log, "builder:waited"), 1) << "the builder's routines run on";
  EXPECT_EQ(countOf(log, "keeper:update"), 60);
  EXPECT_EQ(countOf(log, "keeper:fixed"), 0) << "no fixed steps while the scene is held";

  world.releaseHeld();
  EXPECT_FALSE(world.sceneHeld());
  EXPECT_FALSE(still->gameObject().held());
  log.clear();
  int frames = 0;
  while (countOf(log, "still:waited") == 0 && frames < 60) {
    world.frame(1.0f / 60);
    ++frames;
  }
  EXPECT_NEAR(frames, 9, 1) << "the 0.15 s left of its wait";
  EXPECT_EQ(countOf(log, "still:update"), frames);
  EXPECT_GT(countOf(log, "keeper:fixed"), 0);
}
