/*
 * Drives the game frame by frame without a window. The constructor fixes the random seed, the time
 * zone and the clock before it creates the host, so that start-up already runs under them. The
 * stepping methods all end in StepFrames, which advances by a sixtieth of a second however long
 * the frame really takes. Input is injected first and then stepped through, and a display is
 * opened only when something needs pixels.
 */
#include "apps/shared/HeadlessGame.h"

#include <chrono>
#include <limits>

#include "apps/shared/ProcessorTime.h"

#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Graphics.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/time/DateTime.h"

namespace apps {

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / HeadlessGame::kFramesPerSecond;
constexpr std::string_view kDefaultStart = "2027-03-01T10:00:00Z";

// Rounds to whole frames: 0.2 s gives 12, and 0.005 s gives none.
int FramesIn(double seconds) { return RoundToInt(seconds * HeadlessGame::kFramesPerSecond); }

}  // namespace

HeadlessGame::HeadlessGame(std::string_view scene) {
  Random::Seed(Settings::GetInt("seed", 1));
  // The stand-in ad network fills no ad here unless a run asks for one: a film that takes the
  // screen for seconds would stand in the way of every script.
  if (!Settings::Find("ads.network.fill")) Settings::Set("ads.network.fill", "no");
  const std::string zone = Settings::GetString("clock.zone", "UTC");
  if (!WallClock::SetZone(zone)) throw std::runtime_error("There is no time zone " + zone);
  WallClock::Set(
      DateTime::Parse(Settings::GetString("clock.start", kDefaultStart), DateTimeStyle::Universal));
  // Comes last because creating the host starts the game. It is also the last member declared, so
  // it is destroyed first, while the display is still there.
  _host.emplace(local::LocalServices::Mode::Direct, scene);
}

void HeadlessGame::Step(int frames) { StepFrames(frames, nullptr); }

HeadlessGame::FrameTimes HeadlessGame::TakeFrameTimes() {
  // Leaves an empty record behind, so timing goes on. Without a call to TimeFrames the result is
  // empty.
  return _frameTimes ? std::exchange(*_frameTimes, {}) : FrameTimes();
}

void HeadlessGame::StepSeconds(double seconds) { Step(FramesIn(seconds)); }

bool HeadlessGame::StepUntil(const std::function<bool()>& condition, double seconds) {
  return StepFrames(FramesIn(seconds), &condition);
}

void HeadlessGame::StepUntilWithoutLimit(const std::function<bool()>& condition) {
  // The largest int is over 400 days of game time, so the condition has to end the run.
  StepFrames(std::numeric_limits<int>::max(), &condition);
}

// The thread's clock is a call into the kernel, dear beside a frame of play: within one call the
// clocks are read once a frame, each frame beginning where the one before ended, the test of the
// condition with it.
bool HeadlessGame::StepFrames(int frames, const std::function<bool()>* until) {
  const auto wallNow = [] { return std::chrono::steady_clock::now(); };
  auto wallMark = _frameTimes ? wallNow() : std::chrono::steady_clock::time_point();
  double threadMark = _frameTimes ? ThreadMilliseconds() : 0;
  for (int frame = 0;; ++frame) {
    // Tested before the count, and so once more after the last frame: with 2 frames it is tested
    // up to three times, and with none still once.
    if (until && (*until)()) return true;
    if (frame >= frames) return !until;
    // A paused game runs no frame, but its wall clock moves and the frame counts, so a wait with a
    // limit ends during a pause too.
    Application::IsPaused() ? WallClock::Tick(kFrameSeconds) : FrameLoop::Step(kFrameSeconds);
    if (!_frameTimes) continue;
    const double threadEnd = ThreadMilliseconds();
    const auto wallEnd = wallNow();
    _frameTimes->mainThread.push_back(threadEnd - std::exchange(threadMark, threadEnd));
    _frameTimes->wall.push_back(
        std::chrono::duration<double, std::milli>(wallEnd - std::exchange(wallMark, wallEnd))
            .count());
    _frameTimes->ends.push_back(std::chrono::duration<double>(wallEnd.time_since_epoch()).count());
    if (!_afterFrame) continue;
    _afterFrame(_frameTimes->wall.back(), _frameTimes->mainThread.back());
    // Both marks are read again so that the observer's own time does not fall into the next frame.
    threadMark = ThreadMilliseconds();
    wallMark = wallNow();
  }
}

void HeadlessGame::Tap(Vec2 screenPoint) {
  Input::InjectTap(screenPoint);
  DeliverInput();
}

void HeadlessGame::Swipe(Vec2 from, Vec2 to, double seconds) {
  Input::InjectTouchDown(from);
  Step();
  // At least one move, so that a swipe of no duration still reaches its end and the division below
  // never meets zero. The default 0.2 s gives 12 moves, the first a twelfth of the way.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::InjectTouchMove(Lerp(from, to, static_cast<float>(frame) / frames));
    Step();
  }
  Input::InjectTouchUp(to);
  DeliverInput();
}

void HeadlessGame::PressBack() {
  Input::InjectKeyPress(Key::Back);
  DeliverInput();
}

// Stops draining when the game pauses, because a paused step runs no game frame and the queue
// might never empty. The last step gives the game one more frame after the final event.
void HeadlessGame::DeliverInput() {
  while (Input::HasPendingEvents() && !Application::IsPaused()) Step();
  Step();
}

void HeadlessGame::OpenDisplay() {
  if (!Graphics::HasDisplay()) _display.emplace();
}

void HeadlessGame::DrawEveryFrame() {
  OpenDisplay();
  Graphics::SetOutput(Graphics::Output::Offscreen);
}

void HeadlessGame::Screenshot(const std::string& pngFile) {
  OpenDisplay();
  // A bare "shot.png" has no parent folder to create; made absolute, it has the current one.
  std::filesystem::create_directories(std::filesystem::absolute(pngFile).parent_path());
  if (!Graphics::CaptureScreen(Graphics::Capture::Seen)->ReadPixels().SavePng(pngFile)) {
    throw std::runtime_error("Cannot write " + pngFile);
  }
}

}  // namespace apps
