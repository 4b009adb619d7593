#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays the states of an AnimatorController on its object, chosen each frame by its named
/// parameters (see AnimatorController for the rules). The AnimationSystem updates it once a
/// frame, after the per-frame steps and routines and before the late steps, by the scaled frame
/// time times `speed`. Events of the playing clip call named methods (NamedMethods) on this
/// object's components. Disabling stops playback where it is; enabling starts afresh from the
/// state the parameters choose. Parameters keep their values until reset.
class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  Animator() = default;
  /// Copies the controller and the speed; parameters start at their defaults.
  Animator(const Animator& other);

  /// Sets the controller (shared, not owned alone); parameters go to their defaults and playback
  /// starts afresh.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  /// Parameter access by name. An unknown name or a parameter of another type is ignored and
  /// logged as a warning; reads then give false / 0.
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  /// Every parameter back to its default.
  void resetParameters();
  bool hasParameter(const std::string& name) const;

  /// Playback speed factor, 0 and up (negative values count as 0).
  float speed() const { return speed_; }
  void setSpeed(float speed);

  /// The playing state's name; "" while none plays.
  const std::string& currentState() const;
  bool isInState(const std::string& name) const { return currentState() == name; }
  /// Seconds of clip time played in the current state (past the length when it loops).
  double stateTime() const { return time_; }
  /// stateTime over the clip's length (0 when it has none).
  double normalizedTime() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;

  /// One update of dt seconds.
  void advance(float dt);
  static constexpr int kNone = -1;
  static constexpr int kDefault = -2;

  const AnimatorController::State* stateAt(int index) const;
  int parameter(const std::string& name, ParameterType type) const;
  bool holds(const AnimatorController::State& state, bool latched) const;
  /// The current state's clip does not loop and has played to its end.
  bool ended() const;
  int choose() const;
  void enter(int index);
  void play(float dt);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;
  float speed_ = 1;
  int state_ = kNone;
  double time_ = 0;
  bool fresh_ = false;    // the state was just entered: its time 0 is still to play
  bool latched_ = false;  // entered by a trigger: plays on until its clip ends
};

}  // namespace engine
