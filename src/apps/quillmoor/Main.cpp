/*
 * Runs the game in a window. The arguments that the settings leave over are checked first, then
 * the signal handlers are installed and the loop starts. Each round paces itself, takes in window
 * events, updates focus and pause, and steps and presents a frame, until the window, the game or a
 * signal asks for the end. The game host is then destroyed before the window, so the game gets its
 * quit while the window still exists.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include "apps/shared/GameHost.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Graphics.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/window/Window.h"
#include "platform/device/AddressOpener.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kHelp = R"(Quillmoor. Play with the mouse or a finger; Escape goes back.

  --data-dir DIR    keep the save here
  --set KEY=VALUE   change a setting
  --settings FILE   read settings from a file
  --verbose         print information lines too
)";

// Of a type that a signal handler may write; the loop looks at it once a round.
volatile std::sig_atomic_t terminationRequested = 0;

/// Measures frames, and holds them back where the display's refresh does not, at the setting's
/// rate or the game's target rate.
class FramePacer {
 public:
  explicit FramePacer(Window& window) : _window(window) {}

  /// Returns the seconds since the last call.
  double NextFrame() {
    Follow(Application::TargetFrameRate());
    // The deadline counts from the start of the last frame, so work is part of the interval: at 60
    // frames a second, 5 ms of work leaves about 11.7 ms of sleep. A late frame does not sleep,
    // and the next deadline counts from the actual time, so no burst of short frames follows.
    std::this_thread::sleep_until(_last + _shortestFrame);
    const Clock::time_point before = std::exchange(_last, Clock::now());
    return std::chrono::duration<double>(_last - before).count();
  }

 private:
  void Follow(int target) {
    if (target == _target) return;
    _target = target;
    const int rate = target > 0 ? target : _displayRate;
    _shortestFrame = std::chrono::duration<double>(1.0 / std::max(1, rate));
    // A target of 60 under a display rate of 144 keeps vsync on. A target of 240 turns it off, as
    // waiting for the refresh could hold the frames back.
    _window.SetVSync(rate <= _displayRate);
  }

  Window& _window;
  // Must stay above `_shortestFrame`, whose initialiser divides by it: members are initialised in
  // the order of their declaration.
  const int _displayRate = std::max(1, Settings::GetInt("display.maxFrameRate", 144));
  int _target = 0;
  Clock::time_point _last = Clock::now();
  std::chrono::duration<double> _shortestFrame{1.0 / _displayRate};
};

void Play() {
  Window window("Quillmoor");
  Graphics::SetOutput(Graphics::Output::Window);
  Audio::OpenDevice();
  platform::AddressOpener::EnableLaunching(true);
  if (Settings::Find("seed")) Random::Seed(Settings::GetInt("seed"));
  const apps::GameHost game(local::LocalServices::Mode::Sockets,
                            Settings::GetString("scene", apps::GameHost::kFirstScene));

  FramePacer pacer(window);
  while (!window.IsCloseRequested() && !Application::QuitRequested() && !terminationRequested) {
    const double seconds = pacer.NextFrame();
    window.PumpEvents();
    Application::SetFocused(window.HasFocus());
    Application::SetPaused(window.IsMinimised() && !Application::RunInBackground());
    // Pacing and events have already run, so a paused game neither spins nor misses its window's
    // return. The paused seconds are dropped with each round and do not arrive as one long step
    // afterwards.
    if (Application::IsPaused()) continue;
    FrameLoop::Step(seconds);
    window.Present();
  }
}

int Run(std::vector<std::string> arguments) {
  // Erased before the check below, which would take it for an unknown argument.
  Log::SetVerbose(std::erase(arguments, "--verbose") > 0);
  if (!arguments.empty()) {
    const bool asked = arguments.front() == "--help";
    fmt::print(asked ? stdout : stderr, "{}", kHelp);
    return asked ? 0 : 2;
  }
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // Only sets the flag, so that the loop ends normally and the host's destructor can deliver the
    // quit.
    std::signal(signal, [](int) { terminationRequested = 1; });
  }
  Play();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(Settings::ApplyArguments({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    fmt::print(stderr, "Quillmoor cannot run: {}\n", error.what());
    return 1;
  }
}
