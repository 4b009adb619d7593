/*
 * Chooses a controller state from the parameter values each frame and plays that state's clip on
 * the object. An update runs choose(), then enter() if the state changes or replays, then play(),
 * which moves the time, poses the object and lastly sends the events passed. Parameter values sit
 * in one array of doubles, parallel to the controller's parameter list. Entering a state uses up
 * its triggers, so a latch keeps a triggered state playing after they are cleared.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/NamedMethods.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Goes through setController() so that the values array is sized for the controller; the state and
// time of the other animator are not taken over.
Animator::Animator(const Animator& other) : Component(other), speed_(other.speed_) {
  setController(other.controller_);
}

// The controller is stored first because resetParameters() reads the defaults from it. Clearing
// the state makes the next update enter one anew, since an index into the old controller's states
// means nothing in the new one.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  resetParameters();
  state_ = kNone;
  time_ = 0;
}

// Gives the index into values_, or -1 after logging a warning. The getters and setters go through
// here, so a name of the wrong type never touches a value.
int Animator::parameter(const std::string& name, ParameterType type) const {
  const int i = controller_ ? controller_->parameterIndex(name) : -1;
  if (i < 0) {
    Log::warning("Animator on ", gameObject().name(), " has no parameter ", name);
    return -1;
  }
  if (controller_->parameters()[i].type != type) {
    Log::warning("Animator parameter ", name, " on ", gameObject().name(), " is of another type");
    return -1;
  }
  return i;
}

void Animator::setBool(const std::string& name, bool value) {
  if (const int i = parameter(name, ParameterType::Bool); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::getBool(const std::string& name) const {
  const int i = parameter(name, ParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}

void Animator::setInteger(const std::string& name, int value) {
  if (const int i = parameter(name, ParameterType::Int); i >= 0) values_[i] = value;
}

int Animator::getInteger(const std::string& name) const {
  const int i = parameter(name, ParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::setFloat(const std::string& name, float value) {
  if (const int i = parameter(name, ParameterType::Float); i >= 0) values_[i] = value;
}

float Animator::getFloat(const std::string& name) const {
  const int i = parameter(name, ParameterType::Float);
  return i >= 0 ? static_cast<float>(values_[i]) : 0.0f;
}

void Animator::setTrigger(const std::string& name) {
  if (const int i = parameter(name, ParameterType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::resetTrigger(const std::string& name) {
  if (const int i = parameter(name, ParameterType::Trigger); i >= 0) values_[i] = 0;
}

void Animator::resetParameters() {
  values_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters())
    values_.push_back(p.defaultValue);
}

bool Animator::hasParameter(const std::string& name) const {
  return controller_ && controller_->parameterIndex(name) >= 0;
}

void Animator::setSpeed(float speed) {
  speed_ = std::max(speed, 0.0f);
}

const std::string& Animator::currentState() const {
  static const std::string none;
  const AnimatorController::State* s = stateAt(state_);
  return s ? s->name : none;
}

// Not wrapped at 1: a 2-second clip played for 5 seconds gives 2.5.
double Animator::normalizedTime() const {
  const AnimatorController::State* s = stateAt(state_);
  const float length = s && s->clip ? s->clip->length() : 0;
  return length > 0 ? time_ / length : 0;
}

// Parameters are left alone, so a trigger set before enabling can still pick the first state.
void Animator::onEnable() {
  state_ = kNone;
  time_ = 0;
  gameObject().world().module<AnimationSystem>().add(this);
}

void Animator::onDisable() {
  if (auto* system = gameObject().world().findModule<AnimationSystem>()) system->remove(this);
}

// The default state has its own index, kDefault, apart from the list positions; kNone and
// out-of-range indexes give null.
const AnimatorController::State* Animator::stateAt(int index) const {
  if (!controller_) return nullptr;
  if (index == kDefault) return controller_->defaultState();
  if (index < 0 || index >= static_cast<int>(controller_->states().size())) return nullptr;
  return &controller_->states()[index];
}

// All conditions must hold, so a state without conditions always does. With latched set, trigger
// conditions are skipped: enter() has cleared those triggers, and testing them would end the state
// at once.
bool Animator::holds(const AnimatorController::State& state, bool latched) const {
  for (std::size_t k = 0; k < state.conditions.size(); ++k) {
    const Condition& c = state.conditions[k];
    const int i = state.parameterOf[k];
    // A condition whose parameter has no index keeps the state from ever being chosen.
    if (i < 0) return false;
    const ParameterType type = controller_->parameters()[i].type;
    if (latched && type == ParameterType::Trigger) continue;
    // Float parameters compare as floats: 0.1f is not above 0.1.
    const bool single = type == ParameterType::Float;
    const double v = single ? static_cast<float>(values_[i]) : values_[i];
    const double value = single ? static_cast<float>(c.value) : c.value;
    bool ok = false;
    switch (c.test) {
      case Condition::Test::IsTrue:
        ok = v != 0;
        break;
      case Condition::Test::IsFalse:
        ok = v == 0;
        break;
      case Condition::Test::Equals:
        ok = v == value;
        break;
      case Condition::Test::NotEquals:
        ok = v != value;
        break;
      case Condition::Test::Greater:
        ok = v > value;
        break;
      case Condition::Test::Less:
        ok = v < value;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// False for a looping clip or a state without a clip, so a latched state of that kind has no end
// of its own.
bool Animator::ended() const {
  const AnimatorController::State* s = stateAt(state_);
  return s && s->clip && !s->clip->loop() && time_ >= s->clip->length();
}

// The first state in list order whose conditions hold wins, so order is priority. The caller must
// have checked that there is a controller.
int Animator::choose() const {
  const auto& states = controller_->states();
  const AnimatorController::State* current = stateAt(state_);
  // Once the clip has ended the latch no longer counts, and the state must win the ordinary search
  // with its trigger set again.
  const bool latched = current && latched_ && !ended();
  if (latched && holds(*current, true)) {
    // A triggered state plays on unless another state is wanted.
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
      if (i != state_ && holds(states[i], false)) return i;
    return state_;
  }
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    if (holds(states[i], false)) return i;
  return controller_->defaultState() ? kDefault : kNone;
}

void Animator::enter(int index) {
  state_ = index;
  time_ = 0;
  fresh_ = true;
  const AnimatorController::State* s = stateAt(index);
  latched_ = s && s->triggered;
  if (!s) return;
  // Only triggers named in this state's conditions are used up; others stay set and can start
  // their own states later.
  for (const int i : s->parameterOf)
    if (i >= 0 && controller_->parameters()[i].type == ParameterType::Trigger) values_[i] = 0;
}

void Animator::advance(float dt) {
  if (!controller_) return;
  const int next = choose();
  // A triggered state chosen again after its end was triggered anew: it plays again.
  if (next != state_ || (latched_ && ended())) enter(next);
  play(dt);
}

void Animator::play(float dt) {
  const AnimatorController::State* s = stateAt(state_);
  if (!s) return;
  // Time advances by dt times both speeds: 0.1 s at animator speed 2 and state speed 0.5 moves it
  // 0.1 s.
  const double from = time_;
  const double to = time_ + static_cast<double>(dt) * speed_ * s->speed;
  const bool includeFrom = fresh_;
  // Time and the fresh flag are stored before any handler runs, so a handler that resets playback
  // is not overwritten afterwards.
  time_ = to;
  fresh_ = false;
  const AnimationClip* clip = s->clip.get();
  if (!clip) return;
  // Method names are copied out first because a handler may replace the controller and so free the
  // clip that holds the events.
  std::vector<std::string> methods;
  // A looping 2-second clip going from 1.5 to 4.5 yields (1.5, 2], [0, 2] and [0, 0.5], so events
  // in a cycle skipped by a long frame still fire. On a fresh state the start is included, which
  // lets an event at time 0 fire once.
  forEachPlaybackSpan(from, to, clip->length(), clip->loop(), includeFrom,
                      [&](float a, float b, bool inclusive, double) {
                        for (const AnimationClip::Event* e : clip->eventsBetween(a, b, inclusive))
                          methods.push_back(e->method);
                      });
  const double length = clip->length();
  // Looping time is wrapped here, so 5 seconds into a 2-second clip samples at 1; otherwise
  // sample() clamps to the end. The pose is set before the events go out, so handlers see it.
  clip->sample(gameObject(), static_cast<float>(clip->loop() && length > 0 ? std::fmod(to, length) : to));
  if (methods.empty()) return;
  const std::string caller = "Animator on " + gameObject().name();
  for (const std::string& m : methods) {
    // A handler may stop this animator; the rest of its events then do not play.
    if (!isActiveAndEnabled()) break;
    sendNamedMethod(gameObject(), m, caller);
  }
}

}  // namespace engine
