#pragma once

#include "engine/core/Event.h"

namespace engine {

/// The process as the player sees it: paused, focused, quitting.
class Application {
 public:
  /// Raised after the components' hooks of the same meaning.
  static Event<bool> OnPause;
  static Event<bool> OnFocus;
  static Event<> OnQuit;
  /// Raised when a quit begins, after the pause and before any component's quit hook, while every
  /// object still answers as it did in play.
  static Event<> OnQuitting;

  /// Asks the main loop to end after this frame.
  static void Quit();
  static bool QuitRequested();
  static bool IsQuitting();
  static bool IsPaused();
  static bool IsFocused();

  /// For the main loop. It steps no frames while paused.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);
  /// For the main loop: delivers pause, then quit, while the objects still exist.
  static void DeliverQuit();

  /// Frames a second that the main loop may draw at most; 0, as at the start, leaves the pace to
  /// the display. A rate above the display's also stops waiting for its refresh.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  /// Whether the main loop keeps stepping while the window is minimised; off at the start.
  static void SetRunInBackground(bool run);
  static bool RunInBackground();
};

}  // namespace engine
