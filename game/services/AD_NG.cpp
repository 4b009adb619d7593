/*
 * Keeps the block list in memory and in the settings store. On creation the cached entries are
 * loaded first, so a list is there while the download routine runs. A good answer is written to
 * the store and read back through loadList, which makes the store the single source of the list.
 */
#include "services/AD_NG.h"

#include <memory>

#include "app/MainEngine.h"
#include "app/MainShori.h"
#include "app/MyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Net.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

using engine::Log;

std::optional<std::vector<std::string>> AD_NG::parseAnswer(const std::string& body) {
  const std::string text = MyUtil::trim(body);
  if (text.empty()) return std::nullopt;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Only the CR LF pair separates: "a\r\n\r\nb" gives "a", "" and "b", while a lone line feed
  // stays inside its piece.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

void AD_NG::onCreate() {
  url = "http://" + MainEngine::domain + "/api_v1/ad_ng_list" + MainShori::httpErrorString + ".php?lang=" +
        world().module<engine::Platform>().language();
  loadList();
  startRoutine(download());
}

void AD_NG::loadList() {
  engine::Prefs& prefs = world().module<engine::Prefs>();
  // The empty entry at index 0 makes list index i match the key "ng_list" + i. With no cache the
  // list holds just that entry.
  list.assign(1, "");
  const int n = prefs.getInt("ng_list_length", 0);
  std::string entries;
  for (int i = 1; i <= n; ++i) {
    list.push_back(prefs.getString("ng_list" + std::to_string(i), ""));
    entries += "\n" + list.back();
  }
  Log::info("NGLIST.Count:", list.size(), entries);
}

engine::Routine AD_NG::download() {
  for (;;) {
    Log::info("AD_NGリクエスト送信");
    std::shared_ptr<engine::HttpRequest> request =
        world().module<engine::Net>().get(url, {timeoutSeconds, maxBytes});
    engine::WaitUntil answered{[request] { return request->isDone(); }};
    co_await answered;
    if (request->isNetworkError() || request->isHttpError()) {
      Log::info("AD_NG取得失敗: ", request->status(), " ", request->error());
    } else if (auto pieces = parseAnswer(request->text())) {
      engine::Prefs& prefs = world().module<engine::Prefs>();
      // The stored length decides how many keys are read back. When a list shrinks from 5 to 3
      // entries, ng_list4 and ng_list5 are not erased but are no longer read.
      prefs.setInt("ng_list_length", static_cast<int>(pieces->size()));
      for (std::size_t i = 0; i < pieces->size(); ++i)
        prefs.setString("ng_list" + std::to_string(i + 1), (*pieces)[i]);
      if (!prefs.save()) Log::info("AD_NG: 設定の保存に失敗しました");
      Log::info("AD_NG取得成功");
      loadList();
      isComplete = true;
      co_return;
    } else {
      Log::info("空っぽ");
    }
    // Reached after a failed request and after an empty answer alike, and the loop then sends a
    // new request.
    co_await engine::WaitSeconds{retrySeconds};
  }
}
