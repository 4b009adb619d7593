#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "../BoardFixture.h"
#include "board/world/Rail.h"
#include "board/world/UnlockMas.h"
#include "engine/core/SceneManager.h"

namespace {

// A booted game entering the board from the title, its scene and start-up built over frames or
// each in one frame; stopped in the frame the board's build is done.
struct BoardBuild {
  GameHarness h;
  GameScene* scene = nullptr;
  int buildFrames = 0;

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

// The scene's objects depth first: name, active flag, components and whether each is enabled.
void describe(const engine::GameObject& g, std::ostringstream& out) {
  out << g.name() << (g.activeSelf() ? "+" : "-") << (g.held() ? "H" : "") << "[";
  for (const engine::Component* c : g.getComponents<engine::Component>())
    out << c->typeName() << (c->enabled() ? "" : "(off)") << " ";
  out << "]{";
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

}  // namespace

// The board built over many frames is the board built in one: the same objects in the same order
// with the same states, every rail and marker where the one-frame build puts it, and its pieces
// moving in step once both have run on.
TEST(BoardBuildFrames, TheBoardBuiltOverFramesIsTheBoardBuiltInOne) {
  BoardBuild once(false);
  BoardBuild spread(true);
  EXPECT_GT(spread.buildFrames, once.buildFrames + 8) << "the build is spread over frames";
  ASSERT_TRUE(once.scene && spread.scene);
  EXPECT_GT(once.scene->rails.size(), 1000u);
  EXPECT_EQ(sceneTree(spread.h.world()), sceneTree(once.h.world()));
  EXPECT_EQ(railsOf(*spread.scene), railsOf(*once.scene));
  for (const auto& [name, value] : {std::pair{"opened-rail goal", 9}}) {
    EXPECT_EQ(spread.scene->statusManager->mokuhyouTasseiJoukyous[value],
              once.scene->statusManager->mokuhyouTasseiJoukyous[value])
        << name;
  }
  once.h.frames(45);
  spread.h.frames(45);
  EXPECT_EQ(railsOf(*spread.scene), railsOf(*once.scene)) << "after both ran on";
}
