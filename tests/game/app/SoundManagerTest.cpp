/*
 * Runs SoundManager in a world whose audio device records its events, so tests can check which
 * clip played, on which channel, in which frame and how loud. The fixture writes short WAV files
 * and makes their folder the asset root, and loadBundles waits for the asynchronous load. Effects
 * are queued and reach the device in a later world frame, whereas music with a loaded clip starts
 * inside the call. Tests therefore run frames before they look for effects, but often check music
 * at once.
 */
#include "app/SoundManager.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/TempSoundFiles.h"

namespace {

using Kind = engine::AudioEvent::Kind;

constexpr const char* kSE = "seresources_testscene";
constexpr const char* kBGM = "bgmresources_testscene";
constexpr const char* kTap = "ボタン決定音_プニッ";  // 0.7 by preset
constexpr const char* kBell = "SE_ベル";             // 0.3 by preset
constexpr const char* kLong = "長い音";              // no preset: 1.0
constexpr const char* kReef = "BGM_珊瑚礁";
constexpr const char* kShow = "BGM_演出";

class SoundManagerTest : public testing::Test {
 protected:
  SoundManagerTest() {
    files.wav(kSE, kTap, 0.1);
    files.wav(kSE, kBell, 0.5);
    files.wav(kSE, kLong, 5.0);
    files.wav(kBGM, kReef, 2.0);
    files.wav(kBGM, kShow, 2.0);
    world.module<engine::Platform>().setHeadless(true);
    world.module<engine::AssetManager>().setRoots({files.root()});
    sound = SoundManager::Instance();
  }

