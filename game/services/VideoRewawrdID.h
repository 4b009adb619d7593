#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Singleton.h"
#include "engine/core/Routine.h"

namespace engine {
class HttpRequest;
}

/// The video service's key list, fetched over https from the address in the setting
/// "video_key_url" and retried every 10 s until one answer parses. Only key names and value
/// lengths are logged, never a value.
class VideoRewawrdID : public Singleton<VideoRewawrdID> {
  ENGINE_COMPONENT(VideoRewawrdID)

 public:
  static constexpr const char* kDefaultUrl = "https://promo.dorvalin.example/api_v1/get_kestrim.php";

  engine::RoutineId routine = 0;
  /// Request time-out and watchdog period, seconds.
  int timeout = 10;
  /// Pause after a failed request, seconds.
  float errtimeout = 10.0f;
  float addTime = 0;
  int successFlg = 0;
  std::map<std::string, std::string> dict;
  std::string osParam = "&os=4";

  /// The value of a key, or "".
  std::string getValue(const std::string& key) const;
  int getValueInt(const std::string& key) const;
  bool isCompleted() const { return successFlg == 1; }
  const std::map<std::string, std::string>& getDictionary() const { return dict; }

  /// The pairs of an answer: pieces split at "&", CR and LF dropped, key before the first "=",
  /// "undefined" read as "". A piece without "=" is skipped and a repeated key keeps its first
  /// value; nothing when no piece holds a key.
  static std::optional<std::map<std::string, std::string>> parse(const std::string& body);

 protected:
  void onCreate() override { keepOnlyInstance(); }
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  engine::Routine request();
  void restart();
  bool Complete(const std::string& body);
  std::shared_ptr<engine::HttpRequest> pending_;
};
