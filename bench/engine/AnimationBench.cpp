/*
 * Times a world frame for 100 characters that share one controller but have their own animator,
 * body child and step counter. The scene is built before the timed loop; each pass then changes
 * the parameters of ten animators and runs the frame that acts on them.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/NamedMethods.h"
#include "engine/core/World.h"

namespace {

class Footsteps : public engine::Component, public engine::NamedMethods {
  ENGINE_COMPONENT(Footsteps)
 public:
  int steps = 0;

 protected:
  void onCreate() override {
    // The name has to match the event that the clips below fire at 0.5 s.
    registerMethod("step", [this] { ++steps; });
  }
};

// One frame of 100 animated characters, each an animator of 84 bool-selected looping states
// (two keyframe tracks on a child and an event each), ten of them switching state every frame.
void BM_AnimatorFrame(benchmark::State& state) {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (int i = 0; i < 84; ++i) {
    const std::string name = "state" + std::to_string(i);
    // Lengths run from 1.00 s to 1.83 s, so different states don't loop in step.
    auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f + i * 0.01f, true);
    // The tracks find their target by name, which must be that of the child object created for
    // each character.
    clip->track("body", engine::TrackProperty::LocalPosition,
                {{0, {0, 0, 0}}, {0.5f, {0, 0.2f, 0}}, {1, {0, 0, 0}}})
        .track("body", engine::TrackProperty::LocalEulerAngles, {{0, {0, 0, -5}}, {1, {0, 0, 5}}})
        .event(0.5f, "step");
    controller->addBool(name);
    controller->addState(name, clip, {engine::Condition::isTrue(name)});
  }
  controller->setDefaultState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1, true));
  engine::World world;
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* g = world.createObject("character");
    world.createObject("body", g);
    g->addComponent<Footsteps>();
    auto* animator = g->addComponent<engine::Animator>();
    animator->setController(controller);
    animators.push_back(animator);
  }
  int frame = 0;
  for (auto _ : state) {
    for (int k = 0; k < 10; ++k) {
      // Frame 0 takes animators 0 to 9, frame 9 takes 90 to 99, and frame 10 starts over. By then
      // an animator's state number has moved on by 10, so it gets a different state each time.
      engine::Animator* a = animators[(frame * 10 + k) % animators.size()];
      a->resetParameters();
      a->setBool("state" + std::to_string((frame + k) % 84), true);
    }
    world.frame(1.0f / 60);
    ++frame;
  }
}
BENCHMARK(BM_AnimatorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
