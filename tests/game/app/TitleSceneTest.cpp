/*
 * Boots whole games in a harness and drives the title scene as a player would: taps go in as
 * pointer events, frames are run by hand, and results are read from the scene's fields, the
 * recorded audio, the captured log and the addresses the platform was asked to open. The Title
 * helper owns the harness, and boot() has to succeed before its scene pointer can be used, because
 * that pointer is null until then. Save data that the title reads while starting is therefore
 * written between building a Title and booting it. The last test checks MyUtil's host rules
 * directly, mostly without a game.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FadeManager.h"
#include "app/GashitsuSettingPop.h"
#include "app/LinePop.h"
#include "app/LoadingCoverImage.h"
#include "app/MainEngine.h"
#include "app/MyLoading.h"
#include "app/MyUtil.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "app/TitleScene.h"
#include "data/MySQL.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/AdManager.h"
#include "services/SharePop.h"
#include "support/GameHarness.h"

using engine::GameObject;

namespace {

SceneController* controller() {
  return SceneController::Instance();
}

/// A booted game waiting on the title, with helpers to tap objects and read what played.
struct Title {
  GameHarness h;
  TitleScene* scene = nullptr;

  explicit Title(int w = 640, int height = 1120) : h(w, height) {}

  // A fatal gtest assertion leaves just the function it stands in, so a failed wait here ends
  // boot() while the calling test carries on.
  void boot() {
    // The cast gives null for any other scene, so the wait holds until the title is current, has
    // started, and neither a fade nor a scene change is running.
    ASSERT_TRUE(h.until([] {
      auto* s = dynamic_cast<TitleScene*>(controller()->currentScene());
      return s && s->_startFlg && !FadeManager::Instance()->isFading() && !controller()->isSceneChanging;
    }));
    scene = dynamic_cast<TitleScene*>(controller()->currentScene());
    // The loading cover fades for a second and takes the taps until it has gone.
    ASSERT_TRUE(h.until([this] { return !scene->loadingCoverImage->gameObject().activeSelf(); }, 120));
  }
  // Sends a real press through the input module instead of calling the handler, so whatever lies
  // over the object can take the tap. One tap costs nine frames: six held down and three after the
  // release.
  void tap(GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    const auto c = obj->rectTransform()->worldCorners();
    // Corners 0 and 2 lie diagonally opposite each other, so their mean is the centre whatever the
    // object's pivot is.
    const glm::vec3 centre = (c[0] + c[2]) * 0.5f;
    const glm::vec2 p = h.world().module<engine::UiSystem>().pixelFromStage({centre.x, centre.y});
    engine::Input& in = h.world().module<engine::Input>();
    in.pointerDown(0, p);
    h.frames(6);
    in.pointerUp(0, p);
    // The release, the frame loop reading the bit, the sound queue starting the effect.
    h.frames(3);
  }
  // Collects clip names in the order they were started, repeats included. Stops and other event
  // kinds are left out.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& e : h.world().module<engine::AudioSystem>().recorder()->events())
      if (e.kind == engine::AudioEvent::Kind::Play) out.push_back(e.clip);
    return out;
  }
  // Waits for at most 600 frames, and also asks that the board has started and the fade is over,
  // since the scene can be current before it is ready.
  bool inBoard() {
    return h.until(
        [] {
          auto* s = controller()->currentScene();
          return s && s->gameObject().name() == "GameScene" && s->started() &&
                 !FadeManager::Instance()->isFading();
        },
        600);
  }
  // The object must carry an Image, as the component is used without a check; an Image with no
  // sprite gives an empty name.
  std::string spriteOf(GameObject* g) {
    const engine::Sprite* s = g->getComponent<engine::Image>()->sprite();
    return s ? s->name : "";
  }
  bool enabled(GameObject* g) { return g->getComponent<engine::Button>()->interactable(); }
};

// Matches the whole clip name, not a part of it.
bool contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

TEST(TitleScene, FirstRunChoosesAQualityThenStartsTheBoard) {
  Title t;
  t.boot();
  EXPECT_TRUE(t.h.until([&] { return contains(t.played(), "BGM_珊瑚礁"); }, 120))
      << "the title's music plays";
  EXPECT_FALSE(AdManager::Instance()->_chudanFukkiOn);
  t.tap(t.scene->titleUI_bg.get());
  GashitsuSettingPop* pop = t.scene->gashitsuSettingPop.get();
  ASSERT_TRUE(pop->gameObject().activeSelf()) << "no saved game: the tap opens the quality popup";
  // The tap must open the popup in place, without leaving the title.
  EXPECT_EQ(controller()->currentScene(), t.scene);
  EXPECT_TRUE(contains(t.played(), "ボタン決定音_プニッ"));
  t.h.seconds(0.5);
  // The saved (default: high) quality is marked and cannot be pressed.
  EXPECT_EQ(t.spriteOf(pop->highButton.get()), "画質設定_高いボタンb");
  EXPECT_FALSE(t.enabled(pop->highButton.get()));
  EXPECT_EQ(t.spriteOf(pop->lowButton.get()), "画質設定_低いボタンa");
  EXPECT_TRUE(t.enabled(pop->lowButton.get()));

  engine::RenderSystem& render = t.h.world().module<engine::RenderSystem>();
  t.tap(pop->lowButton.get());
  // Quality 2 is the low setting. The checks below expect the pair of buttons to swap over: the
  // chosen one takes its "b" sprite and stops being pressable, the other returns to its "a" sprite
  // and can be pressed again.
  EXPECT_EQ(StatusManager::Instance()->renderQuality, 2);
  EXPECT_FLOAT_EQ(render.worldRenderScale(), 0.6f) << "choosing low applies at once";
  EXPECT_EQ(t.spriteOf(pop->lowButton.get()), "画質設定_低いボタンb");
  EXPECT_EQ(t.spriteOf(pop->highButton.get()), "画質設定_高いボタンa");
  EXPECT_TRUE(t.enabled(pop->highButton.get()));
  EXPECT_FALSE(t.enabled(pop->lowButton.get()));

  t.tap(pop->okButton.get());
  ASSERT_TRUE(t.inBoard());
  EXPECT_TRUE(contains(t.played(), "汽車_汽笛音2"));
  // An index of zero or more means the line was found in the log, so the title was removed on the
  // way to the board.
  EXPECT_GE(GameHarness::logIndex("TitleScene._remove()"), 0);
}

// The popup is skipped when a save exists and the lowest bit of tutorialFlg is set: 1 and 3 go
// straight on, 2 and 0 do not. The last row has the bit but no save, and still gets the popup.
TEST(TitleScene, ReturningPlayerGoesStraightToTheBoardWithTheSavedMute) {
  struct Case {
    bool loadOK;
    int tutorialFlg;
    bool straight;
  } cases[] = {{true, 1, true}, {true, 3, true}, {true, 2, false}, {true, 0, false}, {false, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tutorialFlg);
    Title t;
    // The values are in the save store before the title starts.
    ASSERT_TRUE(t.h.until([] { return MainEngine::Instance()->so != nullptr; }));
    // Writing has to wait until the store exists, yet must come before boot(), which runs the
    // title's start.
    MySQL* so = MainEngine::Instance()->so;
    // Without a save the key is left out altogether, not written as zero.
    if (c.loadOK) so->data["loadOK"] = std::int32_t{1};
    // The two mute flags are given different values, so that mixing up music and effects would
    // show.
    so->data["bgmMute"] = std::int32_t{1};
    so->data["seMute"] = std::int32_t{0};
    so->data["tutorialFlg"] = std::int32_t{c.tutorialFlg};
    t.boot();
    // A save whose opening is not over is replaced by a new game (sound on) before the title reads it.
    EXPECT_EQ(SoundManager::Instance()->volumeBGM.mute, c.straight)
        << "mute flags count only with a saved game";
    EXPECT_FALSE(SoundManager::Instance()->volumeSE.mute);
    t.tap(t.scene->titleUI_bg.get());
    // The popup and the direct start exclude each other, so one flag gives the expected result for
    // both.
    EXPECT_EQ(t.scene->gashitsuSettingPop->gameObject().activeSelf(), !c.straight);
    if (c.straight) {
      EXPECT_TRUE(t.inBoard());
    }
  }
}

TEST(TitleScene, TapsDuringAFadeAreDropped) {
  Title t;
  t.boot();
  // The handler is called directly because tap() runs nine frames of its own, and the request
  // would be dealt with before the fade had begun.
  t.scene->onTitleUI_bg();
  FadeManager::Instance()->LoadRoom(0.5f);
  t.h.frames(2);
  EXPECT_FALSE(t.scene->gashitsuSettingPop->gameObject().activeSelf());
  // The request must be cleared as well as ignored; a bit left set could open the popup once the
  // fade had ended.
  EXPECT_EQ(t.scene->onButtonFlg, 0);
}

// The offset depends on the shape of the screen and not its size: 1080 x 1890 has the same ratio
// of 1.75 as 640 x 1120 and gives 0. At 1080 x 2340 the offset is 79.83, so the upper button goes
// from 505 to 584.83 and the lower two from -478 to -557.83.
TEST(TitleScene, TallScreensMoveTheEdgeButtonsOutwards) {
  struct Case {
    int w, h;
    float adjY;
  } cases[] = {{640, 1120, 0}, {1080, 1890, 0}, {1080, 2340, 79.83f}};
  for (const auto& c : cases) {
    Title t(c.w, c.h);
    t.boot();
    EXPECT_NEAR(t.scene->adjY, c.adjY, 0.05f);
    EXPECT_NEAR(t.scene->privacyPolicyButton->rectTransform()->anchoredPosition().y, 505 + c.adjY, 0.05f);
    EXPECT_NEAR(t.scene->lineButton->rectTransform()->anchoredPosition().y, -478 - c.adjY, 0.05f);
    EXPECT_NEAR(t.scene->shareButton->rectTransform()->anchoredPosition().y, -478 - c.adjY, 0.05f);
  }
}

TEST(TitleScene, LogoBobsAndBubblesStartHalfASecondApart) {
  Title t;
  t.boot();
  // Started at _start: count the bubbles shown so far against the time since.
  Title fresh;
  // Unlike boot(), this stops as soon as the start flag is set, without waiting for the fade or
  // the cover, so that counting begins before the later bubbles appear.
  ASSERT_TRUE(fresh.h.until([&] {
    auto* s = dynamic_cast<TitleScene*>(controller()->currentScene());
    return s && s->_startFlg;
  }));
  auto* scene = dynamic_cast<TitleScene*>(controller()->currentScene());
  std::vector<int> shownAt;
  // Six bubbles 30 frames apart span 150 frames, so 200 leave room for the last one.
  for (int frame = 0; frame < 200; ++frame) {
    int shown = 0;
    for (const auto& b : scene->bubbles)
      shown += b->activeSelf() ? 1 : 0;
    // Adds at most one entry a frame. Two bubbles appearing together would be noted one frame
    // apart and fail the spacing check below.
    if (shown > static_cast<int>(shownAt.size())) shownAt.push_back(frame);
    fresh.h.frames(1);
  }
  ASSERT_EQ(shownAt.size(), 6u);
  for (std::size_t k = 1; k < shownAt.size(); ++k)
    EXPECT_NEAR(shownAt[k] - shownAt[k - 1], 30, 1) << k;
  EXPECT_EQ(scene->bubbleSequencesX.size(), 6u);
  // The limits start far outside the logo's range, so the first sample replaces both. The 130
  // frames have to take in the top and the bottom of the bob.
  float low = 1e9f, high = -1e9f;
  for (int frame = 0; frame < 130; ++frame) {
    const float y = scene->logo->rectTransform()->anchoredPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
    fresh.h.frames(1);
  }
  EXPECT_NEAR(low, 321, 0.5f);
  EXPECT_NEAR(high, 336, 0.5f);
}

// The privacy page takes its host from the web_domain setting and the friend page from
// MainEngine::domain. In the last two rows both hosts are refused, so nothing may be opened.
TEST(TitleScene, OutsideLinksOpenOnlyFromCleanHosts) {
  struct Case {
    const char* webDomain;
    const char* promoDomain;
    std::vector<std::string> opened;
  } cases[] = {
      {"www.dorvalin.example",
       "promo.dorvalin.example",
       {"https://www.dorvalin.example/app_p/privacy.html",
        "http://promo.dorvalin.example/qz-friend?121-banner"}},
      {"127.0.0.1:8080",
       "127.0.0.1:9090",
       {"https://127.0.0.1:8080/app_p/privacy.html", "http://127.0.0.1:9090/qz-friend?121-banner"}},
      {"evil.example/x?y=", "a b", {}},
      {"user@evil.example", "-rf", {}},
  };
  // The domain is static and outlives every Title built here, so it is put back at the end for the
  // tests that follow.
  const std::string savedDomain = MainEngine::domain;
  for (const auto& c : cases) {
    Title t;
    engine::Platform& platform = t.h.world().module<engine::Platform>();
    platform.setSetting("web_domain", c.webDomain);
    t.boot();
    MainEngine::domain = c.promoDomain;
    t.tap(t.scene->privacyPolicyButton.get());
    t.tap(t.scene->lineButton.get());
    LinePop* pop = t.scene->linePop.get();
    ASSERT_TRUE(pop->gameObject().activeSelf());
    t.h.seconds(0.5);
    t.tap(pop->friendButton.get());
    // The whole list is compared, so order and number count too: the privacy page comes first
    // because its button is tapped first.
    EXPECT_EQ(platform.openedUrls(), c.opened) << c.webDomain;
    if (c.opened.empty()) {
      EXPECT_GE(GameHarness::logIndex("ホスト名が不正です"), 0);
    }
    t.tap(pop->returnButton.get());
    t.h.seconds(0.5);
    EXPECT_FALSE(pop->gameObject().activeSelf()) << "return closes the popup";
  }
  MainEngine::domain = savedDomain;
}

TEST(TitleScene, SharePopupShowsThePictureAndShares) {
  Title t;
  t.boot();
  t.tap(t.scene->shareButton.get());
  SharePop* pop = t.scene->sharePop.get();
  ASSERT_TRUE(pop->gameObject().activeSelf());
  t.h.seconds(0.5);
  // After half a second the frame must have reached its full scale.
  EXPECT_FLOAT_EQ(pop->waku->transform().localScale().x, 1);
  t.tap(pop->shareButton.get());
  EXPECT_TRUE(pop->shareRecordFrameImage->activeSelf()) << "the card is laid out for its capture";
  // A tap on the background closes the popup, even after sharing has been started.
  t.tap(pop->bg.get());
  t.h.seconds(0.5);
  EXPECT_FALSE(pop->gameObject().activeSelf());
  // The title's own controls work again once the popup has gone.
  t.tap(t.scene->titleUI_bg.get());
  EXPECT_TRUE(t.scene->gashitsuSettingPop->gameObject().activeSelf());
}

// Accepted are names with or without a dot, and an optional port from 1 to 65535. The refused rows
// cover the edges: port 0 and 65536, a colon with no port, two ports, a leading hyphen, a trailing
// dot, and characters that would begin another part of an address.
TEST(MyUtil, OnlyPlainHostsMakeOutsideAddresses) {
  struct Case {
    const char* host;
    bool clean;
  } cases[] = {
      {"promo.dorvalin.example", true},
      {"127.0.0.1:8080", true},
      {"localhost", true},
      {"a-b.example:65535", true},
      {"", false},
      {"-x.example", false},
      {"x.example.", false},
      {"x.example:0", false},
      {"x.example:65536", false},
      {"x.example:", false},
      {"x.example/path", false},
      {"x.example?q", false},
      {"u@x.example", false},
      {"x example", false},
      {"x.example#f", false},
      {"x.example:80:81", false},
      {"ホスト.example", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MyUtil::isCleanHost(c.host), c.clean) << c.host;
  // openHostPage() hands its address to the platform, so a harness has to be alive from here on.
  GameHarness h(640, 1120, false);
  engine::Platform& platform = h.world().module<engine::Platform>();
  // The host is acceptable in these two calls, so it is the scheme that gets them refused.
  EXPECT_FALSE(MyUtil::openHostPage("file", "x.example", "/etc/passwd"));
  EXPECT_FALSE(MyUtil::openHostPage("javascript", "x.example", "/"));
  EXPECT_TRUE(MyUtil::openHostPage("https", "x.example", "/app_p/privacy.html"));
  // Comparing the full list also proves that the refused calls left no entry behind.
  EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{"https://x.example/app_p/privacy.html"});
}
