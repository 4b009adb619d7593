/*
 * Turns requests by clip name into playback on one music source and a pool of effect sources.
 * Bundles load in routines that fill bgmDic and seDic; a request that comes before its clip, or
 * before onStart raises isAwaken, waits in a routine and is then issued again. Effects pass from
 * playSE through seRequestQueue to an idle source in onUpdate, while playBGM acts on the music
 * source at once. The frame step recomputes volumes from the group volume, the clip's entry in
 * normalizeDic and, for music, bgmClipVol or a fade.
 */
#include "app/SoundManager.h"

#include <algorithm>

#include "app/VolumePreset.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

using engine::Log;

void SoundManager::onCreate() {
  // A second copy leaves before making any channel, so its bgmSource stays null; onStart and
  // onUpdate test for that.
  if (!keepOnlyInstance()) return;
  bgmSource = gameObject().addComponent<engine::AudioSource>();
  bgmSource->setLoop(true);
  for (int i = 0; i < SE_CHANNEL_NUM; ++i)
    seSources.push_back(gameObject().addComponent<engine::AudioSource>());
}

void SoundManager::onStart() {
  // A removed second copy still gets the steps of the frame it dies in.
  if (!bgmSource) return;
  // Must be raised before the presets: setDefaultVolumeSE and setDefaultVolumeBGM ignore calls
  // while it is false.
  isAwaken = true;
  VolumePreset::init(*this);
}

// ---- bundles --------------------------------------------------------------------------------

void SoundManager::loadBGM(const std::string& bundleName) {
  startLoad(bundleName, true);
}

void SoundManager::loadSE(const std::string& bundleName) {
  startLoad(bundleName, false);
}

bool SoundManager::isLoaded(const std::string& bundleName) const {
  return std::find(loadedAssetBundleList.begin(), loadedAssetBundleList.end(), bundleName) !=
         loadedAssetBundleList.end();
}

void SoundManager::startLoad(const std::string& bundleName, bool music) {
  const auto has = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), bundleName) != list.end();
  };
  // Music and effect bundles share both lists, so a name loaded as one kind is not loaded again as
  // the other.
  if (has(loadingAssetBundleList) || has(loadedAssetBundleList)) return;
  loadingAssetBundleList.push_back(bundleName);
  startRoutine(loadBundle(bundleName, music));
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine SoundManager::loadBundle(std::string bundleName, bool music) {
  auto load = world().module<engine::AssetManager>().loadBundleAsync(bundleName);
  // A named awaiter: g++ 12 destroys a temporary one holding captures twice.
  engine::WaitUntil loaded{[load] { return load->done; }};
  co_await loaded;
  // Nothing suspends between here and the push into loadedAssetBundleList, so no request can find
  // the bundle in neither list and load it twice.
  std::erase(loadingAssetBundleList, bundleName);
  // A missing bundle counts as loaded and empty, so scenes waiting for it go on in silence.
  if (load->bundle) {
    for (const auto& clip : world().module<engine::AudioSystem>().loadClips(*load->bundle))
      music ? registerBGM(clip) : registerSE(clip);
  }
  loadedAssetBundleList.push_back(bundleName);
}

void SoundManager::registerBGM(const std::shared_ptr<engine::AudioClip>& clip) {
  bgmClips.push_back(clip);
  // A later clip of the same name takes over this entry, while bgmClips still holds the earlier
  // one.
  bgmDic[clip->name()] = clip;
  keepDefaultVolume(clip->name());
  Log::info("BGM DATA:", clip->name(), "を追加しました");
  ++bgmIndex;
}

void SoundManager::registerSE(const std::shared_ptr<engine::AudioClip>& clip) {
  // seClips holds every effect clip for the rest of the run, across scene loads.
  seClips.push_back(clip);
  // try_emplace keeps a count that setDefaultLoopCountSE stored before the bundle arrived.
  loopCountSettingDic.try_emplace(clip->name(), 1);
  seDic[clip->name()] = clip;
  keepDefaultVolume(clip->name());
  Log::info("SE DATA:", clip->name(), "を追加しました");
  ++seIndex;
}

// Music and effects share normalizeDic, so clips of the same name share one volume, and a volume
// set before registration survives it.
void SoundManager::keepDefaultVolume(const std::string& name) {
  if (normalizeDic.count(name))
    Log::info(name, "追加済み");
  else
    normalizeDic[name] = 1.0f;
}

// ---- effects --------------------------------------------------------------------------------

void SoundManager::playSE(const std::string& name, int loopCount) {
  // A name without an entry keeps 0 here; when waitForSE calls again, registerSE has made sure of
  // an entry and the lookup succeeds.
  if (loopCount == 0) {
    auto it = loopCountSettingDic.find(name);
    if (it != loopCountSettingDic.end()) loopCount = it->second;
  }
  // The count belongs to the name, not the channel: a new request also resets the repeats left for
  // channels already playing it.
  countDic[name] = loopCount;
  if (!isAwaken || !seDic.count(name)) {
    // Tested before the write below, which would make the entry exist. Three early requests thus
    // start one routine and give one request, with the last count.
    const bool waiting = waitingSE.count(name) > 0;
    waitingSE[name] = loopCount;
    if (!waiting) startRoutine(waitForSE(name));
    return;
  }
  if (std::find(seRequestQueue.begin(), seRequestQueue.end(), name) == seRequestQueue.end())
    seRequestQueue.push_back(name);
}

