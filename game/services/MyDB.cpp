/*
 * Reports an installation once and, after that, activity at most once per calendar day. install
 * starts the sending routine, which reads the stored labels to choose between "ini", "act" and
 * sending nothing. The labels are written only after a successful answer, so a failure leaves the
 * report due. Each way out, the time-out in onUpdate included, destroys the component through
 * toDestruct.
 */
#include "services/MyDB.h"

#include <memory>
#include <random>

#include "app/MainEngine.h"
#include "app/MainShori.h"
#include "app/MyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "services/OutsideRequest.h"

using engine::Log;

namespace {

// The request's cache breaker, from a source of its own: the game's seeded sequence stays as it is.
int cacheBreaker() {
  static std::mt19937 source{std::random_device{}()};
  return std::uniform_int_distribution<int>(1, 99999)(source);
}

}  // namespace

// Pads to two digits: 2024, 3, 5 gives "2024-03-05". The text is stored and later compared with
// today's, so a change of format would make a day already reported look new.
std::string MyDB::dateText(int year, int month, int day) {
  auto two = [](int v) { return (v < 10 ? "-0" : "-") + std::to_string(v); };
  return std::to_string(year) + two(month) + two(day);
}

std::string MyDB::today() const {
  const MyUtil::DateTime now = MyUtil::GetDayByMsec(world().clock().msec());
  return dateText(now.year, now.month, now.day);
}

void MyDB::install() {
  Log::info("インストールアクティブ処理開始", MainEngine::appPrefix);
  // One report at a time: a second call while one is under way is ignored. The same flag lets
  // onUpdate count towards the time-out.
  if (install_chu == 1) {
    Log::info("現在インストール通知中です。");
    return;
  }
  install_chu = 1;
  sendCor = startRoutine(onSend(MainEngine::domain, MainEngine::appPrefix, 2, MainEngine::appID));
}

void MyDB::onUpdate() {
  if (install_chu != 1) return;
  idleTime += world().time().deltaTime;
  if (idleTime < TIME_LIMIT) return;
  Log::info("★★★★★★★★★インストール通知タイムアウト");
  install_chu = 0;
  stopRoutine(sendCor);  // its request is aborted with it
  toDestruct();
}

void MyDB::toDestruct() {
  install_chu = 0;
  world().destroy(this);
}

// The arguments are taken by value, so the routine has its own copies while it waits across
// frames.
engine::Routine MyDB::onSend(std::string host, std::string appCode, int os, int appId) {
  engine::Prefs& prefs = world().module<engine::Prefs>();
  std::string mode = "ini";
  std::string installDate;
  if (prefs.getInt("install", 0) == 1) {
    Log::info("既にインストール済み");
    installDate = prefs.getString("install_date_label", "");
    // With "active_label" at 2024-03-05, another launch that day sends nothing and one on
    // 2024-03-06 sends "act". Without a stored installation date there is nothing to put in the
    // "act" request, so it is not sent.
    const bool sentToday = prefs.getString("active_label", "") == today();
    if (sentToday || installDate.empty()) {
      Log::info(sentToday ? "アクティブ送信しません" : "インストール日時が保存されていないのでアクティブ送信しません。");
      Log::info("★★★★★★★★★インストールorアクティブ通知しません");
      toDestruct();
      co_return;
    }
    Log::info("アクティブ送信します");
    mode = "act";
  } else {
    Log::info("インストール通知していません");
  }
  if (!MyUtil::isCleanHost(host)) {
    Log::warning("インストール通知先のホスト名が不正です");
    toDestruct();
    co_return;
  }
  std::string url = "http://" + host + "/install/" + appCode + "_install" + MainShori::httpErrorString +
                    ".php?ram=" + std::to_string(cacheBreaker()) + "&os=" + std::to_string(os) +
                    "&lang=" + OutsideRequest::queryValue(world().module<engine::Platform>().language()) +
                    "&mode=" + mode + "&app_id=" + std::to_string(appId);
  if (mode == "act") url += "&install_date=" + OutsideRequest::queryValue(installDate);
  Log::info(url, "インストールorアクティブ通知します");
  OutsideRequest request(world(), url, TIME_LIMIT);
  engine::WaitUntil answered{[&request] { return request.done(); }};
  co_await answered;
  const engine::HttpRequest& answer = request.get();
  if (answer.isNetworkError() || answer.isHttpError()) {
    // An error status is not a delivery either: the next launch sends again.
    Log::info(answer.isNetworkError() ? Log::outside(answer.error()) : "HTTP " + std::to_string(answer.status()));
    Log::info("★★★★★★★★★インストール通知失敗しました");
    toDestruct();
    co_return;
  }
  Log::info(Log::outside(answer.text()));
  Log::info("★★登録完了");
  // Read again after the answer, so a report answered past midnight counts for the new day.
  const std::string date = today();
  // Written on the first success only, so later "act" reports keep carrying the original date.
  if (prefs.getInt("install", 0) == 0) {
    prefs.setInt("install", 1);
    prefs.setString("install_date_label", date);
  }
  prefs.setString("active_label", date);
  if (!prefs.save()) Log::warning("設定を保存できませんでした");
  toDestruct();
}
