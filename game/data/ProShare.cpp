#include "data/Pro.h"

#include <future>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Capture.h"

namespace {

// A plain file name: no folders, no way up, no control characters.
bool plainFileName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

struct Written {
  bool ok = false;
  std::string error;
};

engine::Routine shareRoutine(engine::World& world, std::string text, std::string path,
                             std::future<Written> writing) {
  // The routine's frame owns the future: a world torn down meanwhile waits for the write to end.
  // Headless runs count frames, not time: there the next frame waits for the file, so a script
  // sees the share at the same frame on any machine.
  co_await engine::NextFrame{};
  if (world.module<engine::Platform>().headless()) writing.wait();
  engine::WaitUntil written{[&writing] {
    return writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }};
  co_await written;
  const Written result = writing.get();
  if (!result.ok) {
    engine::Log::warning("シェア画像を書き出せませんでした: ", result.error);
    co_return;
  }
  world.module<engine::Platform>().share(text, "", path);
}

}  // namespace

bool Pro::Share(const std::string& text, std::shared_ptr<const engine::Bitmap> picture, const std::string& fileName) {
  engine::Platform& platform = world().module<engine::Platform>();
  if (!picture || picture->width() <= 0 || !plainFileName(fileName) || !platform.ensureDataDir()) {
    engine::Log::warning("シェアできません（画像、ファイル名または保存先が不正です）");
    return false;
  }
  const std::string path = platform.dataDir() + "/" + fileName;
  std::future<Written> writing = std::async(std::launch::async, [picture, path] {
    Written w;
    w.ok = engine::Capture::writePng(*picture, path, w.error);
    return w;
  });
  startRoutine(shareRoutine(world(), text, path, std::move(writing)));
  return true;
}
