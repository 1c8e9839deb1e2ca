#pragma once

#include "game/startup/boot/Singleton.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// Runs the main scene: opens the first window once the game is ready, then checks the app's
/// version.
class MainFSM : public Singleton<MainFSM> {
  ENGINE_TYPE(MainFSM, Singleton<MainFSM>)

 public:
  Task<> InitComponent();
  /// Pushes the forced or the recommended update, if one is due.
  void CheckAppVersion();
  /// The terms, the end-of-service notice, the age gate or the home screen, whichever is due first.
  static std::string FirstWindow();

 protected:
  void Awake() override;
  /// A forced update comes back each time the player returns without having updated.
  void OnApplicationFocus(bool focused) override;

 private:
  void HandleOnGameManagerReady() { InitComponent(); }

  Shared<StateMachine> _stateMachine;
  Shared<State> _homeState;
  Shared<State> _requiredUpdateState;
};

}  // namespace quillmoor
