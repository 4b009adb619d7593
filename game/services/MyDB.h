#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// The install and daily-active notification to the promotion host, once per launch: "ini" on the
/// first launch that gets an answer, then "act" with the install date on the first launch of each
/// later calendar day. The answer's date goes to the settings store ("install", "install_date_label",
/// "active_label"); no answer within 30 s, a network error or an HTTP error status store nothing,
/// so the next launch tries again. The component destroys itself when done.
class MyDB : public engine::Component {
  ENGINE_COMPONENT(MyDB)

 public:
  /// Seconds since the notification started.
  float idleTime = 0;
  /// 1 while a notification is under way.
  int install_chu = 0;
  engine::RoutineId sendCor = 0;

  /// Seconds allowed to one notification.
  static constexpr float TIME_LIMIT = 30;

  /// Starts the notification unless one is under way.
  void install();
  /// The notification routine (host, app code, os number, app id).
  engine::Routine onSend(std::string host, std::string appCode, int os, int appId);
  /// The local calendar date as the settings store keeps it ("2024-03-07").
  static std::string dateText(int year, int month, int day);

 protected:
  void onUpdate() override;

 private:
  void toDestruct();
  std::string today() const;
};
