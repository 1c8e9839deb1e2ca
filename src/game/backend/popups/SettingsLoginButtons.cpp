#include "game/backend/popups/SettingsLoginButtons.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/backend/popups/LoginButtons.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

void Click(const char* subFeature) {
  if (const auto zura = Service::Get<ZuraService>())
    zura->SendGameInteractionEvent("click", "facebook_connect", subFeature);
}

}  // namespace

ENGINE_DESCRIBE(SettingsFacebookLoginButton) {
  ENGINE_FIELDS(_facebookLoginButtonPrizeWidget, _buttonText);
  ENGINE_METHODS(FacebookButtonPressed);
}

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
  if (!_stateMachine) return;
  if (const auto state =
          std::dynamic_pointer_cast<FacebookLoginButtonState>(_stateMachine->GetState()))
    state->FacebookLoginPressed();
}

void SettingsFacebookLoginButton::OnDestroy() {
  if (!_stateMachine) return;
  if (const auto state =
          std::dynamic_pointer_cast<FacebookLoginButtonState>(_stateMachine->GetState()))
    state->FacebookLoginButtonDestroyed();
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
  const auto button = _button;
  button->facebookService()->LogOut(true);
  button->stateMachine()->SetState(MakeShared<NotLoggedInFacebookLoginButtonState>(button));
  Click("settings_connected");
}

void NotLoggedInFacebookLoginButtonState::Enter() {
  _button->facebookService()->OnNivoraFBLogInSuccess.Add(
      this, &NotLoggedInFacebookLoginButtonState::OnLogInSuccess);
  if (!_button->IsReturning()) {
    if (const auto widget = _button->prizeWidget())
      widget->Initialize(_button->facebookService()
                             ->GetFacebookServiceConfig()
                             ->rewardForLoggingIntoFacebookForFirstTime);
  }
  _button->SetButtonText(Localized(_button->IsReturning() ? "fb_reconnect" : "fb_connect"));
}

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
                                     {"config", service->GetFacebookServiceConfig()}}));
  Click(save && save->hasLoggedIntoFacebookPreviously ? "settings_reconnect" : "settings_connect");
}

void NotLoggedInFacebookLoginButtonState::OnLogInSuccess(const std::string&) {
  const auto button = _button;
  button->stateMachine()->SetState(MakeShared<LoggedInFacebookLoginButtonState>(button));
}

}  // namespace quillmoor
