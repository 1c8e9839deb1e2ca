#pragma once

#include "game/backend/popups/LoginPopups.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

class FacebookLoginButtonPrizeWidget;
class SettingsFacebookLoginButton;
class SettingsSIWALoginButton;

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
class SettingsFacebookLoginButton : public Component,
                                    public IFacebookLoginButton,
                                    public IFacebookLoginListener {
  ENGINE_TYPE(SettingsFacebookLoginButton, Component)

 public:
  void Initialization(Shared<FacebookService> facebookService,
                      Shared<FacebookServiceSaveData> facebookServiceSaveData);
  void FacebookButtonPressed() override;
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

/// A state of the settings popup's Apple button.
class SignInWithAppleLoginButtonState : public State {
 public:
  explicit SignInWithAppleLoginButtonState(Ref<SettingsSIWALoginButton> button) : _button(button) {}
  virtual void SignInWithAppleLoginButtonPressed() = 0;
  virtual void SignInWithAppleLoginButtonDestroyed() {}

 protected:
  Ref<SettingsSIWALoginButton> _button;
};

/// Signed in with Apple: the button signs out.
class LoggedInSignInWithAppleLoginButtonState : public SignInWithAppleLoginButtonState {
 public:
  using SignInWithAppleLoginButtonState::SignInWithAppleLoginButtonState;
  void Enter() override;
  void SignInWithAppleLoginButtonPressed() override;
};

/// Not signed in: the button opens the benefits popup, and the sign-in moves it on.
class NotLoggedInSignInWithAppleLoginButtonState : public SignInWithAppleLoginButtonState,
                                                   public ISignInWithAppleLoginListener {
 public:
  using SignInWithAppleLoginButtonState::SignInWithAppleLoginButtonState;
  void Enter() override;
  void Exit() override {
    SignInWithAppleLoginButtonState::Exit();
    SignInWithAppleLoginButtonDestroyed();
  }
  void SignInWithAppleLoginButtonPressed() override;
  void SignInWithAppleLoginButtonDestroyed() override;
  // The service's own event moves the state on; the popup's word adds nothing.
  void SIWALogInSuccessful() override {}
  void SIWALogInFailure() override {}

 private:
  void OnLogInSuccess();
};

/// The settings popup's Apple button, which signs in and out.
class SettingsSIWALoginButton : public Component {
  ENGINE_TYPE(SettingsSIWALoginButton, Component)

 public:
  void Initialization(Shared<AbstractSignInWithAppleService> signInWithAppleService);
  void SIWAButtonPressed();
  void ShowButton() { sceneObject->SetActive(true); }
  void HideButton() { sceneObject->SetActive(false); }
  /// Does nothing without a label.
  void SetButtonText(const std::string& text);

  Shared<AbstractSignInWithAppleService> signInWithAppleService() const {
    return _signInWithAppleService;
  }
  Shared<StateMachine> stateMachine() const { return _stateMachine; }

 protected:
  void OnDestroy() override;

 private:
  Ref<Text> _buttonText;
  Shared<AbstractSignInWithAppleService> _signInWithAppleService;
  Shared<StateMachine> _stateMachine;
};

}  // namespace quillmoor
