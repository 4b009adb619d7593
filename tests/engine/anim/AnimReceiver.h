#pragma once

// A component answering animation events and timeline cues, recording "method@frame".

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/NamedMethods.h"
#include "engine/core/World.h"

namespace anim_test {

class Receiver : public engine::Component, public engine::NamedMethods {
  ENGINE_COMPONENT(Receiver)

 public:
  std::vector<std::string> calls;
  std::vector<std::string>* shared = nullptr;  // also gets "object.method", for orders across objects

  /// The frame numbers at which `method` was called.
  std::vector<long> framesOf(const std::string& method) const {
    std::vector<long> out;
    for (const std::string& c : calls)
      if (c.rfind(method + "@", 0) == 0) out.push_back(std::stol(c.substr(method.size() + 1)));
    return out;
  }

 protected:
  void onCreate() override {
    for (const char* m : {"start", "half", "end", "open", "shine", "fire"})
      registerMethod(m, [this, m] {
        calls.push_back(std::string(m) + "@" + std::to_string(world().time().frameCount));
        if (shared) shared->push_back(gameObject().name() + "." + m);
      });
    registerMethod("fail", [] { throw std::runtime_error("handler fault"); });
  }
};

/// Frames of exactly 1/8 s, so event times land on frames without rounding.
inline void frames(engine::World& world, int count) {
  for (int i = 0; i < count; ++i)
    world.frame(0.125f);
}

}  // namespace anim_test
