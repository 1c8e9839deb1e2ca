#pragma once

#include "game/backend/popups/LoginPopups.h"

namespace quillmoor {

/// The title screen's button that opens both log-ins; hidden while a social login is active and for
/// young players.
class MainMenuSaveYourProgressButton : public Component {
  ENGINE_TYPE(MainMenuSaveYourProgressButton, Component)

 public:
  void Initialize(Shared<SocialService> socialService);
  void MainMenuSaveYourProgressButtonPressed();
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
  void HideButton() { sceneObject->SetActive(false); }

 private:
  Shared<SocialService> _socialService;
  bool _interactable = true;
};

/// The coin line of the first-login prize on a log-in button.
class FacebookLoginButtonPrizeWidget : public Component {
  ENGINE_TYPE(FacebookLoginButtonPrizeWidget, Component)

 public:
  void Initialize(Shared<RewardData> rewardData);

 private:
  Ref<Text> _prizeAmountText;
};

/// The social-network log-in button of the save-progress popup.
class MainMenuFacebookLoginButton : public Component, public IFacebookLoginButton {
  ENGINE_TYPE(MainMenuFacebookLoginButton, Component)

 public:
  static inline Event<> OnFacebookButtonPressed;

  void Initialization(Shared<FacebookService> facebookService,
                      Shared<FacebookServiceSaveData> facebookServiceSaveData);
  void SetLoginButtonVisibility(bool isVisible) { sceneObject->SetActive(isVisible); }
  void FacebookButtonPressed() override;
  void RemoveFacebookListeners();

 protected:
  void OnDestroy() override;

 private:
  void OnLogInSuccess(const std::string& accessToken);
  void OnLogInFailure();
  void OnLogout();

  Shared<FacebookService> _facebookService;
  Shared<FacebookServiceSaveData> _facebookServiceSaveData;
  Ref<FacebookLoginButtonPrizeWidget> _facebookLoginButtonPrizeWidget;
};

/// The Apple log-in button of the save-progress popup.
class MainMenuSignInWithAppleLoginButton : public Component,
                                           public ISignInWithAppleLoginButton,
                                           public ISignInWithAppleLoginListener {
  ENGINE_TYPE(MainMenuSignInWithAppleLoginButton, Component)

 public:
  static inline Event<> OnSIWAButtonPressed, OnSIWALogInSuccess, OnSIWALogInFailure;

  void Initialization(Shared<AbstractSignInWithAppleService> siwaService);
  void SetLoginButtonVisibility(bool isVisible) {
    if (sceneObject) sceneObject->SetActive(isVisible);
  }
  void SIWAButtonPressed() override;
  void SIWALogInSuccessful() override;
  void SIWALogInFailure() override { OnSIWALogInFailure(); }
  void RemoveSIWAListeners();

 private:
  void OnLogout();

  Shared<AbstractSignInWithAppleService> _signInWithAppleService;
};

}  // namespace quillmoor
