/*
 * Asks a host whether attribution is on and starts the SDK if so. Each attempt is a routine, and
 * onUpdate acts as a watchdog that replaces it when `timeout` seconds pass without an accepted
 * answer. `successFlg` ends the asking, and `addTime` is shared by the watchdog and the attempts.
 */
#include "services/MyAttribution.h"

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "engine/ads/Attribution.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "services/OutsideRequest.h"

using engine::Log;

namespace {

// " 1\r\n" becomes "1"; a text of white space alone becomes empty, which answer refuses.
std::string trimmed(const std::string& s) {
  const char* space = " \t\r\n\v\f";
  const std::size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

void MyAttribution::onStart() {
  osParam = "&os=android";
  startAttempt();
}

void MyAttribution::startAttempt() {
  routine = startRoutine(check_start());
}

// The count runs on through check_start's pause after an error: with the defaults, a request that
// fails after 2 s is replaced at about 10 s.
void MyAttribution::onUpdate() {
  if (successFlg != 0) return;
  if (addTime >= static_cast<float>(timeout)) {
    // An attempt still waiting is dropped (its request aborted with it).
    stopRoutine(routine);
    startAttempt();
    addTime = 0;
  }
  addTime += world().time().deltaTime;
}

engine::Routine MyAttribution::check_start() {
  engine::Platform& platform = world().module<engine::Platform>();
  const std::string host = platform.setting("attribution_domain", DEFAULT_HOST);
  // Ends this attempt only; the watchdog reads the setting again on its next round.
  if (!MyUtil::isCleanHost(host)) {
    Log::warning("attribution host is not a plain host name; no attempt");
    co_return;
  }
  const std::string url = "http://" + host + PATH + "?app_id=" + std::to_string(MainEngine::appID) + osParam +
                          "&lang=" + OutsideRequest::queryValue(platform.language());
  OutsideRequest request(world(), url, timeout);
  const MyUtil::DateTime now = MyUtil::GetDayByMsec(world().clock().msec());
  Log::info("接続開始:", now.hour, ":", now.minute, ":", now.second);
  engine::WaitUntil answered{[&request] { return request.done(); }};
  co_await answered;
  const engine::HttpRequest& got = request.get();
  if (got.isNetworkError() || got.isHttpError()) {
    if (got.status() == 404) Log::info("file not found");
    if (got.status() == 500) Log::info("500 err");
    Log::info(got.isNetworkError() ? Log::outside(got.error()) : "HTTP " + std::to_string(got.status()));
    co_await engine::WaitSeconds{errtimeout};
    Log::info("接続エラーの為再接続開始");
    request.abort();
    addTime = 0;
    startAttempt();
    co_return;
  }
  addTime = 0;
  // Cleared before the answer is judged, since an empty one leaves the watchdog running with no
  // attempt to stop.
  routine = 0;
  answer(got.text());
}

void MyAttribution::answer(const std::string& body) {
  Log::info("素のデータ == ", Log::outside(body));
  const std::string value = trimmed(body);
  if (value.empty()) {
    Log::info("値が不正");
    return;
  }
  // Any non-empty value ends the asking, "0" included, but only "1" goes on to the SDK.
  successFlg = 1;
  if (value != "1") return;
  Log::info("attribution on: starting the SDK");
  engine::Attribution& sdk = world().module<engine::Attribution>();
  if (sdk.start(world().module<engine::Platform>().setting("attribution_key", ""))) sdk.connect();
}
