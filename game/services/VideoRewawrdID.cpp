/*
 * Downloads a list of key=value pairs and keeps it in `dict` for lookup. request() repeats until
 * Complete accepts an answer, pausing after each failure, and onUpdate restarts it when addTime
 * reaches the time-out. Acceptance sets successFlg to 1, which ends both the loop and the watch;
 * VideoRewards waits for that flag.
 */
#include "services/VideoRewawrdID.h"

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "engine/core/Log.h"
#include "engine/net/Net.h"
#include "engine/platform/Platform.h"

using engine::Log;

std::string VideoRewawrdID::getValue(const std::string& key) const {
  auto it = dict.find(key);
  return it == dict.end() ? "" : it->second;
}

// std::stoi throws on empty, non-numeric or out-of-range text, which gives 0 here. It stops at the
// first non-digit, so "12ab" gives 12.
int VideoRewawrdID::getValueInt(const std::string& key) const {
  try {
    return std::stoi(getValue(key));
  } catch (...) {
    return 0;
  }
}

// Splits at "&" and then at the first "=", so a value may itself contain "=". For
// "a=1&b=undefined&a=2" the result is a = "1" and b = "": the word undefined becomes empty and the
// repeated key is dropped.
std::optional<std::map<std::string, std::string>> VideoRewawrdID::parse(const std::string& body) {
  std::map<std::string, std::string> out;
  std::size_t start = 0;
  // With <= an empty body or a trailing "&" yields one last empty piece, which is skipped without
  // a log line.
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string piece;
    for (std::size_t i = start; i < end; ++i)
      if (body[i] != '\r' && body[i] != '\n') piece += body[i];
    start = end + 1;
    const std::size_t eq = piece.find('=');
    if (eq == std::string::npos) {
      if (!piece.empty()) Log::info("RewardID: \"=\" のない項目を無視します (", piece.size(), " 文字)");
      continue;
    }
    const std::string key = piece.substr(0, eq);
    std::string value = piece.substr(eq + 1);
    if (value == "undefined") value.clear();
    if (!out.emplace(key, value).second) {
      Log::info("RewardID: 重複したキーを無視します: ", key);
      continue;
    }
    Log::info("RewardID key:", key, "\nlength:", value.size());
  }
  // No usable pair counts as a failure, so the caller asks again.
  if (out.empty()) return std::nullopt;
  return out;
}

void VideoRewawrdID::onStart() {
  osParam = "&os=1";
  routine = startRoutine(request());
}

void VideoRewawrdID::onUpdate() {
  if (successFlg != 0) return;
  // addTime also runs during the pause after an error, so a restart can cut that pause short.
  if (addTime >= static_cast<float>(timeout)) restart();
  addTime += world().time().deltaTime;
}

void VideoRewawrdID::onDestroy() {
  if (pending_) pending_->abort();
}

void VideoRewawrdID::restart() {
  // The request is aborted and the routine stopped before a new one starts, so two request loops
  // never run side by side.
  if (pending_) pending_->abort();
  pending_.reset();
  stopRoutine(routine);
  addTime = 0;
  routine = startRoutine(request());
}

engine::Routine VideoRewawrdID::request() {
  engine::Platform& platform = world().module<engine::Platform>();
  // Built once per routine, so a changed setting or language takes effect only after a restart.
  const std::string url = platform.setting("video_key_url", kDefaultUrl) + "?app_id=" +
                          std::to_string(MainEngine::appID) + osParam + "&lang=" + platform.language();
  for (;;) {
    Log::info("接続開始:", MyUtil::GetMsec());
    auto request = world().module<engine::Net>().get(url, {static_cast<double>(timeout), 64 * 1024});
    // Kept in the member so that restart and onDestroy can abort it while the routine is
    // suspended.
    pending_ = request;
    engine::WaitUntil answered{[request] { return request->isDone(); }};
    co_await answered;
    pending_.reset();
    if (!request->isNetworkError() && !request->isHttpError()) {
      addTime = 0;
      if (Complete(request->text())) {
        routine = 0;
        co_return;
      }
    } else {
      if (request->status() == 404) Log::info("file not found");
      if (request->status() == 500) Log::info("500 err");
      Log::info(request->error().empty() ? "HTTP " + std::to_string(request->status()) : request->error());
    }
    // Reached after a failed request and after an answer that Complete rejected.
    co_await engine::WaitSeconds{errtimeout};
    Log::info("接続エラーの為再接続開始");
    addTime = 0;
  }
}

bool VideoRewawrdID::Complete(const std::string& body) {
  Log::info("ID 受信: ", body.size(), " バイト");
  auto parsed = body.empty() ? std::nullopt : parse(body);
  if (!parsed) {
    Log::info("値が不正");
    return false;
  }
  // Replaced only after a successful parse, and before the flag is set, so whoever waits for
  // successFlg finds the keys in place.
  dict = std::move(*parsed);
  successFlg = 1;
  return true;
}
