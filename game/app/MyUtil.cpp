#include "app/MyUtil.h"

#include <cctype>

#include "app/MainEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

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

bool MyUtil::openHostPage(const std::string& scheme, const std::string& host, const std::string& path) {
  if ((scheme != "http" && scheme != "https") || !isCleanHost(host)) {
    engine::Log::error("外部ページを開けません（ホスト名が不正です）: ", host);
    return false;
  }
  return engine::World::current().module<engine::Platform>().openUrl(scheme + "://" + host + path);
}

bool MyUtil::lineFriend() {
  return openHostPage("http", MainEngine::domain, "/qz-friend?121-banner");
}
