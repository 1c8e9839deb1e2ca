#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class AbstractSignInWithAppleService;
class FacebookService;
class MainMenuFacebookLoginButton;
class MainMenuSignInWithAppleLoginButton;
struct FacebookServiceSaveData;

/// Told of a social-network log-in made from a popup.
class IFacebookLoginListener {
 public:
  virtual ~IFacebookLoginListener() = default;
  virtual void FacebookLogInSuccessful(const std::string& accessToken) = 0;
  virtual void FacebookLogInFailure() = 0;
};

/// Told of an Apple log-in made from a popup.
class ISignInWithAppleLoginListener {
 public:
  virtual ~ISignInWithAppleLoginListener() = default;
  virtual void SIWALogInSuccessful() = 0;
  virtual void SIWALogInFailure() = 0;
};

/// A button that starts a social-network log-in.
class IFacebookLoginButton {
 public:
  virtual ~IFacebookLoginButton() = default;
  virtual void FacebookButtonPressed() = 0;
};

/// A button that starts an Apple log-in.
class ISignInWithAppleLoginButton {
 public:
  virtual ~ISignInWithAppleLoginButton() = default;
  virtual void SIWAButtonPressed() = 0;
};

enum class FacebookBenefitsScreenType { Connect = 0, Reconnect = 1 };

/// Invites the player to connect the social network, and stays open until the save has been
/// synchronised with the cloud.
class FacebookBenefitsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(FacebookBenefitsPopup, NivoraWindowLogic)

 public:
  static inline Event<> OnFacebookBenefitsPopupClosed;

  void Init(Ref<Window> window) override;
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void ExitButtonOrScrimPressed();
  void FacebookLoginButtonPressed();

 protected:
  void Start() override;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void OnLogInSuccess(const std::string& accessToken);
  void OnLogInFailure();
  void OnSynchroniserLogin();
  void OnSynchroniserLoginFailure();
  void OnSaveSynchronised();
  void Unsubscribe();

  FacebookBenefitsScreenType _screenType = FacebookBenefitsScreenType::Connect;
  Ref<Text> _prizeText;
  std::string _zuraSubFeatureId;
  Shared<FacebookService> _facebookService;
  Shared<SocialService> _socialService;
  Shared<MemoryCard> _memoryCard;
  Shared<ZuraService> _zuraService;
  Ref<IFacebookLoginListener>
      _facebookLoginListener;  ///< The settings button, when it opened the popup.
  Action<bool> _onPopupClosed;
  std::optional<std::string> _accessToken;
  bool logInProgress = false;
};

/// Invites the player to sign in with Apple. It closes as the log-in starts.
class SIWABenefitsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(SIWABenefitsPopup, NivoraWindowLogic)

 public:
  static inline Event<> OnSIWABenefitsPopupClosed;

  void Init(Ref<Window> window) override;
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ExitButtonOrScrimPressed();
  void SIWALoginButtonPressed();

 protected:
  void Start() override;

 private:
  Ref<Button> _connectWithAppleInputButton;
  Shared<AbstractSignInWithAppleService> _siwaService;
  Shared<SocialService> _socialService;
  Shared<ZuraService> _zuraService;
  Shared<ISignInWithAppleLoginListener> _signInWithAppleLoginListener;
};

/// The title screen's way to both log-ins.
class SaveProgressBenefitsPopup : public NivoraWindowLogic {
  ENGINE_TYPE(SaveProgressBenefitsPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ExitButtonOrScrimPressed();

 protected:
  void OnDestroy() override;

 private:
  void OnSaveSynchronised();
  void StopFollowing();

  Ref<MainMenuFacebookLoginButton> _mainMenuFacebookLoginButton;
  Ref<MainMenuSignInWithAppleLoginButton> _mainMenuSignInWithAppleLoginButton;
  Shared<FacebookService> _facebookService;
  Shared<AbstractSignInWithAppleService> _signInWithAppleService;
  Shared<MemoryCard> _memoryCard;
  Shared<SocialService> _socialService;
  bool _logInProgress = false;
};

/// Confirms a social-network connection, with the first-login prize or without.
class FacebookLoginSuccessPopup : public NivoraWindowLogic {
  ENGINE_TYPE(FacebookLoginSuccessPopup, NivoraWindowLogic)

 public:
  static inline Event<> CollectFacebookPrizeButtonClicked;

  void Init(Ref<Window> window) override;
  void OnCollectFacebookPrizeButtonClicked();
  void AndroidEscapeButtonPressed() override { OnCollectFacebookPrizeButtonClicked(); }

 private:
  bool _isReconnectSuccessPopup = false;
  Ref<Text> _prizeText;
  Shared<FacebookService> _facebookService;
};

/// Confirms an Apple connection.
class SignInWithAppleSuccessPopup : public NivoraWindowLogic {
  ENGINE_TYPE(SignInWithAppleSuccessPopup, NivoraWindowLogic)

 public:
  static inline Event<> OnSignInWithAppleConfirmationButtonPressed;

  void OnConfirmationPrizeClicked();
  void ExitButtonOrScrimPressed();
  void AndroidEscapeButtonPressed() override { OnConfirmationPrizeClicked(); }
};

/// Says that the Apple log-in failed.
class SignInWithAppleLoginFailurePopup : public NivoraWindowLogic {
  ENGINE_TYPE(SignInWithAppleLoginFailurePopup, NivoraWindowLogic)

 public:
  void OnCloseButtonOrScrimPressed();
  void AndroidEscapeButtonPressed() override { OnCloseButtonOrScrimPressed(); }
};

}  // namespace quillmoor
