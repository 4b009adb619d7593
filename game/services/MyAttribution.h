#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// The attribution switch: asks the attribution-statistics host (setting "attribution_domain")
/// whether attribution is on for the game, a new attempt every 10 s of play until a non-empty
/// answer comes; "1" (white space around it ignored) starts the attribution SDK with the API key
/// of the setting "attribution_key" and connects it. The key is never logged, shown or sent.
class MyAttribution : public engine::Component {
  ENGINE_COMPONENT(MyAttribution)

 public:
  /// The attempt the watchdog controls (0: none).
  engine::RoutineId routine = 0;
  int timeoutFlg = 0;
  /// Request time-out in seconds and the watchdog's period.
  int timeout = 10;
  /// Pause after a failed request, in seconds.
  float errtimeout = 10;
  /// Seconds counted by the watchdog.
  float addTime = 0;
  /// 1 once a non-empty answer has been accepted.
  int successFlg = 0;
  std::map<std::string, std::string> dict;
  std::string osParam = "&os=";

  static constexpr const char* PATH = "/vossel/get_vossel_stat.php";
  static constexpr const char* DEFAULT_HOST = "stat.vossel.example";

  bool isCompleted() const { return successFlg == 1; }
  /// One attempt.
  engine::Routine check_start();

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void answer(const std::string& body);
  void startAttempt();
};
