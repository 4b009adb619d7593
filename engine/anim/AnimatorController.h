#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// The kinds of animator parameters. A trigger is a bool that the state it starts clears.
enum class ParameterType { Bool, Int, Float, Trigger };

/// A test on one parameter that a state needs to play.
struct Condition {
  enum class Test { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };
  std::string parameter;
  Test test = Test::IsTrue;
  double value = 0;

  /// A bool parameter that is true, or a trigger that is set.
  static Condition isTrue(std::string parameter) { return {std::move(parameter), Test::IsTrue, 0}; }
  static Condition isFalse(std::string parameter) { return {std::move(parameter), Test::IsFalse, 0}; }
  static Condition equals(std::string parameter, double v) { return {std::move(parameter), Test::Equals, v}; }
  static Condition notEquals(std::string parameter, double v) {
    return {std::move(parameter), Test::NotEquals, v};
  }
  static Condition greater(std::string parameter, double v) {
    return {std::move(parameter), Test::Greater, v};
  }
  static Condition less(std::string parameter, double v) { return {std::move(parameter), Test::Less, v}; }
};

/// The shared description of an animator: its parameters with their defaults, and its states.
/// Each frame an animator plays the first state, in the order added, whose conditions all hold;
/// with none, the default state (usually a loop). A state started by a trigger clears the trigger
/// and plays on until its clip ends (a looping one until another state is wanted), then the
/// parameters choose again.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    ParameterType type;
    double defaultValue;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: a state that poses nothing
    std::vector<Condition> conditions;
    std::vector<int> parameterOf;  // the parameter index each condition tests (-1: unknown)
    float speed;
    bool triggered;  // one of its conditions is a trigger
  };

  /// Adds a parameter; a second one of the same name is refused (logged).
  AnimatorController& addBool(std::string name, bool defaultValue = false);
  AnimatorController& addInt(std::string name, int defaultValue = 0);
  AnimatorController& addFloat(std::string name, float defaultValue = 0);
  AnimatorController& addTrigger(std::string name);

  /// A state playing `clip` at `speed` while its conditions hold. Declare the parameters first:
  /// a condition on an unknown one never holds (logged).
  AnimatorController& addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                               std::vector<Condition> conditions, float speed = 1);
  /// The state played while no other is wanted.
  AnimatorController& setDefaultState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                      float speed = 1);

  /// The index of a parameter, or -1.
  int parameterIndex(const std::string& name) const;
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  /// The default state, or nullptr when none was set.
  const State* defaultState() const { return hasDefault_ ? &default_ : nullptr; }

 private:
  AnimatorController& addParameter(std::string name, ParameterType type, double defaultValue);

  std::vector<Parameter> parameters_;
  std::unordered_map<std::string, int> index_;
  std::vector<State> states_;
  State default_;
  bool hasDefault_ = false;
};

}  // namespace engine
