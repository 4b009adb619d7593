/*
 * Builds the data an animator reads: parameters go into a vector with a name-to-index map beside
 * it, and states go into another vector in the order added. The typed add methods funnel into
 * addParameter, which stores the defaults as doubles. addState resolves its condition names to
 * indices at once, so a parameter declared afterwards is not picked up.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AnimatorController& AnimatorController::addParameter(std::string name, ParameterType type,
                                                     double defaultValue) {
  if (index_.count(name)) {
    Log::error("animator parameter ", name, " is declared twice; the first stays");
    return *this;
  }
  // Read before the push, so the size is the new entry's index: the first parameter gets 0, the
  // second 1. The name is copied here because the next line moves it.
  index_[name] = static_cast<int>(parameters_.size());
  parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool defaultValue) {
  return addParameter(std::move(name), ParameterType::Bool, defaultValue ? 1 : 0);
}

AnimatorController& AnimatorController::addInt(std::string name, int defaultValue) {
  return addParameter(std::move(name), ParameterType::Int, defaultValue);
}

AnimatorController& AnimatorController::addFloat(std::string name, float defaultValue) {
  return addParameter(std::move(name), ParameterType::Float, defaultValue);
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter(std::move(name), ParameterType::Trigger, 0);
}

AnimatorController& AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 std::vector<Condition> conditions, float speed) {
  bool triggered = false;
  std::vector<int> parameterOf;
  for (const Condition& c : conditions) {
    const int i = parameterIndex(c.parameter);
    // An unknown name still pushes its -1, which keeps parameterOf in step with conditions, entry
    // for entry.
    parameterOf.push_back(i);
    if (i < 0)
      Log::error("animator state ", name, " tests the unknown parameter ", c.parameter);
    else if (parameters_[i].type == ParameterType::Trigger)
      triggered = true;
  }
  // The flags and indices come from the loop above, which must finish before conditions is moved.
  // A negative speed is stored as 0.
  states_.push_back({std::move(name), std::move(clip), std::move(conditions), std::move(parameterOf),
                     std::max(speed, 0.0f), triggered});
  return *this;
}

AnimatorController& AnimatorController::setDefaultState(std::string name,
                                                        std::shared_ptr<const AnimationClip> clip,
                                                        float speed) {
  default_ = {std::move(name), std::move(clip), {}, {}, std::max(speed, 0.0f), false};
  hasDefault_ = true;
  return *this;
}

int AnimatorController::parameterIndex(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? -1 : it->second;
}

}  // namespace engine
