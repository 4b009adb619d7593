#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include <httplib.h>

#include "engine/core/World.h"
#include "engine/net/Net.h"
#include "engine/web/WebView.h"
#include "services/UniWebAd.h"

namespace {

// A loopback host that holds every answer 5 s.
class SlowHost {
 public:
  SlowHost() {
    server_.Get("/ad", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(5), [this] { return stopping_; });
      res.set_content("<p>ad</p>", "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SlowHost() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ad?x=1"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

// The frame of four ad slots whose pages are loading: the requests polled, the web views' and the
// slots' per-frame work.
void BM_FrameWithFourSlotsLoading(benchmark::State& state) {
  SlowHost host;
  engine::World world;
  std::vector<UniWebAd*> slots;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* object = world.createObject("slot" + std::to_string(i));
    auto* slot = object->addComponent<UniWebAd>();
    slot->webview = engine::Ref<engine::WebView>(object->addComponent<engine::WebView>());
    slot->my_url = host.url();
    slot->standby = true;
    slot->status = UniWebAd::LOADING;
    slot->webview->loadUrl(host.url());
    slots.push_back(slot);
  }
  world.frame(1.0f / 60);
  for (auto _ : state) {
    world.frame(1.0f / 60);
    for (UniWebAd* slot : slots) {
      // Keep them loading: no time-out, and a new load if an answer came after all.
      slot->timer = 0;
      if (!slot->webview->loading()) slot->webview->loadUrl(host.url());
    }
  }
  state.counters["pending"] = static_cast<double>(world.module<engine::Net>().pending());
}
BENCHMARK(BM_FrameWithFourSlotsLoading)->Unit(benchmark::kMicrosecond);

// The block-list match of 1,000 entries against a 2 KB address (no entry matches: the whole walk).
void BM_BlockListMatch1000(benchmark::State& state) {
  std::mt19937 random(7);
  std::vector<std::string> list{""};
  for (int i = 0; i < 1000; ++i)
    list.push_back(" blocked" + std::to_string(random()) + ".example/path\r\n");
  std::string url = "https://ads.example/click?";
  while (url.size() < 2048)
    url += "k" + std::to_string(random() % 1000) + "=v" + std::to_string(random()) + "&";
  for (auto _ : state)
    benchmark::DoNotOptimize(UniWebAd::autoJumpListCheck(list, url));
}
BENCHMARK(BM_BlockListMatch1000)->Unit(benchmark::kMicrosecond);

}  // namespace
