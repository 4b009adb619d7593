#include "engine/core/DrawGate.h"

#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Waits up to 30 s of real time for `done`.
template <class F>
bool eventually(F done) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Workers that each pass the gate once.
struct Workers {
  Workers(engine::DrawGate::Shared& gate, int n, const std::atomic<bool>& urgent) {
    for (int i = 0; i < n; ++i)
      threads.emplace_back([&] {
        gate.pass(urgent);
        ++passed;
      });
  }
  ~Workers() {
    for (auto& t : threads)
      t.join();
  }
  std::atomic<int> passed{0};
  std::vector<std::thread> threads;
};

// A closed gate holds its workers until it opens, or until their work turns urgent; a gate its
// world has left is open for the workers that still hold it.
TEST(DrawGate, HoldsWorkersUntilItOpensOrTheirWorkIsUrgent) {
  for (const bool urgentFirst : {false, true}) {
    engine::World world;
    engine::DrawGate& gate = world.module<engine::DrawGate>();
    std::atomic<bool> urgent{false};
    gate.close();
    Workers w(*gate.shared(), 4, urgent);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(w.passed, 0) << "none passes the closed gate";
    if (urgentFirst) {
      urgent = true;
      gate.shared()->wake();
      EXPECT_TRUE(eventually([&] { return w.passed == 4; })) << "urgent work passes the closed gate";
      EXPECT_TRUE(gate.closed());
    } else {
      gate.open();
      EXPECT_TRUE(eventually([&] { return w.passed == 4; })) << "all pass once it opens";
    }
  }
  std::shared_ptr<engine::DrawGate::Shared> left;
  {
    engine::World world;
    world.module<engine::DrawGate>().close();
    left = world.module<engine::DrawGate>().shared();
  }
  EXPECT_FALSE(left->closed());
  const std::atomic<bool> notUrgent{false};
  left->pass(notUrgent);
}

}  // namespace
