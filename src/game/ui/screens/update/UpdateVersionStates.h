#pragma once

#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class AbstractVersionUpdateService;
class HomeMainWindow;

/// Opens the update window over the home screen, whose play button it hides meanwhile.
class UpdateVersionBaseState : public State {
 public:
  void Enter() override;

  /// Sends the player to the store.
  void ConfirmationPressed();
  void BackPressed();

 protected:
  /// Opens "UpdateAppPopup" with the texts of these keys.
  void OpenPopup(const char* header, const char* body, bool canDecline);

  Shared<AbstractVersionUpdateService> _updateService;
  Ref<HomeMainWindow> _homeWindow;
};

/// Shows the update window without a way to decline; it stays open.
class UpdateVersionRequiredState : public UpdateVersionBaseState {
 public:
  void Enter() override;
};

/// Shows the update window, which the player may decline.
class UpdateVersionRecommendedState : public UpdateVersionBaseState {
 public:
  void Enter() override;
  void Exit() override;
};

}  // namespace quillmoor
