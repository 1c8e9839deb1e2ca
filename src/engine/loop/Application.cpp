/*
 * Holds the process-wide flags that the main loop sets and the game reads. A change of pause or
 * focus is stored first, then passed to Lifecycle, then raised as an event. A system in the
 * shutdown phase puts the flags back for the next game.
 */
#include "engine/loop/Application.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

constinit bool quitRequested = false;
constinit bool quitting = false;
constinit bool isPaused = false;
constinit bool isFocused = true;
constinit int targetFrameRate = 0;
constinit bool runInBackground = false;

/// Whatever runs after a game that quit starts as an application that runs, in front.
const FrameSystem kRunningAgain(Phase::Shutdown, "application", [] {
  // Assigned directly instead of through SetPaused and SetFocused, so the reset reaches no hooks
  // or events.
  quitRequested = quitting = isPaused = runInBackground = false;
  isFocused = true;
  targetFrameRate = 0;
});

}  // namespace

Event<bool> Application::OnPause;
Event<bool> Application::OnFocus;
Event<> Application::OnQuit;
Event<> Application::OnQuitting;

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
bool Application::IsQuitting() { return quitting; }
bool Application::IsPaused() { return isPaused; }
bool Application::IsFocused() { return isFocused; }

void Application::SetPaused(bool paused) {
  // Repeating the current state delivers nothing. Handlers already see the new state when they ask
  // IsPaused.
  if (std::exchange(isPaused, paused) == paused) return;
  Lifecycle::DeliverPause(paused);
  Guarded("Application::OnPause", [&] { OnPause(paused); });
}

void Application::SetFocused(bool focused) {
  if (std::exchange(isFocused, focused) == focused) return;
  Lifecycle::DeliverFocus(focused);
  Guarded("Application::OnFocus", [&] { OnFocus(focused); });
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = std::max(0, framesPerSecond);
}
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetRunInBackground(bool run) { runInBackground = run; }
bool Application::RunInBackground() { return runInBackground; }

void Application::DeliverQuit() {
  // Only the first call delivers, even if a handler calls this again. The pause goes out before
  // `quitting` is set, so pause handlers still see IsQuitting as false.
  if (quitting) return;
  SetPaused(true);
  quitting = true;
  Guarded("Application::OnQuitting", [] { OnQuitting(); });
  Lifecycle::DeliverQuit();
  Guarded("Application::OnQuit", [] { OnQuit(); });
}

}  // namespace engine
