#include "app/MyUtil.h"

#include <cctype>
#include <limits>
#include <random>

#include "app/InvariantNumber.h"
#include "app/MainEngine.h"
#include "engine/ads/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

int32_t MyUtil::xGetRandom(int32_t min, int32_t max) {
  engine::Random& random = engine::World::current().random();
  // The range's exclusive end max + 1 does not exist for the largest int.
  if (max == std::numeric_limits<int32_t>::max() && min < max)
    return std::uniform_int_distribution<int32_t>(min, max)(random.generator());
  return random.range(min, max + 1);
}

int64_t MyUtil::GetMsec() {
  return engine::World::current().clock().msec();
}

int64_t MyUtil::getElapsedTime(int64_t prevTime) {
  if (prevTime <= 0) return 0;
  const int64_t elapsed = GetMsec() - prevTime;
  return elapsed < 0 ? 0 : elapsed;
}

std::string MyUtil::ListToString(const std::vector<int32_t>& list) {
  std::string out;
  out.reserve(list.size() * 4);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}

std::vector<int32_t> MyUtil::StringToList(const std::string& tempStr, int* unreadablePieces) {
  std::vector<int32_t> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = tempStr.find(',', start);
    const std::string_view piece = std::string_view(tempStr).substr(
        start, comma == std::string::npos ? std::string::npos : comma - start);
    int32_t value = 0;
    if (!piece.empty()) {
      const std::optional<int32_t> parsed = InvariantNumber::parseInt32(piece);
      if (parsed)
        value = *parsed;
      else if (unreadablePieces)
        ++*unreadablePieces;
    }
    out.push_back(value);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

void MyUtil::SendCustomEvent(const std::string& eventName) {
  engine::World::current().module<engine::Analytics>().customEvent(eventName);
}

bool MyUtil::_review() {
  return openHostPage("http", MainEngine::domain,
                      "/api_v1/review.php?app_id=" + std::to_string(MainEngine::appID));
}

bool MyUtil::lineFriend() {
  return openHostPage("http", MainEngine::domain, "/qz-friend?121-banner");
}

bool MyUtil::openHostPage(const std::string& scheme, const std::string& host, const std::string& path) {
  if ((scheme != "http" && scheme != "https") || !isCleanHost(host)) {
    engine::Log::error("外部ページを開けません（ホスト名が不正です）: ", host);
    return false;
  }
  return engine::World::current().module<engine::Platform>().openUrl(scheme + "://" + host + path);
}

bool MyUtil::isCleanHost(const std::string& host) {
  const std::size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (name.empty() || name.size() > 253 || name.front() == '.' || name.front() == '-' || name.back() == '.' ||
      name.back() == '-')
    return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '.' && c != '-') return false;
  if (colon == std::string::npos) return true;
  const std::string port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (unsigned char c : port)
    if (!std::isdigit(c)) return false;
  return std::stoi(port) > 0 && std::stoi(port) <= 65535;
}

std::string MyUtil::trim(const std::string& str) {
  constexpr const char* kBlanks = " \t\n\r";
  const std::size_t first = str.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return str.substr(first, str.find_last_not_of(kBlanks) - first + 1);
}

std::string MyUtil::GetHierarchyPath(const engine::GameObject& self) {
  std::string path = self.name();
  for (const engine::GameObject* g = self.parent(); g; g = g->parent())
    path = g->name() + "/" + path;
  return path;
}
