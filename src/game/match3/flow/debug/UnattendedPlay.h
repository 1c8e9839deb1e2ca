#pragma once

#include "game/startup/states/FSMState.h"

namespace quillmoor {

/// Doubles the game's speed and acts each time play starts. It removes itself unless the setting
/// "debug.tools" is on.
class UnattendedPlay : public Component {
  ENGINE_TYPE(UnattendedPlay, Component)

 protected:
  void Awake() override;
  void Start() override { StartRoutine(FollowEngine()); }
  virtual void OnPlaying() = 0;

 private:
  Routine FollowEngine();
  Routine ActNextFrame();
  void Handle(Shared<FSMState> oldState, Shared<FSMState> newState);
};

/// Wins every level at once.
class AutoWin : public UnattendedPlay {
  ENGINE_TYPE(AutoWin, UnattendedPlay)

 public:
  static void Win();

 protected:
  void OnPlaying() override { Win(); }
};

/// Restarts the level over and over.
class AutoReset : public UnattendedPlay {
  ENGINE_TYPE(AutoReset, UnattendedPlay)

 public:
  static void Restart();

 protected:
  void OnPlaying() override { Restart(); }
};

}  // namespace quillmoor
