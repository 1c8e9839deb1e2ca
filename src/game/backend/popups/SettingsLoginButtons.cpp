/*
 * Runs the settings popup's Facebook and Apple buttons, each through a state machine with one
 * state for logged in and one for not. Initialization stores the service and picks the first
 * state, or hides the button when the player's age or a missing service rules it out. Presses and
 * destruction are handed to the current state. A press while logged in logs out and switches
 * state; a press while logged out opens a popup, and the switch waits for the service's success
 * event. The logged-out states listen to that event from Enter until Exit or the button's
 * destruction.
 */
#include "game/backend/popups/SettingsLoginButtons.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/popups/LoginButtons.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {
namespace {

void Click(const char* subFeature, const char* feature = "facebook_connect") {
  ZuraService::SendGameInteraction("click", feature, subFeature);
}

void AppleClick(const char* subFeature) { Click(subFeature, "sign_in_with_apple_connect"); }

}  // namespace

ENGINE_DESCRIBE(SettingsFacebookLoginButton) {
  ENGINE_FIELDS(_facebookLoginButtonPrizeWidget, _buttonText);
  ENGINE_METHODS(FacebookButtonPressed);
}
ENGINE_DESCRIBE(SettingsSIWALoginButton) {
  ENGINE_FIELDS(_buttonText);
  ENGINE_METHODS(SIWAButtonPressed);
}

// Both flags must be set: a player who connected once but never got the prize counts as new, and
// so does one without save data.
bool SettingsFacebookLoginButton::IsReturning() const {
  return _facebookServiceSaveData && _facebookServiceSaveData->hasLoggedIntoFacebookPreviously &&
         _facebookServiceSaveData->hasReceivedLoginPrize;
}

void SettingsFacebookLoginButton::Initialization(
    Shared<FacebookService> facebookService,
    Shared<FacebookServiceSaveData> facebookServiceSaveData) {
  _facebookService = std::move(facebookService);
  _facebookServiceSaveData = std::move(facebookServiceSaveData);
  _stateMachine = MakeShared<StateMachine>();
  const auto card = Service::Get<MemoryCard>();
  // A missing save or user hides the button just as being under age does, since the age cannot
  // then be checked. The state machine exists by now but has no state.
  if (!_facebookService || !card || !card->user || !card->user->IsMinimumCOPPAAge()) {
    return sceneObject->SetActive(false);
  }
  sceneObject->SetActive(true);
  const Ref<SettingsFacebookLoginButton> self(this);
  if (_facebookService->IsLoggedIn()) {
    _stateMachine->SetState(MakeShared<LoggedInFacebookLoginButtonState>(self));
  } else {
    _stateMachine->SetState(MakeShared<NotLoggedInFacebookLoginButtonState>(self));
  }
}

void SettingsFacebookLoginButton::FacebookButtonPressed() {
  TellState(_stateMachine, &FacebookLoginButtonState::FacebookLoginPressed);
}

void SettingsFacebookLoginButton::OnDestroy() {
  TellState(_stateMachine, &FacebookLoginButtonState::FacebookLoginButtonDestroyed);
}

void SettingsFacebookLoginButton::TurnOffFacebookLoginPrize() {
  if (_facebookLoginButtonPrizeWidget)
    _facebookLoginButtonPrizeWidget->sceneObject->SetActive(false);
}

void SettingsFacebookLoginButton::SetButtonText(const std::string& text) {
  if (_buttonText) _buttonText->SetText(text);
}

void LoggedInFacebookLoginButtonState::Enter() {
  _button->TurnOffFacebookLoginPrize();
  _button->SetButtonText(Localized("fb_connected"));
}

void LoggedInFacebookLoginButtonState::FacebookLoginPressed() {
  // SetState replaces this state, so the button is held in a local that does not depend on the
  // state's own members. The log-out comes before the new state, whose Enter starts listening for
  // the next log-in.
  const auto button = _button;
  button->facebookService()->LogOut(true);
  button->stateMachine()->SetState(MakeShared<NotLoggedInFacebookLoginButtonState>(button));
  Click("settings_connected");
}

void NotLoggedInFacebookLoginButtonState::Enter() {
  _button->facebookService()->OnNivoraFBLogInSuccess.Add(
      this, &NotLoggedInFacebookLoginButtonState::OnLogInSuccess);
  // The reward for a first log-in comes from the service's config and is set up only for a player
  // who is not returning; otherwise the widget is left as it is.
  if (!_button->IsReturning()) {
    if (const auto widget = _button->prizeWidget())
      widget->Initialize(_button->facebookService()
                             ->GetFacebookServiceConfig()
                             ->rewardForLoggingIntoFacebookForFirstTime);
  }
  _button->SetButtonText(Localized(_button->IsReturning() ? "fb_reconnect" : "fb_connect"));
}

// Serves both Exit and the button's OnDestroy; without it the service would go on calling a state
// that has ended.
void NotLoggedInFacebookLoginButtonState::FacebookLoginButtonDestroyed() {
  if (_button && _button->facebookService())
    _button->facebookService()->OnNivoraFBLogInSuccess.RemoveAll(this);
}

