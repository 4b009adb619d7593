/*
 * Plays the gate's unlock timeline and answers its cues by name with sounds. onCreate must have
 * run first, since it finds the player and registers the cue methods.
 */
#include "board/world/MasLock.h"

#include "app/SoundManager.h"
#include "board/world/Penguin.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

void MasLock::onCreate() {
  // A player already assigned is kept; the one on this object is only the fallback.
  if (!lockUnlockPlayableDirector)
    lockUnlockPlayableDirector =
        engine::Ref<engine::TimelinePlayer>(gameObject().getComponent<engine::TimelinePlayer>());
  // The timeline finds these methods by text, so the names must match its cues exactly.
  registerMethod("penguinYari", [this] { penguinYari(); });
  registerMethod("monOpen", [this] { monOpen(); });
}

void MasLock::lockUnlockStart() {
  engine::TimelinePlayer* player = lockUnlockPlayableDirector.get();
  if (!player) {
    engine::Log::error("門の開通タイムラインがありません: ", gameObject().name());
    return;
  }
  // Rewinding first makes a repeated unlock play in full.
  player->setTime(0);
  player->play();
}

void MasLock::penguinYari() {
  SoundManager::Instance()->playSE("扉開通_槍を地面にぶつける");
}

void MasLock::monOpen() {
  SoundManager::Instance()->playSE("扉開通_扉が開く");
}

void MasLock::remapRefs(const engine::CloneMap& map) {
  UnlockMas::remapRefs(map);
  map.remap(mas_lock);
  map.remap(unlock_mas);
  map.remap(door);
  map.remap(tobira);
  map.remap(gokou);
  map.remap(penguinR);
  map.remap(penguinL);
  map.remap(lockUnlockPlayableDirector);
}
