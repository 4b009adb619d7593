/*
 * Turns command-line arguments into options and drives the game from start-up to exit. One run
 * overload parses and answers usage errors and help; the other opens the log, loads the script,
 * starts SDL, builds the world and enters the frame loop. A frame pumps events, steps the script,
 * updates the world, then draws, captures and paces as the mode requires. Exit code 2 stands for
 * bad arguments, log or script, 1 for a failed start of SDL or the renderer, and 3 for a failed
 * script or a failed capture inside the loop; a nonzero code from the world replaces the 3.
 */
#include "engine/app/Application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/app/ScriptPlayer.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

bool parseInt(const std::string& s, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(s, &used);
    // stoll stops at the first character it cannot use, so the count must cover the whole string:
    // "12x" yields 12 with used at 2 and is refused. Empty or out-of-range text throws and ends as
    // false.
    return used == s.size();
  } catch (...) {
    return false;
  }
}

bool parseSize(const std::string& s, int& w, int& h) {
  const std::size_t x = s.find('x');
  long long a = 0, b = 0;
  if (x == std::string::npos || !parseInt(s.substr(0, x), a) || !parseInt(s.substr(x + 1), b)) return false;
  // The lower bound also keeps 0 out, which run reads as "no size given".
  if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// A window that fits the desktop: the stage's portrait shape at most 90 % of the usable height.
void chooseWindowSize(int& w, int& h) {
  SDL_Rect usable{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  // A usable height of 1000 gives 900, and then a width of 900 * 640 / 1120 = 514. Multiplying
  // first matters, since 640 / 1120 alone is 0 in integers. Tall desktops stop at 640x1120.
  h = std::min(1120, static_cast<int>(usable.h * 0.9));
  w = h * 640 / 1120;
}

}  // namespace

std::string Application::usage(const std::string& program) {
  return "usage: " + program +
         " [options]\n"
         "  --headless          run without a window or sound card: offscreen video, null audio,\n"
         "                      a clock that advances exactly 1/60 s per frame\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write the last frame as a PNG at exit\n"
         "  --screen WxH        the screen's pixel size (e.g. 1080x2340)\n"
         "  --data-dir DIR      where the save database and settings live\n"
         "                      (default: $XDG_DATA_HOME/dorvalin)\n"
         "  --log FILE          write the debug log to FILE (UTF-8, one entry a line)\n"
         "  --script FILE       replay an input script (see README)\n"
         "  --set KEY=VALUE     a setting (outside hosts and the like)\n"
         "  --seed N            seed of the random source\n"
         "  --help              this text\n";
}

std::optional<AppOptions> Application::parseOptions(const std::vector<std::string>& args,
                                                    std::string& error) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it. One that starts with "--" counts as the next
    // option, so "--log --headless" fails with "--log needs a value", while "-1" gets through and
    // is left to the range checks.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // The upper limit also keeps the cast to int below exact.
      if (!parseInt(v, n) || n < 1 || n > 100000000)
        return error = "--frames needs a positive number", std::nullopt;
      o.frames = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 0) return error = "--seed needs a number", std::nullopt;
      o.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, o.screenWidth, o.screenHeight))
        return error = "--screen needs WxH, e.g. 1080x2340", std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
      // An empty value would fall back to the player's own save.
      if (o.dataDir.empty()) return error = "--data-dir needs a directory", std::nullopt;
    } else if (a == "--log") {
      if (!value(o.logFile)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
      if (o.script.empty()) return error = "--script needs a file", std::nullopt;
    } else if (a == "--set") {
      if (!value(v)) return std::nullopt;
      const std::size_t eq = v.find('=');
      // Only the first "=" splits, so "a=b=c" sets a to "b=c". An empty value is accepted, an
      // empty key is not.
      if (eq == std::string::npos || eq == 0) return error = "--set needs KEY=VALUE", std::nullopt;
      o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  return o;
}

int Application::run(int argc, char** argv, const AppConfig& config) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = parseOptions(args, error);
  const std::string program = argc > 0 ? argv[0] : "dorvalin";
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), usage(program).c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", usage(program).c_str());
    return 0;
  }
  return run(*options, config);
}

