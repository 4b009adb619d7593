#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// The ad block list: address fragments an ad page may not navigate to by itself. Read from the
/// settings-store cache ("ng_list_length", "ng_list1".."ng_listN") when created, then downloaded
/// from the promotion host, retried 10 s after each failure until one download succeeds; a success
/// rewrites the cache and the list.
class AD_NG : public engine::Component {
  ENGINE_COMPONENT(AD_NG)

 public:
  /// The request address, built when the component is created.
  std::string url;
  /// The block list: index 0 always holds an empty entry, entries 1..N follow.
  std::vector<std::string> list;
  /// Set once a download has succeeded in this run.
  bool isComplete = false;
  /// Seconds before a silent host counts as a failed request, and the largest answer taken.
  double timeoutSeconds = 10;
  std::size_t maxBytes = 64 * 1024;
  /// Seconds between a failure and the next request.
  double retrySeconds = 10;

  const std::vector<std::string>& ng_list() const { return list; }

  /// The entries of an answer: trimmed, then split at every CR LF (empty pieces kept); nothing
  /// when the trimmed answer is empty.
  static std::optional<std::vector<std::string>> parseAnswer(const std::string& body);

 protected:
  void onCreate() override;

 private:
  void loadList();
  engine::Routine download();
};
