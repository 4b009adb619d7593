/*
 * Plays short generated clips through AudioSource components and checks what the audio system
 * reports. Most tests use the null device, where time moves only with world.frame, so the end of a
 * clip can be pinned to one exact frame, and whose recorder keeps the play and stop events and the
 * state of each channel. The last tests cover how the device is chosen and run the basic controls
 * on the mixer device where there is one.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/TempSoundFiles.h"

namespace {

using Kind = engine::AudioEvent::Kind;

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    // The device is chosen before anything else uses the audio system, since a later choice is
    // ignored once one is in place.
    audio.useDevice(engine::AudioDeviceKind::Null);
    half = audio.loadClip(files.wav("b", "half", 0.5));
    second = audio.loadClip(files.wav("b", "second", 1.0));
  }

  // Each call makes a new object, so two sources in one test have separate channels.
  engine::AudioSource* source() { return world.createObject("speaker")->addComponent<engine::AudioSource>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      world.frame(1.0f / 60);
  }
  const std::vector<engine::AudioEvent>& events() { return audio.recorder()->events(); }

  // Order matters: audio refers into world and must come after it. On the way out the clip
  // pointers go first, then the world, then the files.
  TempSoundFiles files;
  engine::World world;
  engine::AudioSystem& audio = world.module<engine::AudioSystem>();
  std::shared_ptr<engine::AudioClip> half;
  std::shared_ptr<engine::AudioClip> second;
};

// The clip lasts 0.5 s, so 30 frames a time and 90 for three. Zero times still plays once, and the
// loop flag outweighs a count of 1.
TEST_F(AudioSourceTest, PlaysTheClipTheGivenNumberOfTimes) {
  struct Case {
    int times;
    bool loop;
    int framesPlaying;  // at 60 fps; -1: still playing after a minute
  };
  for (const Case& c : {Case{1, false, 30}, Case{3, false, 90}, Case{0, false, 30},
                        Case{engine::AudioSource::kUntilStopped, false, -1}, Case{1, true, -1}}) {
    engine::AudioSource* s = source();
    s->setClip(half);
    s->setLoop(c.loop);
    s->play(c.times);
    const int expected = c.framesPlaying < 0 ? 3600 : c.framesPlaying;
    // Stops one frame short, so the two checks together fix the very frame in which the sound
    // ends.
    frames(expected - 1);
    EXPECT_TRUE(s->isPlaying()) << c.times;
    frames(1);
    EXPECT_EQ(s->isPlaying(), c.framesPlaying < 0) << c.times;
    s->stop();
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnpauseCarriesOn) {
  engine::AudioSource* s = source();
  s->setClip(second);
  s->play();
  frames(30);
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  frames(600);
  EXPECT_TRUE(s->isPaused());
  s->unpause();
  EXPECT_TRUE(s->isPlaying());
  // 30 frames were played before the pause, so 30 of the clip's 60 remain; the 600 paused frames
  // must not count.
  frames(29);
  EXPECT_TRUE(s->isPlaying());
  frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(s->isPaused());

  // Play after a pause starts again from the beginning.
  s->play();
  frames(30);
  s->pause();
  s->play();
  // Had play carried on from the pause, the clip would have ended after 30 of these frames.
  frames(59);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, RecordsPlaysAndStopsWithChannelClipVolumeAndFrame) {
  engine::AudioSource* a = source();
  engine::AudioSource* b = source();
  EXPECT_NE(a->channel(), b->channel());
  a->setClip(half);
  a->setVolume(0.25f);
  frames(2);
  a->play();
  b->setClip(second);
  b->setMute(true);
  b->play();
  frames(3);
  b->stop();
  // Twice the 30 frames that the half-second clip needs, so it has run out by itself.
  frames(60);
  a->stop();  // already over: nothing to hear, nothing recorded

  // Two plays and one stop: a clip that reaches its end records nothing.
  ASSERT_EQ(events().size(), 3u);
  const auto& e0 = events()[0];
  EXPECT_EQ(e0.kind, Kind::Play);
  EXPECT_EQ(e0.channel, a->channel());
  EXPECT_EQ(e0.clip, "half");
  EXPECT_FLOAT_EQ(e0.volume, 0.25f);
  EXPECT_FALSE(e0.muted);
  EXPECT_EQ(e0.frame, 2);
  EXPECT_EQ(events()[1].channel, b->channel());
  EXPECT_TRUE(events()[1].muted);
  EXPECT_EQ(events()[2].kind, Kind::Stop);
  EXPECT_EQ(events()[2].clip, "second");
  EXPECT_EQ(events()[2].frame, 5);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatPlays) {
  engine::AudioSource* s = source();
  s->setClip(second);
  s->play();
  s->setVolume(1.7f);
  EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  s->setVolume(0.4f);
  s->setMute(true);
  // Reads the channel itself: both changes were made after play and must reach it without a new
  // one. Muting leaves the volume at 0.4.
  const auto& voice = audio.recorder()->voice(s->channel());
  EXPECT_FLOAT_EQ(voice.volume, 0.4f);
  EXPECT_TRUE(voice.muted);
  EXPECT_TRUE(s->isPlaying());  // muted sources play on
}

TEST_F(AudioSourceTest, ChangingTheClipStopsAndDestroyingFreesTheChannel) {
  engine::AudioSource* s = source();
  s->setClip(second);
  s->play();
  s->setClip(half);
  EXPECT_FALSE(s->isPlaying());
  // Kept in a local because the source must not be touched once its object is destroyed. A frame
  // runs before the next source asks for a channel.
  const int channel = s->channel();
  world.destroy(&s->gameObject());
  frames(1);
  EXPECT_EQ(source()->channel(), channel);
}

TEST_F(AudioSourceTest, UnreadableFileGivesASilentClip) {
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  auto clip = audio.loadClip(files.raw("b", "broken.wav", "RIFF????WAVEjunk"));
  EXPECT_TRUE(engine::Log::capturedContains("broken.wav"));
  engine::Log::setCapture(false);
  // A bad file still gives a clip, named after the file, so callers get no null; playing it does
  // nothing, even without end.
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "broken");
  EXPECT_TRUE(clip->silent());
  engine::AudioSource* s = source();
  s->setClip(clip);
  s->play(engine::AudioSource::kUntilStopped);
  EXPECT_FALSE(s->isPlaying());
  s->play();  // no clip at all: logged, ignored
  s->setClip(nullptr);
  s->play();
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSystem, ChoosesTheNullDeviceWhenHeadlessOrAsked) {
  {
    engine::World world;
    // Set before the audio system is first asked for, so it is known when the device is picked.
    world.module<engine::Platform>().setHeadless(true);
    EXPECT_EQ(world.module<engine::AudioSystem>().device().kind(), engine::AudioDeviceKind::Null);
  }
  {
    engine::World world;
    auto& audio = world.module<engine::AudioSystem>();
    audio.useDevice(engine::AudioDeviceKind::Null);
    EXPECT_NE(audio.recorder(), nullptr);
    audio.useDevice(engine::AudioDeviceKind::Mixer);  // too late: ignored
    EXPECT_EQ(audio.device().kind(), engine::AudioDeviceKind::Null);
  }
}

// The real device on SDL's dummy driver: clips decode, channels play, pause and stop.
TEST(AudioSystem, MixerDevicePlaysPausesAndStops) {
  TempSoundFiles files;
  engine::World world;
  auto& audio = world.module<engine::AudioSystem>();
  audio.useDevice(engine::AudioDeviceKind::Mixer);
  // Asking for the mixer does not guarantee it, so the kind is checked before going on.
  if (audio.device().kind() != engine::AudioDeviceKind::Mixer) GTEST_SKIP() << "no SDL audio on this machine";
  EXPECT_EQ(audio.recorder(), nullptr);
  auto clip = audio.loadClip(files.wav("b", "long", 5.0, 22050, 2));
  EXPECT_NEAR(clip->seconds(), 5.0, 0.01);
  EXPECT_TRUE(audio.loadClip(files.raw("b", "bad.wav", "nonsense"))->silent());

  auto* s = world.createObject("speaker")->addComponent<engine::AudioSource>();
  s->setClip(clip);
  // No frame runs from here on, so the checks do not depend on how fast the 5-second clip plays.
  s->play();
  EXPECT_TRUE(s->isPlaying());
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  s->unpause();
  EXPECT_TRUE(s->isPlaying());
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(s->isPaused());
}

}  // namespace