namespace {

// Set by the signal handler and polled by pumpEvents. A handler may do very little, and writing a
// volatile sig_atomic_t is among the things the language allows it.
volatile std::sig_atomic_t hangUp = 0;

void onHangUp(int) {
  hangUp = 1;
}

// A closed terminal (SIGHUP) ends the run as closing the window does, so the game saves. SDL turns
// SIGINT and SIGTERM into a quit event itself.
void catchHangUp() {
  // Cleared first, so a hang-up from an earlier run in the same process does not end this one.
  hangUp = 0;
  struct sigaction action {};
  action.sa_handler = onHangUp;
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

// The platform's key name in lower case ("Left Shift" -> "left shift").
std::string keyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // Changes ASCII letters only; the bytes of multi-byte UTF-8 characters pass through as they are.
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// Holds and hides the cursor while a component asks for it (relative mouse mode); asks the
// platform only when the request changes, so a driver without it logs once.
void applyCursorLock(const Keyboard& keyboard, bool& applied) {
  if (keyboard.cursorLocked() == applied) return;
  // Recorded even if the call below fails; otherwise a refused request would be repeated, and
  // logged, every frame.
  applied = keyboard.cursorLocked();
  if (SDL_SetRelativeMouseMode(applied ? SDL_TRUE : SDL_FALSE) != 0)
    Log::info(std::string("cursor lock not available: ") + SDL_GetError());
}

// Window and platform events between frames. Returns false when the window was closed.
bool pumpEvents(World& world, RenderSystem& render, bool& paused) {
  Input& input = world.module<Input>();
  Keyboard& keyboard = world.module<Keyboard>();
  SDL_Event e;
  // A hang-up counts as a closed window, but the event queue is still drained before returning.
  bool open = !hangUp;
  const glm::vec2 scale = render.pointScale();
  const float sx = scale.x, sy = scale.y;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can report a touch as mouse events too. Those are skipped here and in the cases
        // below, because the finger events already deliver the same touch.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.pointerDown(0, {e.button.x * sx, e.button.y * sy});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          input.pointerUp(0, {e.button.x * sx, e.button.y * sy});
        break;
      case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
          input.pointerMove(0, {e.motion.x * sx, e.motion.y * sy});
        break;
      case SDL_MOUSEWHEEL:
        input.wheel(static_cast<float>(e.wheel.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends repeats; dropping them leaves one press and one release.
        if (!e.key.repeat) keyboard.keyEvent(keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions run from 0 to 1 across the window, so they are scaled by the screen
        // size: an x of 0.5 on a screen 1080 wide is 540.
        const glm::vec2 p{e.tfinger.x * world.screen().width, e.tfinger.y * world.screen().height};
        const int id = static_cast<int>(e.tfinger.fingerId % 10);
        if (e.type == SDL_FINGERDOWN)
          input.pointerDown(id, p);
        else if (e.type == SDL_FINGERUP)
          input.pointerUp(id, p);
        else
          input.pointerMove(id, p);
        break;
      }
      case SDL_WINDOWEVENT:
        // The paused flag pairs the two events: the SHOWN of a window that was not minimized
        // raises nothing, and a second MINIMIZED does not pause twice. run owns the flag and reads
        // it again at exit.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused) {
          paused = true;
          world.applicationPause.raise(true);
        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   paused) {
          paused = false;
          world.applicationPause.raise(false);
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          render.syncScreenSize();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Keys let go while another window has the focus are not reported here, so without this
          // they would seem held on return.
          keyboard.releaseAll();
        }
        break;
      default:
        break;
    }
  }
  return open;
}

// Without vsync, sleeps off the rest of the frame at the target rate (60 when unset).
void pace(std::chrono::steady_clock::time_point frameStart, int targetRate) {
  const int rate = targetRate > 0 ? targetRate : 60;
  const auto budget = std::chrono::microseconds(1'000'000 / rate);
  // At 60 the budget is 16,666 microseconds; with 10,200 spent, 6,466 remain and the delay is 6
  // ms. Cutting down to whole milliseconds avoids asking for more than is left. A frame over
  // budget gets no delay.
  const auto spent = std::chrono::steady_clock::now() - frameStart;
  if (spent < budget)
    SDL_Delay(
        static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
}

}  // namespace

int Application::run(const AppOptions& options, const AppConfig& config) {
  if (options.headless) {
    // SDL looks at these when it picks its drivers, so they must be set before it starts. The 1
    // overrides values already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (!options.logFile.empty()) {
    if (!Log::openFile(options.logFile)) {
      std::fprintf(stderr, "cannot write the log to %s\n", options.logFile.c_str());
      return 2;
    }
    Log::setEnabled(true);
  } else if (config.logByDefault) {
    Log::openFile("");
    Log::setEnabled(true);
  }
  std::optional<Script> script;
  if (!options.script.empty()) {
    std::string error;
    script = Script::load(options.script, error);
    // A script that fails the clock check is dropped, so it ends in the same message and exit code
    // as one that cannot be loaded.
    if (script && !script->checkClock(WallClock::realLocalTicks(), error)) script.reset();
    if (!script) {
      std::fprintf(stderr, "script %s: %s\n", options.script.c_str(), error.c_str());
      return 2;
    }
  }
  // Only events start here. Video follows later, once the options show whether the desktop size is
  // needed.
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  catchHangUp();
  int exitCode = 0;
  {
    // The enclosing block ends before the log closes and SDL_Quit runs, so on a normal exit the
    // world is destroyed while both still work.
    auto world = std::make_unique<World>();
    Platform& platform = world->module<Platform>();
    platform.setHeadless(options.headless);
    // Data directory and settings are in place before config.boot and the first scene run, so both
    // see the final values.
    if (!options.dataDir.empty()) platform.setDataDir(options.dataDir);
    for (const auto& [k, v] : options.settings)
      platform.setSetting(k, v);
    // A seed of 0 selects the current time instead, so repeatable runs need a nonzero one.
    world->random().seed(options.seed ? options.seed
                                      : static_cast<std::uint64_t>(WallClock::realLocalTicks()));
    if (options.headless) world->clock().setManual(WallClock::realLocalTicks());

    int w = options.screenWidth, h = options.screenHeight;
    if (w == 0) {
      if (options.headless) {
        w = 640;
        h = 1120;
      } else {
        // The displays can be queried only while the video subsystem is running.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        chooseWindowSize(w, h);
      }
    }
    world->screen() = {w, h};
    world->module<Input>();
    world->module<UiSystem>();
    world->module<AssetManager>();
    RenderSystem& render = world->module<RenderSystem>();
    if (!render.open(config.title, w, h, options.headless)) {
      SDL_Quit();
      return 1;
    }
    if (config.boot) config.boot(*world);
    world->scenes().loadImmediately(config.firstScene);

    std::unique_ptr<ScriptPlayer> player = script ? std::make_unique<ScriptPlayer>(*script) : nullptr;
    // -1 means no limit. A headless run with neither a frame count nor a script stops after 300
    // frames, which is 5 seconds of game time at 1/60; with a script, its end stops the run.
    const int frameLimit = options.frames > 0 ? options.frames : (options.headless && !player ? 300 : -1);
    bool paused = false;
    bool windowOpen = true;
    bool cursorLocked = false;
    // Started after the first scene has loaded, so the loading time does not count towards the
    // first dt.
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
      windowOpen = pumpEvents(*world, render, paused);
      if (!windowOpen) break;
      if (player) player->step(*world);
      float dt = kHeadlessFrame;
      if (!options.headless) {
        const auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<float>(now - last).count();
        // Also marks the start of this frame for pace below.
        last = now;
      }
      world->update(dt);
      if (!options.headless) applyCursorLock(world->module<Keyboard>(), cursorLocked);
      const std::string shot = player ? player->takeScreenshotRequest() : std::string();
      // Must be known before drawing, since a headless run draws its last frame only if a
      // screenshot was asked for. The quit and script tests are repeated after endFrame, which
      // catches a quit requested in between.
      const bool lastFrame = world->quitRequested() || (player && player->finished() && options.headless) ||
                             (frameLimit > 0 && frame + 1 >= frameLimit);
      const bool finalShot = lastFrame && !options.screenshot.empty();
      // Headless runs draw only the frames they capture; nothing else depends on drawing.
      if (!options.headless || !shot.empty() || finalShot) render.render();
      if (!shot.empty() && !render.capture().savePng(shot)) exitCode = 3;
      if (finalShot && !render.capture().savePng(options.screenshot)) exitCode = 3;
      if (!options.headless) render.present();
      world->endFrame();
      if (!options.headless) pace(last, world->time().targetFrameRate);
      if (world->quitRequested() || (player && player->finished() && options.headless)) break;
    }
    // A closed window leaves the loop before the final shot is reached, so it is taken here
    // without drawing another frame.
    if (!windowOpen && !options.screenshot.empty()) render.capture().savePng(options.screenshot);
    if (player && player->failed()) exitCode = 3;
    if (world->exitCode() != 0) exitCode = world->exitCode();
    // Leaving counts as going to the background first, so the game saves.
    if (!paused) world->applicationPause.raise(true);
    // Raised after the pause, while the world and its modules still exist for the handlers to use.
    world->applicationQuit.raise();
    Log::info("quit");
  }
  Log::closeFile();
  SDL_Quit();
  return exitCode;
}

}  // namespace engine