engine::Routine SoundManager::waitForSE(std::string name) {
  engine::WaitUntil registered{[this, name] { return isAwaken && seDic.count(name) > 0; }};
  co_await registered;
  const int count = waitingSE[name];
  waitingSE.erase(name);
  playSE(name, count);
}

void SoundManager::stopSE(const std::string& name) {
  if (!isAwaken) return;
  for (engine::AudioSource* source : seSources) {
    if (source->clip() && source->clip()->name() == name) {
      source->stop();
      // Without a clip updateSE skips the channel; otherwise it would take the stop for a finished
      // play and could start the next repeat.
      source->setClip(nullptr);
    }
  }
  std::erase(seRequestQueue, name);
}

void SoundManager::stopSEAll() {
  if (!isAwaken) return;
  seRequestQueue.clear();
  for (engine::AudioSource* source : seSources) {
    source->stop();
    source->setClip(nullptr);
  }
}

void SoundManager::setDefaultVolumeSE(const std::string& name, float volume) {
  if (!isAwaken) return;
  // There is no upper cap: 1.5 is stored as 1.5.
  normalizeDic[name] = volume > 0 ? volume : 0.0f;
}

void SoundManager::setDefaultVolumeBGM(const std::string& name, float volume) {
  setDefaultVolumeSE(name, volume);
}

void SoundManager::setDefaultLoopCountSE(const std::string& name, int count) {
  loopCountSettingDic[name] = count;
}

float SoundManager::defaultVolume(const std::string& name) const {
  auto it = normalizeDic.find(name);
  return it == normalizeDic.end() ? 1.0f : it->second;
}

// Puts every registered clip back to 1.0 and applies the presets again, dropping volumes that
// other callers had set.
void SoundManager::rebuildNormalizeDic() {
  normalizeDic.clear();
  for (const auto& [name, clip] : seDic)
    normalizeDic.try_emplace(name, 1.0f);
  for (const auto& [name, clip] : bgmDic)
    normalizeDic.try_emplace(name, 1.0f);
  VolumePreset::init(*this);
}

// ---- music ----------------------------------------------------------------------------------

bool SoundManager::playBGM(const std::string& name) {
  Log::info("playBGM", name);
  if (name.empty()) return false;
  if (!isAwaken || !bgmDic.count(name)) {
    // insert reports true only for a name not yet waiting, which keeps it to one routine per name.
    if (waitingBGM.insert(name).second) startRoutine(waitForBGM(name));
    return true;
  }
  const std::shared_ptr<engine::AudioClip>& clip = bgmDic[name];
  // Leaves the playing position and a running fade as they are. After stopBGM the channel has no
  // clip, so the same name starts afresh.
  if (!clip || clip == bgmSource->clip()) return false;
  IsFadeStopping = false;
  FadeDeltaTime = FadeOutSeconds;
  bgmSource->stop();
  lastBgm = name;
  bgmSource->setClip(clip);
  bgmSource->setLoop(true);
  // Heard at its level from the first sample, not a frame later.
  bgmSource->setVolume(volumeBGM.vol * defaultVolume(name));
  bgmSource->play();
  // Music started during a suspension is held at once and listed, so that resumePaused releases it
  // with the other channels.
  if (isPause) {
    pauseList.push_back(bgmSource);
    bgmSource->pause();
  }
  // The factor from SetBGMClip applies to one piece of music, so a new one starts without it.
  bgmClipVol = 1.0f;
  return true;
}

// When several names wait, each starts as its clip arrives and replaces the music before it.
engine::Routine SoundManager::waitForBGM(std::string name) {
  engine::WaitUntil registered{[this, name] { return isAwaken && bgmDic.count(name) > 0; }};
  co_await registered;
  waitingBGM.erase(name);
  playBGM(name);
}

void SoundManager::rePlayBGM() {
  // lastBgm outlives stopBGM, so stopped music can be restarted; before any music has played it is
  // empty and playBGM refuses it.
  playBGM(lastBgm);
}

void SoundManager::stopBGM() {
  if (!isAwaken) return;
  bgmSource->stop();
  bgmSource->setClip(nullptr);
}

void SoundManager::SetBGMClip(float factor) {
  if (!isAwaken) return;
  if (bgmSource->clip() && factor >= 0.0f && factor <= 1.0f) bgmClipVol = factor;
}

void SoundManager::playFadeBGM(const std::string& name, double seconds) {
  if (!playBGM(name)) return;
  FadeDeltaTime = 0;
  FadeInSeconds = seconds;
  IsFadePlaying = true;
  IsFadeStopping = false;
  // When playBGM starts the clip it sets the full level; cutting it here, in the same call, keeps
  // that level from being heard before the rise.
  bgmSource->setVolume(0.0f);
}