void NotLoggedInFacebookLoginButtonState::FacebookLoginPressed() {
  const auto service = _button->facebookService();
  const auto save = _button->saveData();
  WindowManager::Instance()->NavigateTo(
      _button->IsReturning() ? "NivoraFacebookReconnectPopup" : "NivoraFacebookBenefitsPopup",
      WindowViewConfiguration::With({{"service", service},
                                     {"saveData", save},
                                     {"config", service->GetFacebookServiceConfig()},
                                     {"IFacebookLoginListener", _button}}));
  // The choice of popup depends on both flags, but the reported click on the first alone. A player
  // who logged in before without getting the prize sees NivoraFacebookBenefitsPopup, while
  // settings_reconnect is sent.
  Click(save && save->hasLoggedIntoFacebookPreviously ? "settings_reconnect" : "settings_connect");
}

void NotLoggedInFacebookLoginButtonState::OnLogInSuccess(const std::string&) {
  const auto button = _button;
  button->stateMachine()->SetState(MakeShared<LoggedInFacebookLoginButtonState>(button));
}

void SettingsSIWALoginButton::Initialization(
    Shared<AbstractSignInWithAppleService> signInWithAppleService) {
  _signInWithAppleService = std::move(signInWithAppleService);
  _stateMachine = MakeShared<StateMachine>();
  // A label that was not set through the described field is looked up among the children, inactive
  // ones included, so that a hidden button still finds its text.
  if (!_buttonText) _buttonText = GetComponentInChildren<Text>(Inactive::Include);
  const auto card = Service::Get<MemoryCard>();
  const bool ofAge = card && card->user && card->user->IsMinimumCOPPAAge();
  if (ofAge && _signInWithAppleService) {
    const Ref<SettingsSIWALoginButton> self(this);
    if (_signInWithAppleService->IsAuthorizedWithToken()) {
      _stateMachine->SetState(MakeShared<LoggedInSignInWithAppleLoginButtonState>(self));
    } else {
      _stateMachine->SetState(MakeShared<NotLoggedInSignInWithAppleLoginButtonState>(self));
    }
    return;
  }
  // Records which condition failed before the button is hidden. With a player of age and no
  // service, the line ends blank after "IsMinimumCOPPAAge: True _signInWithAppleService: ".
  platform::CrashReporter::Log(
      fmt::format("IsMinimumCOPPAAge: {} _signInWithAppleService: {}", ofAge ? "True" : "False",
                  _signInWithAppleService ? _signInWithAppleService->GetType().Name() : ""));
  HideButton();
}

void SettingsSIWALoginButton::SIWAButtonPressed() {
  TellState(_stateMachine, &SignInWithAppleLoginButtonState::SignInWithAppleLoginButtonPressed);
}

void SettingsSIWALoginButton::OnDestroy() {
  TellState(_stateMachine, &SignInWithAppleLoginButtonState::SignInWithAppleLoginButtonDestroyed);
}

void SettingsSIWALoginButton::SetButtonText(const std::string& text) {
  if (_buttonText) _buttonText->SetText(text);
}

void LoggedInSignInWithAppleLoginButtonState::Enter() {
  SignInWithAppleLoginButtonState::Enter();
  _button->SetButtonText(Localized("siwa_apple_disconnect"));
}

void LoggedInSignInWithAppleLoginButtonState::SignInWithAppleLoginButtonPressed() {
  // The local copy serves past the SetState below, which replaces this state. Logging out first
  // means that the next state starts listening after the log-out.
  const auto button = _button;
  button->signInWithAppleService()->Logout();
  WindowManager::Instance()->NavigateTo("NivoraSignInWithAppleLogoutPopup");
  button->stateMachine()->SetState(MakeShared<NotLoggedInSignInWithAppleLoginButtonState>(button));
  AppleClick("settings_connected");
}

void NotLoggedInSignInWithAppleLoginButtonState::Enter() {
  SignInWithAppleLoginButtonState::Enter();
  _button->signInWithAppleService()->OnSIWAServiceLoginSuccess.Add(
      this, &NotLoggedInSignInWithAppleLoginButtonState::OnLogInSuccess);
  _button->SetButtonText(Localized("siwa_apple_connect"));
}

void NotLoggedInSignInWithAppleLoginButtonState::SignInWithAppleLoginButtonDestroyed() {
  if (_button && _button->signInWithAppleService())
    _button->signInWithAppleService()->OnSIWAServiceLoginSuccess.RemoveAll(this);
}

void NotLoggedInSignInWithAppleLoginButtonState::SignInWithAppleLoginButtonPressed() {
  const auto service = _button->signInWithAppleService();
  // The state itself is the listener and is shared with the popup, so it can stay alive after the
  // machine has moved on. Its listener methods are empty, so a late call changes nothing.
  const Shared<ISignInWithAppleLoginListener> listener = SharedFrom(this);
  WindowManager::Instance()->NavigateTo(
      "NivoraSignInWithAppleBenefitsPopup",
      WindowViewConfiguration::With({{"service", service}, {"ISIWALoginListener", listener}}));
  AppleClick(service->HasLoggedInPreviously() ? "settings_reconnect" : "settings_connect");
}

void NotLoggedInSignInWithAppleLoginButtonState::OnLogInSuccess() {
  const auto button = _button;
  button->stateMachine()->SetState(MakeShared<LoggedInSignInWithAppleLoginButtonState>(button));
}

}  // namespace quillmoor
