#pragma once

#include "game/backend/popups/LoginPopups.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class FacebookLoginButtonPrizeWidget;
class SettingsFacebookLoginButton;

/// A state of the settings popup's social-network button.
class FacebookLoginButtonState : public State {
 public:
  explicit FacebookLoginButtonState(Ref<SettingsFacebookLoginButton> button) : _button(button) {}
  virtual void FacebookLoginPressed() = 0;
  virtual void FacebookLoginButtonDestroyed() {}

 protected:
  Ref<SettingsFacebookLoginButton> _button;
};

/// Logged in: the button logs out.
class LoggedInFacebookLoginButtonState : public FacebookLoginButtonState {
 public:
  using FacebookLoginButtonState::FacebookLoginButtonState;
  void Enter() override;
  void FacebookLoginPressed() override;
};

/// Not logged in: the button opens the benefits popup, and the log-in moves it on.
class NotLoggedInFacebookLoginButtonState : public FacebookLoginButtonState {
 public:
  using FacebookLoginButtonState::FacebookLoginButtonState;
  void Enter() override;
  void Exit() override { FacebookLoginButtonDestroyed(); }
  void FacebookLoginPressed() override;
  void FacebookLoginButtonDestroyed() override;

 private:
  void OnLogInSuccess(const std::string& accessToken);
};

/// The settings popup's social-network button, which logs in and out.
class SettingsFacebookLoginButton : public Component, public IFacebookLoginListener {
  ENGINE_TYPE(SettingsFacebookLoginButton, Component)

 public:
  void Initialization(Shared<FacebookService> facebookService,
                      Shared<FacebookServiceSaveData> facebookServiceSaveData);
  void FacebookButtonPressed();
  void TurnOffFacebookLoginPrize();
  void SetButtonText(const std::string& text);
  void FacebookLogInSuccessful(const std::string&) override {}
  void FacebookLogInFailure() override {}

  Shared<FacebookService> facebookService() const { return _facebookService; }
  Shared<FacebookServiceSaveData> saveData() const { return _facebookServiceSaveData; }
  Ref<FacebookLoginButtonPrizeWidget> prizeWidget() const {
    return _facebookLoginButtonPrizeWidget;
  }
  Shared<StateMachine> stateMachine() const { return _stateMachine; }
  /// Whether the player has both connected before and had the prize.
  bool IsReturning() const;

 protected:
  void OnDestroy() override;

 private:
  Ref<FacebookLoginButtonPrizeWidget> _facebookLoginButtonPrizeWidget;
  Ref<Text> _buttonText;
  Shared<FacebookService> _facebookService;
  Shared<FacebookServiceSaveData> _facebookServiceSaveData;
  Shared<StateMachine> _stateMachine;
};

}  // namespace quillmoor
