/*
 * Checks the packaged sound bundles from both ends: the WAV files on disk, and playback through
 * the sound manager. The scene table names the clips each scene plays, and a bundle's folder is a
 * music or effect prefix plus the scene name. The first two tests look up clips by name, the third
 * walks the folders and measures samples, and the last loads the title bundles into a headless
 * world and reads what the audio recorder saw.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SoundManager.h"
#include "app/VolumePreset.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

// Set during static initialisation, so packagedRoots must work before the tests start and return
// at least one root.
const fs::path kBundles = fs::path(engine::AssetManager::packagedRoots().back()) / "bundles";

struct SceneSounds {
  const char* scene;
  std::vector<const char*> music;
  std::vector<const char*> effects;
};

// What each scene plays, so each must find it in its own bundles.
const SceneSounds kScenes[] = {
    {"titlescene", {"BGM_珊瑚礁"}, {"ボタン決定音_プニッ", "汽車_汽笛音2"}},
    {"gamescene",
     {"BGM_珊瑚礁", "BGM_演出", "BGM_ルーレットイベント", "BGM_駅工事中1"},
     {"ボタン決定音_プニッ",
      "汽車_汽笛音2",
      "汽車_出発進行",
      "水_バブルブクブク",
      "花火4",
      "歯車の音_キリキリ",
      "駅解放後ポップ_テッテレー",
      "宝箱を開ける音",
      "しゃらららん",
      "きらん",
      "SE_ベル",
      "ブライトアップ",
      "占い_しょげる",
      "アイテムゲットの音_ティロリローン",
      "カプセル_ガチャる",
      "カプセル_ポンッとでる",
      "コミカルに走る",
      "コミカルファンファーレ",
      "サイコロが跳ね返る音_ボヨン",
      "サイコロ発射音_ポンッ",
      "スタンプ音_ポムッ",
      "セレモニー_くす玉",
      "セレモニー_完成キラキラ",
      "セレモニー_拍手",
      "パーツ強化_パーツが着地",
      "パーツ強化_パーツが降りてくるとき",
      "ペンギンゲット_発見",
      "ペンギンバンク_お金の音",
      "ルーレット_アイテム決定音",
      "ルーレット_回す音OGG",
      "レールがでるとき_もきゅ",
      "レールがでるとき_ポムンッ",
      "工事中4",
      "感謝祭_カメラのシャッター音",
      "扉開通_ポップ",
      "扉開通_扉が開く",
      "扉開通_槍を地面にぶつける",
      "火薬回復_投げる音",
      "火薬回復_空気を入れる音"}},
    {"syaryoukichiscene",
     {"BGM_車両基地内部", "BGM_パーツ整備"},
     {"ボタン決定音_プニッ", "工事中4", "車両基地_ドリル", "車両基地_電動のこ", "車両基地_ペンギンの足音",
      "パーツ整備_水の音", "パーツ整備_スイッチを押す", "パーツ強化_パーツが降りてくるとき",
      "パーツ強化_パーツが着地", "セレモニー_完成キラキラ", "セレモニー_拍手", "駅解放後ポップ_テッテレー"}},
    {"penguingetscene",
     {"BGM_初めてのお菓子づくり"},
     {"ボタン決定音_プニッ", "ミニゲーム_スタートラッパ音", "ミニゲーム_笛の音",
      "ペンギンゲット_チラシとケーキ", "ペンギンゲット_発見", "レールがでるとき_ポムンッ",
      "駅解放後ポップ_テッテレー"}},
};

fs::path clipFile(const std::string& bundle, const std::string& name) {
  return kBundles / bundle / (name + ".wav");
}

// 16-bit mono samples of a WAV written by the generator, scaled to -1..1.
std::vector<double> samplesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<double> out;
  // Accepts just the plain layout: a 44-byte header with the data chunk's tag at byte 36. A
  // missing file or one with an extra chunk before the data gives an empty list, which
  // ClipsAreMasteredCleanly reports as a failure.
  if (bytes.size() < 44 || std::memcmp(bytes.data() + 36, "data", 4) != 0) return out;
  // The bound drops an odd last byte. Dividing by 32768 maps -32768 to exactly -1 and 32767 to
  // just under 1.
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    std::int16_t s;
    std::memcpy(&s, bytes.data() + i, 2);
    out.push_back(s / 32768.0);
  }
  return out;
}

TEST(SoundBundles, EverySceneFindsItsClipsInItsOwnBundles) {
  for (const SceneSounds& scene : kScenes) {
    for (const auto& [prefix, names] :
         {std::pair{"bgmresources_", &scene.music}, std::pair{"seresources_", &scene.effects}}) {
      for (const char* name : *names) {
        const fs::path file = clipFile(prefix + std::string(scene.scene), name);
        std::string error;
        const auto info = engine::AudioFileInfo::read(file.string(), error);
        // Stops the whole test at the first unreadable clip, as info is dereferenced next; the
        // checks below it let the loop go on to the next clip.
        ASSERT_TRUE(info) << file << ": " << error;
        EXPECT_EQ(info->channels, 1) << file;
        EXPECT_GE(info->seconds, 0.04) << file;
        // The prefix's first letter tells music from effects: 30 seconds at most for the one, 4
        // for the other.
        EXPECT_LE(info->seconds, prefix[0] == 'b' ? 30.0 : 4.0) << file;
      }
    }
  }
}

TEST(SoundBundles, EveryPresetClipExistsAsMusicOrEffect) {
  for (const auto& entry : VolumePreset::entries()) {
    bool found = false;
    // One scene's bundle is enough, in contrast to the test above, where each scene must have its
    // own copy.
    for (const SceneSounds& scene : kScenes)
      found = found ||
              fs::exists(clipFile((entry.music ? "bgmresources_" : "seresources_") + std::string(scene.scene),
                                  entry.name));
    EXPECT_TRUE(found) << entry.name;
  }
}

TEST(SoundBundles, ClipsAreMasteredCleanly) {
  int files = 0;
  for (const auto& bundle : fs::directory_iterator(kBundles)) {
    const std::string name = bundle.path().filename().string();
    const bool music = name.rfind("bgmresources_", 0) == 0;
    if (!bundle.is_directory() || (!music && name.rfind("seresources_", 0) != 0)) continue;
    for (const auto& file : fs::directory_iterator(bundle.path())) {
      if (file.path().extension() != ".wav") continue;
      ++files;
      const std::vector<double> s = samplesOf(file.path());
      // Guards the division by the count and the front and back reads below.
      ASSERT_FALSE(s.empty()) << file.path();
      double peak = 0, mean = 0;
      for (double x : s) {
        peak = std::max(peak, std::abs(x));
        mean += x;
      }
      mean /= s.size();
      // As amplitudes, -1 dBFS is about 0.891 and -12 dBFS about 0.251, so the loudest sample has
      // to lie between them.
      EXPECT_LT(peak, std::pow(10.0, -1.0 / 20)) << file.path() << " peaks above -1 dBFS";
      EXPECT_GT(peak, std::pow(10.0, -12.0 / 20)) << file.path() << " is too quiet";
      EXPECT_LT(std::abs(mean), 1e-3) << file.path() << " carries DC";
      // Music loops on its channel, so its end must meet its start; effects start and end silent.
      if (music)
        EXPECT_LT(std::abs(s.back() - s.front()), 0.1) << file.path();
      else
        EXPECT_LT(std::abs(s.front()) + std::abs(s.back()), 0.01) << file.path();
    }
  }
  // Without a minimum, folders holding no matching clips would pass unchecked.
  EXPECT_GT(files, 59);
}

TEST(SoundBundles, TitleSceneBundlesLoadAndPlayByName) {
  engine::World world;
  world.module<engine::Platform>().setHeadless(true);
  SoundManager* sound = SoundManager::Instance();
  sound->loadBGM("bgmresources_titlescene");
  sound->loadSE("seresources_titlescene");
  // Loading may finish only after some frames, so the world is stepped up to ten times. The loop
  // waits on the effects alone; the asserts after it cover both bundles.
  for (int i = 0; i < 10 && !sound->isLoaded("seresources_titlescene"); ++i)
    world.frame(1.0f / 60);
  ASSERT_TRUE(sound->isLoaded("bgmresources_titlescene"));
  ASSERT_TRUE(sound->isLoaded("seresources_titlescene"));
  EXPECT_TRUE(sound->playBGM("BGM_珊瑚礁"));
  sound->playSE("ボタン決定音_プニッ");
  world.frame(1.0f / 60);
  const auto& events = world.module<engine::AudioSystem>().recorder()->events();
  // The size is asserted first because both entries are indexed; music was started first, so it
  // comes first.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].clip, "BGM_珊瑚礁");
  EXPECT_EQ(events[1].clip, "ボタン決定音_プニッ");
  EXPECT_FLOAT_EQ(events[1].volume, 0.7f);
}

}  // namespace