void SoundManager::stopFadeBGM(double seconds) {
  if (!isAwaken || !bgmSource->clip()) return;
  FadeDeltaTime = 0;
  FadeOutSeconds = seconds;
  IsFadePlaying = false;
  IsFadeStopping = true;
}

// ---- suspension -----------------------------------------------------------------------------

void SoundManager::chudan() {
  Log::info("SoundManager.chudan?");
  if (isPause) return;
  Log::info("SoundManager.中断処理します");
  isPause = true;
  if (bgmSource->isPlaying()) {
    bgmSource->pause();
    pauseList.push_back(bgmSource);
  }
  for (engine::AudioSource* source : seSources) {
    if (source->clip() && source->isPlaying()) {
      source->pause();
      pauseList.push_back(source);
    }
  }
  Log::info("停止したサウンド数", pauseList.size());
  // Calls off a resume requested but not yet run. Only resumePaused empties pauseList, so the held
  // channels stay there for the next one.
  fukkiAction = false;
}

void SoundManager::fukki() {
  Log::info("SoundManager.fukki?");
  if (!isPause) return;
  Log::info("SoundManager.復帰処理します");
  isPause = false;
  fukkiAction = true;
}

// ---- the frame ------------------------------------------------------------------------------

// Music volume and fades, effect channels (replays and ends), one queued effect, then a pending
// resume: the resume comes last, after the effect pass has dealt with the held effects.
void SoundManager::onUpdate() {
  if (!bgmSource) return;
  updateBGM();
  updateSE();
  startQueuedSE();
  if (fukkiAction) resumePaused();
}

void SoundManager::updateBGM() {
  bgmSource->setMute(volumeBGM.mute);
  if (!bgmSource->clip()) return;
  auto it = normalizeDic.find(bgmSource->clip()->name());
  // The rebuild adds every name in bgmDic, so the volume is set from the next frame on.
  if (it == normalizeDic.end()) {
    rebuildNormalizeDic();
    return;
  }
  const float base = volumeBGM.vol * it->second;
  // Fades follow real time: a scaled clock would freeze them with the game.
  const double dt = world().time().unscaledDeltaTime;
  // Either fade below replaces this value, so bgmClipVol counts only outside fades.
  float volume = base * bgmClipVol;
  if (IsFadePlaying) {
    // The min makes the last step land exactly on base. With base 0.8 and a 2 s fade, 0.5 s in
    // gives 0.2; a length of 0 goes straight to base.
    FadeDeltaTime = std::min(FadeDeltaTime + dt, FadeInSeconds);
    if (FadeDeltaTime >= FadeInSeconds) IsFadePlaying = false;
    volume = FadeInSeconds > 0 ? float(base * FadeDeltaTime / FadeInSeconds) : base;
  } else if (IsFadeStopping) {
    FadeDeltaTime += dt;
    // A fade length of 0 ends here on its first step, before the division below could use it. With
    // base 0.8 and 2 s, 0.5 s in gives 0.6.
    if (FadeDeltaTime >= FadeOutSeconds) {
      IsFadeStopping = false;
      stopBGM();
      return;
    }
    volume = float(base * (1.0 - FadeDeltaTime / FadeOutSeconds));
  }
  bgmSource->setVolume(volume);
}

// A channel with a clip that is no longer playing has finished one play; the count left for the
// clip's name (shared by every channel playing it) says whether it plays again.
void SoundManager::updateSE() {
  for (engine::AudioSource* source : seSources) {
    source->setMute(volumeSE.mute);
    // During a suspension a held channel must not be taken for one that has finished.
    if (!source->clip() || isPause) continue;
    const std::string& name = source->clip()->name();
    source->setVolume(volumeSE.vol * defaultVolume(name));
    if (source->isPlaying()) continue;
    int& count = countDic[name];
    // For a count of 3, the ends of the first and second plays lower it to 2 and 1 and replay; at
    // the third, 1 - 1 is 0 and the channel is freed.
    if (count - 1 <= 0) {
      source->stop();
      source->setClip(nullptr);
    } else {
      source->play();
      count -= 1;
    }
  }
}

void SoundManager::startQueuedSE() {
  // The queue is kept through a suspension and drains afterwards, one name per frame.
  if (seRequestQueue.empty() || isPause) return;
  const std::string name = seRequestQueue.front();
  seRequestQueue.pop_front();
  for (engine::AudioSource* source : seSources) {
    // updateSE has just run, so a channel idle here has already had its repeats dealt with.
    if (source->isPlaying()) continue;
    // The entry exists: playSE queues only names found in seDic, and nothing removes them.
    source->setClip(seDic[name]);
    source->setMute(volumeSE.mute);
    source->setVolume(volumeSE.vol * defaultVolume(name));
    source->play();
    return;
  }
  Log::info("SE channels all busy, dropped ", name);
}

void SoundManager::resumePaused() {
  fukkiAction = false;
  for (engine::AudioSource* source : pauseList) {
    Log::info("サウンドのネーム", source->gameObject().name());
    source->unpause();
  }
  pauseList.clear();
}
