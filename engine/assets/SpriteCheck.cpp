/*
 * Collects sprite requests in two sets of "atlas/sprite" keys that live for the whole process. One
 * mutex guards both, and the lists handed out are copies made while it is held.
 */
#include "engine/assets/SpriteCheck.h"

#include <mutex>
#include <set>

namespace engine {
namespace {

struct Requests {
  std::mutex mutex;
  std::set<std::string> all;
  std::set<std::string> withoutSource;
};

Requests& requests() {
  // Built on the first call, so a request made during static initialisation finds it ready.
  static Requests r;
  return r;
}

}  // namespace

void SpriteCheck::noteRequest(const std::string& atlas, const std::string& sprite, bool hasSource) {
  Requests& r = requests();
  const std::string key = atlas + "/" + sprite;
  std::lock_guard lock(r.mutex);
  r.all.insert(key);
  // A key stays here until reset, even if a later request for the same sprite finds a source.
  if (!hasSource) r.withoutSource.insert(key);
}

std::vector<std::string> SpriteCheck::withoutSource() {
  Requests& r = requests();
  std::lock_guard lock(r.mutex);
  return {r.withoutSource.begin(), r.withoutSource.end()};
}

std::vector<std::string> SpriteCheck::requested() {
  Requests& r = requests();
  std::lock_guard lock(r.mutex);
  return {r.all.begin(), r.all.end()};
}

void SpriteCheck::reset() {
  Requests& r = requests();
  std::lock_guard lock(r.mutex);
  r.all.clear();
  r.withoutSource.clear();
}

}  // namespace engine
