#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

class AbstractSignInWithAppleService;
class FacebookService;
class ISignInWithAppleLoginFlow;
class LanguageConfig;
class LanguageService;
class MainMenuSaveYourProgressButton;
class SignInWithAppleLoginFlow;

/// The title screen, whose play button leads to the village. While a sign-in started from its
/// save-progress button runs, neither that button nor play can be pressed.
class HomeMainWindow : public WindowLogic {
  ENGINE_TYPE(HomeMainWindow, WindowLogic)

 public:
  Event<> OnPlayTitleMusic, OnPlayTitleToMetaMusic;

  void WindowPreShow(Ref<Window> window, bool forward) override;
  /// Asks whether to quit; a second press closes that question again.
  void AndroidEscapeButtonPressed() override;

  /// The play button. Only its first press counts.
  void MetaButton();
  void OptionsButton();
  void BackButton();
  void OnPrivoButtonPressed();
  /// Wipes the save, the downloads and the preferences, and quits. A debug control only.
  void ResetAndShutDown();
  void EnablePlayButton(bool enable);
  /// Whether play and the save-progress button can be pressed.
  void SetCanPressMainMenuButtons(bool canPress);
  /// A popup over the screen has closed: its buttons work again.
  void OnHomeMainSettingsClosed() { SetCanPressMainMenuButtons(true); }
  bool CanPressPlayButton() const { return _canPressPlayButton; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  Task<> LoadLanguageLogo(std::string languageId);
  void OnLanguageChanged(Shared<LanguageConfig> language);
  void FollowLoginStarts(bool follow);

  void FacebookLogInStarted();
  void FacebookLogInComplete();
  void FacebookLogInFailure();
  void SIWALogInStarted();
  void SIWALogInComplete();
  void SIWALogInFailure();
  void SIWALoginFlowStarted(Shared<SignInWithAppleLoginFlow> flow);
  void SIWALoginFlowComplete(Shared<ISignInWithAppleLoginFlow> flow);
  void LogInEnded(bool signedIn);

  Ref<MainMenuSaveYourProgressButton> _mainMenuSaveYourProgressButton;
  Ref<Animator> _homeMainAnimator;
  Ref<Image> spriteLogo;
  Ref<SceneObject> playButton;
  Ref<SceneObject> _resetButton;  ///< Shown only with the debug tools.

  Shared<FacebookService> _facebookService;
  Shared<AbstractSignInWithAppleService> _signInWithAppleService;
  Shared<SocialService> _socialService;
  Shared<LanguageService> _languageService;

  bool _hasThePlayButtonBeenPressed = false;
  bool _canPressPlayButton = true;
};

}  // namespace quillmoor
