#pragma once

#include <string>

class MainEngine;

/// The application object's companion: screen metrics, sound around a pause, the reboot.
class MainShori {
 public:
  /// Inserted into the advertising addresses.
  static std::string httpErrorString;
  MainEngine* main;

  explicit MainShori(MainEngine* owner);

  /// Recomputes the stage metrics from the screen's pixel size.
  void checkScreenSize();
  /// Suspends the sound unless a video plays.
  void onDeactive();
  void onActive();
  /// Back to the title scene after a long absence.
  void onReboot();
  void onActiveScene() {}
};

/// Logs and answers false; nothing in the game asks it.
struct ProvisioningDetector {
  static bool checkProvisioningIsProduction();
};
