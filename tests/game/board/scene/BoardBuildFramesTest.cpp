#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "../BoardFixture.h"
#include "board/world/Rail.h"
#include "board/world/UnlockMas.h"
#include "engine/core/SceneManager.h"
#include "services/AdManager.h"

namespace {

// A booted game entering the board from the title, its scene and start-up built over frames or
// each in one frame; stopped in the frame the board's build is done.
struct BoardBuild {
  GameHarness h;
  GameScene* scene = nullptr;
  int buildFrames = 0;
  // Whether the start that follows the build (the ads' pause-return) ran before it was done.
  bool startedBeforeBuilt = false;

  explicit BoardBuild(bool spread) {
    SceneController* c = SceneController::Instance();
    h.until([c] {
      return BoardFixture::settledOn("TitleScene") && c->checkStartUp >= 1 &&
             StatusManager::Instance()->dataLoadCompleteFlg;
    });
    StatusManager& st = *StatusManager::Instance();
    st.tutorialFlg = BoardFixture::kTutorialBits;
    st.ojamaKaihouLevel = 2;
    for (std::size_t k = 0; k < st.railKaihouFlg.size(); k += 3)
      st.railKaihouFlg[k] = 1;
    h.world().scenes().setSpreadSteps(spread);
    c->toScene("GameScene");
    h.until([] { return BoardFixture::board() != nullptr; });
    while (!BoardFixture::board()->dataInitCompleteFlg && buildFrames < 600) {
      startedBeforeBuilt |= AdManager::Instance()->_chudanFukkiOn;
      h.frames(1);
      ++buildFrames;
    }
    scene = BoardFixture::board();
  }
};

std::string rounded(glm::vec3 v) {
  std::ostringstream out;
  out << std::lround(v.x * 1000) << "," << std::lround(v.y * 1000) << "," << std::lround(v.z * 1000);
  return out.str();
}

// The scene's objects depth first: name, active flag, components and whether each is enabled,
// local position and rotation.
void describe(const engine::GameObject& g, std::ostringstream& out) {
  out << g.name() << (g.activeSelf() ? "+" : "-") << (g.held() ? "H" : "") << "[";
  for (const engine::Component* c : g.getComponents<engine::Component>())
    out << c->typeName() << (c->enabled() ? "" : "(off)") << " ";
  // Scales left out: the tweens of the scene's objects (the cars' sway) play on while it builds.
  out << "]" << rounded(g.transform().localPosition()) << "/" << rounded(g.transform().localEulerAngles()) << "{";
  for (const auto& child : g.children())
    describe(*child, out);
  out << "}";
}

std::string sceneTree(engine::World& world) {
  std::ostringstream out;
  for (engine::GameObject* root : world.roots())
    if (!root->persistent()) describe(*root, out);
  return out.str();
}

// Every rail piece with its marker: cell, pose, shown parts, and the marker's place.
std::string railsOf(GameScene& s) {
  std::ostringstream out;
  for (std::size_t k = 1; k < s.rails.size(); ++k) {
    const Rail* r = s.rails[k].get();
    if (!r) {
      out << "gone;";
      continue;
    }
    out << r->placeX << "," << r->placeY << "@" << rounded(r->transform().localPosition()) << "/"
        << rounded(r->transform().localEulerAngles()) << (r->gameObject().activeInHierarchy() ? "+" : "-");
    for (const auto& child : r->gameObject().children())
      out << child->name() << (child->activeSelf() ? "+" : "-") << rounded(child->transform().localPosition());
    if (const UnlockMas* m = r->unlock_mas2.get())
      out << m->typeName() << rounded(m->transform().localPosition()) << rounded(m->transform().localEulerAngles());
    out << ";";
  }
  return out.str();
}

// What a build leaves: the board at the build's end, when the first 0.1-second tick comes after
// it, and the rails once it has run on. Each world is made, read and dropped before the next, as
// the game's managers belong to the world made last.
struct Built {
  int buildFrames = 0;
  std::size_t railCount = 0;
  std::string tree, rails, railsRanOn;
  int32_t railGoal = 0;
  bool startedBeforeBuilt = false, startedAfterBuilt = false;
  int framesToFirstTick = 0;
};

Built build(bool spread) {
  BoardBuild b(spread);
  Built out;
  out.buildFrames = b.buildFrames;
  if (!b.scene) return out;
  GameScene& s = *b.scene;
  out.railCount = s.rails.size();
  out.tree = sceneTree(b.h.world());
  out.rails = railsOf(s);
  out.railGoal = s.statusManager->mokuhyouTasseiJoukyous[9];
  out.startedBeforeBuilt = b.startedBeforeBuilt;
  out.startedAfterBuilt = AdManager::Instance()->_chudanFukkiOn;
  const int32_t playTime = s.statusManager->playTime;
  while (s.zeroOneSecondCount == 0 && s.statusManager->playTime == playTime && out.framesToFirstTick < 45) {
    b.h.frames(1);
    ++out.framesToFirstTick;
  }
  b.h.frames(45 - out.framesToFirstTick);
  out.railsRanOn = railsOf(s);
  return out;
}

}  // namespace

// The board built over many frames is the board built in one: the same objects in the same order
// with the same states and poses (the scene stands still while it builds), every rail and marker
// where the one-frame build puts it, and its pieces moving in step once both have run on. However many frames the build takes (its bakes finish
// when their workers do), what follows it starts as after a build in one frame: the ads and
// music after it, the ticks counted from its end, so the board's income keeps its phase.
TEST(BoardBuildFrames, TheBoardBuiltOverFramesIsTheBoardBuiltInOne) {
  const Built once = build(false);
  const Built spread = build(true);
  EXPECT_GT(spread.buildFrames, once.buildFrames + 8) << "the build is spread over frames";
  EXPECT_GT(once.railCount, 1000u);
  EXPECT_EQ(spread.tree, once.tree);
  EXPECT_EQ(spread.rails, once.rails);
  EXPECT_EQ(spread.railGoal, once.railGoal) << "opened-rail goal";
  EXPECT_EQ(spread.railsRanOn, once.railsRanOn) << "after both ran on";
  for (const Built* b : {&once, &spread}) {
    SCOPED_TRACE(b == &spread ? "over frames" : "in one frame");
    EXPECT_FALSE(b->startedBeforeBuilt);
    EXPECT_TRUE(b->startedAfterBuilt);
    EXPECT_EQ(b->framesToFirstTick, 6) << "0.1 s at 60 frames a second";
  }
}