  /// Loads the test bundles and runs until both are registered.
  void loadBundles() {
    sound->loadBGM(kBGM);
    sound->loadSE(kSE);
    // Waits at most ten frames, so a bundle that never registers fails the assert instead of
    // hanging the test.
    for (int i = 0; i < 10 && !(sound->isLoaded(kBGM) && sound->isLoaded(kSE)); ++i)
      frames(1);
    ASSERT_TRUE(sound->isLoaded(kBGM) && sound->isLoaded(kSE));
    recorder().clearEvents();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      world.frame(1.0f / 60);
  }
  std::int64_t frame() { return world.time().frameCount; }
  engine::NullAudioDevice& recorder() { return *world.module<engine::AudioSystem>().recorder(); }
  // Returns copies in recorded order, so the result stays valid while more frames run or the
  // recorder is cleared. An empty clip name matches every clip.
  std::vector<engine::AudioEvent> events(Kind kind, const std::string& clip = "") {
    std::vector<engine::AudioEvent> out;
    for (const auto& e : recorder().events())
      if (e.kind == kind && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
  }
  int plays(const std::string& clip) { return static_cast<int>(events(Kind::Play, clip).size()); }

  // Members are destroyed in reverse order, so the world goes before the files it loads from.
  TempSoundFiles files;
  engine::World world;
  // Not owned; the constructor fetches it once the world exists.
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, StartsAtMostOneNewEffectPerFrameAndQueuesANameOnce) {
  loadBundles();
  sound->playSE(kTap);
  sound->playSE(kBell);
  sound->playSE(kTap);
  sound->playSE(kLong);
  sound->playSE(kTap);
  // Requests made now are first served in the next frame. The queue keeps the order of first
  // requests, so tap, bell and long start at first, first + 1 and first + 2, and the repeated taps
  // add nothing.
  const auto first = frame() + 1;
  frames(10);
  const auto played = events(Kind::Play);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, kTap);
  EXPECT_EQ(played[0].frame, first);
  EXPECT_EQ(played[1].clip, kBell);
  EXPECT_EQ(played[1].frame, first + 1);
  EXPECT_EQ(played[2].clip, kLong);
  EXPECT_EQ(played[2].frame, first + 2);
}

TEST_F(SoundManagerTest, PlayCounts) {
  struct Case {
    const char* what;
    // A repeated request overwrites the count of the one still waiting: 1, 3, 2 gives two plays,
    // not three or six.
    std::vector<int> requests;  // counts asked in one frame
    int defaultCount;           // 0: leave the clip's default (1)
    int expectedPlays;
  };
  const Case cases[] = {
      {"default", {0}, 0, 1},
      {"three", {3}, 0, 3},
      {"last request of a frame wins", {1, 3, 2}, 0, 2},
      {"set default", {0}, 4, 4},
      {"negative plays once", {-2}, 0, 1},
  };
  loadBundles();
  for (const Case& c : cases) {
    sound->stopSEAll();
    recorder().clearEvents();
    // The default count stays with the clip from case to case, so it is set back to 1 when a case
    // names none.
    sound->setDefaultLoopCountSE(kTap, c.defaultCount > 0 ? c.defaultCount : 1);
    for (int count : c.requests)
      sound->playSE(kTap, count);
    // Two seconds leave ample time for four plays of a 0.1 s clip and for a surplus play to show
    // up.
    frames(120);
    EXPECT_EQ(plays(kTap), c.expectedPlays) << c.what;
    // The plays follow each other on one channel.
    std::set<int> channels;
    for (const auto& e : events(Kind::Play, kTap))
      channels.insert(e.channel);
    EXPECT_EQ(channels.size(), 1u) << c.what;
  }
}

TEST_F(SoundManagerTest, EndlessEffectPlaysUntilStopped) {
  loadBundles();
  for (bool all : {false, true}) {
    recorder().clearEvents();
    sound->playSE(kTap, 99999);
    frames(600);  // 10 s of a 0.1 s clip
    // Back to back, 10 s would hold 100 plays; 90 allows for repeats that begin only on a frame
    // boundary.
    EXPECT_GE(plays(kTap), 90);
    sound->playSE(kBell);  // still waiting when the stop comes
    // Either way of stopping must also discard the bell that is still queued, not just silence the
    // running tap.
    all ? sound->stopSEAll() : (sound->stopSE(kTap), sound->stopSE(kBell));
    // Counted after the stop and before more frames, so a repeat that survived the stop would
    // raise the number.
    const int before = plays(kTap);
    frames(120);
    EXPECT_EQ(plays(kTap), before) << all;
    EXPECT_EQ(plays(kBell), 0) << all;
  }
}

TEST_F(SoundManagerTest, FifteenChannelsThenRequestsAreDropped) {
  loadBundles();
  // One request per frame, because a name waits in the queue only once. The clip lasts 5 s, so no
  // channel becomes free during these 16 frames.
  for (int i = 0; i < 16; ++i) {
    sound->playSE(kLong);
    frames(1);
  }
  std::set<int> channels;
  for (const auto& e : events(Kind::Play, kLong))
    channels.insert(e.channel);
  EXPECT_EQ(plays(kLong), SoundManager::SE_CHANNEL_NUM);
  EXPECT_EQ(channels.size(), 15u);
  frames(5);
  EXPECT_EQ(plays(kLong), SoundManager::SE_CHANNEL_NUM);  // the 16th was not kept for later
}

TEST_F(SoundManagerTest, VolumesFollowPresetsAndGroupVolume) {
  struct Case {
    const char* clip;
    float group;
    float expected;
  };
  loadBundles();
  // The expected volume is group times preset: 0.5 x 0.7 = 0.35 for the tap, 0.25 x 1.0 for the
  // clip without a preset.
  for (const Case& c : {Case{kTap, 1.0f, 0.7f}, Case{kBell, 1.0f, 0.3f}, Case{kLong, 1.0f, 1.0f},
                        Case{kTap, 0.5f, 0.35f}, Case{kLong, 0.25f, 0.25f}}) {
    sound->stopSEAll();
    recorder().clearEvents();
    sound->volumeSE.vol = c.group;
    sound->playSE(c.clip);
    frames(2);
    const auto played = events(Kind::Play, c.clip);
    ASSERT_EQ(played.size(), 1u) << c.clip;
    EXPECT_FLOAT_EQ(played[0].volume, c.expected) << c.clip;
    // Checked on the live voice as well as in the event, so a later volume update may not undo the
    // starting value.
    EXPECT_FLOAT_EQ(recorder().voice(played[0].channel).volume, c.expected) << c.clip;
  }
  sound->volumeBGM.vol = 0.5f;
  sound->playBGM(kReef);
  frames(1);
  EXPECT_FLOAT_EQ(events(Kind::Play, kReef).at(0).volume, 0.5f);

  // A negative default is clamped to 0, and the effect still plays. The group goes back to 1 so
  // that the silence can only come from the default.
  sound->setDefaultVolumeSE(kBell, -1.0f);
  sound->volumeSE.vol = 1.0f;
  sound->playSE(kBell);
  frames(2);
  EXPECT_FLOAT_EQ(events(Kind::Play, kBell).back().volume, 0.0f);
}

TEST_F(SoundManagerTest, SameClipFromASecondBundleKeepsItsPresetAndOneEntry) {
  loadBundles();
  files.wav("seresources_other", kBell, 1.5);
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  sound->loadSE("seresources_other");
  frames(3);
  EXPECT_TRUE(engine::Log::capturedContains(std::string(kBell) + "追加済み"));
  engine::Log::setCapture(false);
  sound->playSE(kBell);
  frames(2);
  const auto played = events(Kind::Play, kBell);
  ASSERT_EQ(played.size(), 1u);
  // The preset of 0.3 outlives the replacement of the clip.
  EXPECT_FLOAT_EQ(played[0].volume, 0.3f);
  // The newer clip (1.5 s) is the one that plays.
  frames(60);
  // About a second has passed by now, so the first bundle's 0.5 s clip would have ended.
  EXPECT_TRUE(recorder().playing(played[0].channel));
}

TEST_F(SoundManagerTest, MuteSilencesTheGroupWhileItPlaysOn) {
  loadBundles();
  sound->playBGM(kReef);
  sound->playSE(kLong);
  frames(2);
  sound->volumeSE.mute = true;
  sound->volumeBGM.mute = true;
  // The mute flags are plain fields; the manager passes them to the device during a frame, so one
  // has to run first.
  frames(1);
  const int se = events(Kind::Play, kLong).at(0).channel;
  const int bgm = events(Kind::Play, kReef).at(0).channel;
  EXPECT_TRUE(recorder().voice(se).muted);
  EXPECT_TRUE(recorder().voice(bgm).muted);
  EXPECT_TRUE(recorder().playing(se));
  EXPECT_TRUE(recorder().playing(bgm));
  sound->playSE(kTap);
  frames(2);
  // An effect started while its group is muted is not dropped: it plays, muted from its first
  // event.
  EXPECT_TRUE(events(Kind::Play, kTap).at(0).muted);
  sound->volumeBGM.mute = false;
  frames(1);
  EXPECT_FALSE(recorder().voice(bgm).muted);
  EXPECT_TRUE(recorder().voice(se).muted);
}

TEST_F(SoundManagerTest, SuspendHoldsEverythingAndResumeComesAtTheEndOfTheNextFrame) {
  loadBundles();
  sound->playBGM(kReef);
  sound->playSE(kLong, 1);
  frames(1);
  sound->playSE(kBell, 3);
  frames(30);
  const int music = events(Kind::Play, kReef).at(0).channel;
  const double position = recorder().voice(music).position;

  sound->chudan();
  sound->chudan();  // already suspended: nothing more
  // Three voices are held: the music, the long effect and the bell. The second suspend adds no
  // events.
  EXPECT_EQ(events(Kind::Pause).size(), 3u);
  sound->playSE(kTap);  // waits in the queue
  frames(120);
  EXPECT_EQ(plays(kTap), 0);
  EXPECT_DOUBLE_EQ(recorder().voice(music).position, position);

  sound->fukki();
  // The resume call itself touches no voice; the work is done in the frame that follows.
  EXPECT_TRUE(events(Kind::Unpause).empty());
  frames(1);
  const auto resumed = frame();
  // The music carries on from where it was.
  const auto unpaused = events(Kind::Unpause);
  ASSERT_EQ(unpaused.size(), 1u);
  EXPECT_EQ(unpaused[0].clip, kReef);
  EXPECT_EQ(unpaused[0].frame, resumed);
  // A held effect with no plays left ends; one with plays left starts again from the beginning.
  EXPECT_EQ(events(Kind::Stop, kLong).at(0).frame, resumed);
  EXPECT_EQ(events(Kind::Play, kBell).back().frame, resumed);
  EXPECT_EQ(plays(kBell), 2);
  // The waiting effect starts in the same frame.
  EXPECT_EQ(events(Kind::Play, kTap).at(0).frame, resumed);
  frames(1);
  EXPECT_GT(recorder().voice(music).position, position);
}

TEST_F(SoundManagerTest, MusicStartedWhileSuspendedWaitsForTheResume) {
  loadBundles();
  sound->fukki();  // not suspended: nothing
  frames(1);
  EXPECT_TRUE(recorder().events().empty());
  sound->chudan();
  EXPECT_TRUE(sound->playBGM(kShow));
  // The play is recorded at once although the manager is suspended, but the channel is already
  // paused, so the position stays at 0 until the resume.
  const int channel = events(Kind::Play, kShow).at(0).channel;
  EXPECT_TRUE(recorder().paused(channel));
  frames(60);
  EXPECT_DOUBLE_EQ(recorder().voice(channel).position, 0.0);
  sound->fukki();
  frames(1);
  EXPECT_TRUE(recorder().playing(channel));
}

TEST_F(SoundManagerTest, LoadsBundlesAsynchronouslyAndOnce) {
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  sound->loadSE(kSE);
  // Repeats while the load is running and, further down, after it has finished must both leave a
  // single registration line.
  sound->loadSE(kSE);
  EXPECT_FALSE(sound->isLoaded(kSE));
  frames(3);
  EXPECT_TRUE(sound->isLoaded(kSE));
  sound->loadSE(kSE);
  frames(3);
  const auto& log = engine::Log::captured();
  const auto registered = std::count_if(log.begin(), log.end(), [](const std::string& e) {
    return e.find(std::string("SE DATA:") + kTap + "を追加しました") != std::string::npos;
  });
  EXPECT_EQ(registered, 1);
  engine::Log::setCapture(false);
}

TEST_F(SoundManagerTest, RequestsBeforeTheBundleWaitForIt) {
  EXPECT_TRUE(sound->playBGM(kReef));
  // Also true, since the music is only waiting for its bundle; once it plays, the same request
  // returns false. It still starts just once.
  EXPECT_TRUE(sound->playBGM(kReef));
  sound->playSE(kBell, 2);
  // The repeat does not add up: two plays come out, not four.
  sound->playSE(kBell, 2);
  frames(5);
  EXPECT_TRUE(recorder().events().empty());
  sound->loadBGM(kBGM);
  sound->loadSE(kSE);
  frames(120);
  EXPECT_EQ(plays(kReef), 1);
  EXPECT_EQ(plays(kBell), 2);
}

TEST_F(SoundManagerTest, MissingBundleOrUnreadableClipStaysSilent) {
  files.raw("seresources_broken", "壊れた音.wav", "RIFF not really");
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  sound->loadSE("seresources_nowhere");
  sound->loadSE("seresources_broken");
  frames(3);
  EXPECT_TRUE(engine::Log::capturedContains("seresources_nowhere"));
  EXPECT_TRUE(engine::Log::capturedContains("壊れた音.wav"));
  engine::Log::setCapture(false);
  // Scenes waiting for their bundles go on.
  EXPECT_TRUE(sound->isLoaded("seresources_nowhere"));
  EXPECT_TRUE(sound->isLoaded("seresources_broken"));
  sound->playSE("壊れた音", 99999);
  sound->playSE("どこにもない音");
  frames(30);
  // Accepts a play of the unreadable clip or none at all, but rejects one for the name that has no
  // clip.
  for (const auto& e : events(Kind::Play))
    EXPECT_EQ(e.clip, "壊れた音");
}

TEST_F(SoundManagerTest, ClipsStayAcrossSceneLoads) {
  auto& scenes = world.scenes();
  scenes.registerScene("TitleScene", [](engine::World& w) { w.createObject("title"); });
  scenes.registerScene("GameScene", [](engine::World& w) { w.createObject("board"); });
  scenes.load("TitleScene");
  frames(2);
  loadBundles();
  sound->playBGM(kReef);
  scenes.load("GameScene");
  frames(5);
  ASSERT_EQ(scenes.activeName(), "GameScene");
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_TRUE(recorder().playing(events(Kind::Play, kReef).at(0).channel));
  // The effects bundle was loaded in the previous scene and is not requested again, so this play
  // proves that the clips were kept.
  sound->playSE(kTap);
  frames(2);
  EXPECT_EQ(plays(kTap), 1);
}

TEST_F(SoundManagerTest, MusicSwitchesOnlyToADifferentClip) {
  loadBundles();
  EXPECT_FALSE(sound->playBGM(""));
  EXPECT_TRUE(sound->playBGM(kReef));
  frames(30);
  EXPECT_FALSE(sound->playBGM(kReef));
  EXPECT_EQ(plays(kReef), 1);
  EXPECT_TRUE(sound->playBGM(kShow));
  EXPECT_EQ(events(Kind::Stop, kReef).size(), 1u);
  sound->stopBGM();
  EXPECT_EQ(events(Kind::Stop, kShow).size(), 1u);
  // Stopping keeps the clip in mind, so the replay needs no name.
  sound->rePlayBGM();
  EXPECT_EQ(plays(kShow), 2);
  frames(600);  // the music loops
  EXPECT_TRUE(recorder().playing(events(Kind::Play, kShow).back().channel));
}

TEST_F(SoundManagerTest, MusicFadesInAndOut) {
  loadBundles();
  sound->playFadeBGM(kReef, 1.0);
  const int channel = events(Kind::Play, kReef).at(0).channel;
  EXPECT_FLOAT_EQ(recorder().voice(channel).volume, 0.0f);
  frames(30);
  EXPECT_NEAR(recorder().voice(channel).volume, 0.5f, 0.02f);
  frames(40);
  EXPECT_FLOAT_EQ(recorder().voice(channel).volume, 1.0f);
  sound->stopFadeBGM(0.5);
  // 15 frames are 0.25 s, half of the fade. With the next 16 the total is 31, one past its 30
  // frames, so the channel must have stopped.
  frames(15);
  EXPECT_NEAR(recorder().voice(channel).volume, 0.5f, 0.04f);
  EXPECT_TRUE(recorder().playing(channel));
  frames(16);
  EXPECT_FALSE(recorder().playing(channel));
  EXPECT_TRUE(sound->playBGM(kReef));  // the channel was cleared
}

TEST_F(SoundManagerTest, ASecondCopyInASceneRemovesItself) {
  frames(1);
  auto* copy = world.createObject("placed")->addComponent<SoundManager>();
  EXPECT_NE(copy, sound);
  // The copy removes itself while this frame runs, so its pointer is not used afterwards.
  frames(1);
  EXPECT_EQ(world.findObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(SoundManager::Instance(), sound);
}

}  // namespace
