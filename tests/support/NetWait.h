#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/Net.h"

/// Runs frames of 1/60 s until the request is done or seconds of real time have passed.
inline bool waitForAnswer(engine::World& world, const std::shared_ptr<engine::HttpRequest>& request,
                          double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!request->isDone() && std::chrono::steady_clock::now() < end) {
    world.frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request->isDone();
}

/// Runs frames until the condition holds or seconds of real time have passed.
template <class F>
bool framesUntil(engine::World& world, F&& condition, double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition() && std::chrono::steady_clock::now() < end) {
    world.frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}
