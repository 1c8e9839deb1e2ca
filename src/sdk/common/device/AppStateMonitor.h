/*
 * Turns the app's pause and resume events into one stored state and one event that carries it.
 * Until the first of them the state reads as not paused.
 */
#pragma once

#include "sdk/common/executor/engine/CommonAppBehavior.h"

namespace sdk {

struct AppState {
  bool Paused = false;
};

/// An older view of pausing; use `ICommonAppBehavior` instead.
class AppStateMonitor final : public engine::Object {
 public:
  explicit AppStateMonitor(ICommonAppBehavior& appBehavior) {
    appBehavior.OnPause.Add(this, [this] { Change({.Paused = true}); });
    appBehavior.OnResume.Add(this, [this] { Change({.Paused = false}); });
  }

  AppState State() const { return _state; }

  engine::Event<AppStateMonitor&, AppState> AppStateHandler;

 private:
  void Change(AppState state) {
    // Stored before the event, so that a handler calling State() sees the new value.
    _state = state;
    AppStateHandler(*this, state);
  }

  AppState _state;
};

using IAppStateMonitor = AppStateMonitor;

}  // namespace sdk
