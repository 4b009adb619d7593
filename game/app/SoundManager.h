#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "app/SoundVolume.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The game's one sound player: a looping music channel and SE_CHANNEL_NUM effect channels on the
/// manager's own object. Clips are addressed by asset name and come from the per-scene bundles
/// "bgmresources_<scene>" and "seresources_<scene>" (scene name in lower case), loaded with
/// loadBGM / loadSE from a scene's start; once registered they stay for the run. Effects go
/// through a queue that starts at most one new effect per frame; a name already waiting is not
/// queued again. Requests for clips not yet loaded wait for them.
class SoundManager : public Singleton<SoundManager> {
  ENGINE_COMPONENT(SoundManager)

 public:
  static constexpr int SE_CHANNEL_NUM = 15;

  SoundManager() = default;
  SoundManager(const SoundManager&) = delete;

  /// Group volume and mute of the effects and of the music; read every frame.
  SoundVolume volumeSE;
  SoundVolume volumeBGM;
  /// Fade durations in seconds (set by playFadeBGM / stopFadeBGM).
  double FadeInSeconds = 1.0;
  double FadeOutSeconds = 1.0;

  /// Loads a music bundle asynchronously and registers its clips; a bundle loading or loaded
  /// already is not loaded again.
  void loadBGM(const std::string& bundleName);
  /// The same for an effect bundle.
  void loadSE(const std::string& bundleName);
  /// The bundle's clips are registered.
  bool isLoaded(const std::string& bundleName) const;

  /// Requests an effect, played `loopCount` times back to back (0: the clip's default count;
  /// 99999: until stopped).
  void playSE(const std::string& name, int loopCount = 0);
  /// Stops every channel playing the clip and drops its queued request.
  void stopSE(const std::string& name);
  /// Clears the queue and stops every effect channel.
  void stopSEAll();

  /// Starts the music in a loop. False for an empty name or the music already set; true when
  /// started, or when it waits for the manager or its bundle.
  bool playBGM(const std::string& name);
  /// playBGM with the music last started.
  void rePlayBGM();
  /// Stops the music and clears the music channel.
  void stopBGM();
  /// An extra 0..1 factor on the current music (ignored outside that range or without music).
  void SetBGMClip(float factor);
  /// playBGM rising linearly from silence over `seconds`.
  void playFadeBGM(const std::string& name, double seconds);
  /// Fades the music out over `seconds`, then stops it.
  void stopFadeBGM(double seconds);

  /// Suspends all sound (application paused, video playing).
  void chudan();
  /// Resumes it; the suspended channels carry on at the end of the next frame's step.
  void fukki();

  /// A clip's default volume (0 for anything at or below 0); only once the manager is active.
  void setDefaultVolumeSE(const std::string& name, float volume);
  void setDefaultVolumeBGM(const std::string& name, float volume);
  /// An effect's default play count.
  void setDefaultLoopCountSE(const std::string& name, int count);

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  void startLoad(const std::string& bundleName, bool music);
  engine::Routine loadBundle(std::string bundleName, bool music);
  void registerBGM(const std::shared_ptr<engine::AudioClip>& clip);
  void registerSE(const std::shared_ptr<engine::AudioClip>& clip);
  void keepDefaultVolume(const std::string& name);
  engine::Routine waitForSE(std::string name);
  engine::Routine waitForBGM(std::string name);
  float defaultVolume(const std::string& name) const;
  void rebuildNormalizeDic();

  void updateBGM();
  void updateSE();
  void startQueuedSE();
  void resumePaused();

  std::map<std::string, float> normalizeDic;
  std::map<std::string, int> loopCountSettingDic;
  std::map<std::string, int> countDic;
  // Channels live on this object and die with it.
  engine::AudioSource* bgmSource = nullptr;
  std::vector<engine::AudioSource*> seSources;
  std::deque<std::string> seRequestQueue;
  bool isAwaken = false;
  std::string lastBgm;
  std::vector<std::string> loadingAssetBundleList;
  std::vector<std::string> loadedAssetBundleList;
  std::vector<std::shared_ptr<engine::AudioClip>> seClips;
  std::vector<std::shared_ptr<engine::AudioClip>> bgmClips;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> bgmDic;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> seDic;
  bool IsFadePlaying = false;
  bool IsFadeStopping = false;
  double FadeDeltaTime = 0;
  int bgmIndex = 0;
  int seIndex = 0;
  float bgmClipVol = 1.0f;
  bool isPause = false;
  std::vector<engine::AudioSource*> pauseList;
  bool fukkiAction = false;
  // Requests waiting for their clip: one routine per name, holding the latest count.
  std::map<std::string, int> waitingSE;
  std::set<std::string> waitingBGM;
};
