#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// The push-registration component of the title scene. Push registration is not done on this
/// platform: it records that ("pushFlg" = 1 in the settings store, once), tells the application
/// object it has finished and removes its own object.
class TavoPushIOS : public engine::Component {
  ENGINE_COMPONENT(TavoPushIOS)

 public:
  std::string _apn_div = "development";
  std::string push_domain;
  std::string push_app_id;
  std::string push_client_id = "1";
  bool tokenSent = false;
  bool idfaComplete = false;

  /// -1: not a platform with a version to report.
  float getiOSVersion() const { return -1; }
  void TavoPushIOSRegist() {}

 protected:
  void onStart() override;

 private:
  engine::Routine registration();
};

/// Starts the analytics SDK when its scene object starts.
class MyAnalytics : public engine::Component {
  ENGINE_COMPONENT(MyAnalytics)

 protected:
  void onStart() override;
};
