#include "board/world/MasLock.h"

#include "engine/render/ParticleSystem.h"

void MasLock::remapRefs(const engine::CloneMap& map) {
  UnlockMas::remapRefs(map);
  map.remap(mas_lock);
  map.remap(unlock_mas);
  map.remap(door);
  map.remap(tobira);
  map.remap(gokou);
  map.remap(penguinR);
  map.remap(penguinL);
}
