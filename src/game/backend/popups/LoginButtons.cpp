#include "game/backend/popups/LoginButtons.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/social/FacebookService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/save/areas/player/User.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {
namespace {

bool IsOfMinimumAge() {
  const auto memoryCard = Service::Get<MemoryCard>();
  return memoryCard && memoryCard->user && memoryCard->user->IsMinimumCOPPAAge();
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

void Click(const char* feature, const char* subFeature) {
  ZuraService::SendGameInteraction("click", feature, subFeature);
}

bool IsReturning(const Shared<FacebookServiceSaveData>& save) {
  return save && save->hasLoggedIntoFacebookPreviously && save->hasReceivedLoginPrize;
}

}  // namespace

ENGINE_DESCRIBE(MainMenuSaveYourProgressButton) {
  ENGINE_METHODS(MainMenuSaveYourProgressButtonPressed);
}
ENGINE_DESCRIBE(FacebookLoginButtonPrizeWidget) { ENGINE_FIELDS(_prizeAmountText); }
ENGINE_DESCRIBE(MainMenuFacebookLoginButton) {
  ENGINE_FIELDS(_facebookLoginButtonPrizeWidget);
  ENGINE_METHODS(FacebookButtonPressed);
}
ENGINE_DESCRIBE(MainMenuSignInWithAppleLoginButton) { ENGINE_METHODS(SIWAButtonPressed); }

void MainMenuSaveYourProgressButton::Initialize(Shared<SocialService> socialService) {
  _socialService = std::move(socialService);
  const bool loggedIn = _socialService && _socialService->IsSocialServiceLoggedIn();
  sceneObject->SetActive(!loggedIn && IsOfMinimumAge());
}

void MainMenuSaveYourProgressButton::MainMenuSaveYourProgressButtonPressed() {
  if (!_interactable) return;
  WindowManager::Instance()->NavigateTo("SaveProgressBenefitsPopup",
                                        MakeShared<WindowViewConfiguration>());
}

void FacebookLoginButtonPrizeWidget::Initialize(Shared<RewardData> rewardData) {
  if (_prizeAmountText && rewardData)
    _prizeAmountText->SetText("<sprite=0>" + rewardData->GetFormattedQuantityString());
  sceneObject->SetActive(true);
}

void MainMenuFacebookLoginButton::Initialization(
    Shared<FacebookService> facebookService,
    Shared<FacebookServiceSaveData> facebookServiceSaveData) {
  _facebookService = std::move(facebookService);
  _facebookServiceSaveData = std::move(facebookServiceSaveData);
  if (_facebookService && !_facebookService->IsLoggedIn() && IsOfMinimumAge()) {
    SetLoginButtonVisibility(true);
    if (_facebookLoginButtonPrizeWidget) {
      if (IsReturning(_facebookServiceSaveData)) {
        _facebookLoginButtonPrizeWidget->sceneObject->SetActive(false);
      } else {
        _facebookLoginButtonPrizeWidget->Initialize(
            _facebookService->GetFacebookServiceConfig()->rewardForLoggingIntoFacebookForFirstTime);
      }
    }
  } else {
    SetLoginButtonVisibility(false);
    if (_facebookService)
      _facebookService->OnNivoraFBLogout.Add(this, &MainMenuFacebookLoginButton::OnLogout);
  }
}

void MainMenuFacebookLoginButton::FacebookButtonPressed() {
  if (!_facebookService) return;
  OnFacebookButtonPressed();
  _facebookService->OnNivoraFBLogInSuccess.Add(this, &MainMenuFacebookLoginButton::OnLogInSuccess);
  _facebookService->OnNivoraFBLogInFailure.Add(this, &MainMenuFacebookLoginButton::OnLogInFailure);
  WindowManager::Instance()->NavigateTo(
      IsReturning(_facebookServiceSaveData) ? "NivoraFacebookReconnectPopup"
                                            : "NivoraFacebookBenefitsPopup",
      WindowViewConfiguration::With({{"service", _facebookService},
                                     {"saveData", _facebookServiceSaveData},
                                     {"config", _facebookService->GetFacebookServiceConfig()}}));
  Click("facebook_connect", "title_screen_connect");
  _facebookService->OnNivoraFBLogout.Remove(this, &MainMenuFacebookLoginButton::OnLogout);
}

void MainMenuFacebookLoginButton::OnLogInSuccess(const std::string&) {
  OnLogInFailure();
  SetLoginButtonVisibility(false);
}

void MainMenuFacebookLoginButton::OnLogInFailure() {
  _facebookService->OnNivoraFBLogInSuccess.Remove(this,
                                                  &MainMenuFacebookLoginButton::OnLogInSuccess);
  _facebookService->OnNivoraFBLogInFailure.Remove(this,
                                                  &MainMenuFacebookLoginButton::OnLogInFailure);
}

void MainMenuFacebookLoginButton::OnLogout() {
  _facebookService->OnNivoraFBLogout.Remove(this, &MainMenuFacebookLoginButton::OnLogout);
  SetLoginButtonVisibility(true);
}

void MainMenuFacebookLoginButton::OnDestroy() {
  if (_facebookService) OnLogInFailure();
}

void MainMenuFacebookLoginButton::RemoveFacebookListeners() {
  if (_facebookService)
    _facebookService->OnNivoraFBLogout.Remove(this, &MainMenuFacebookLoginButton::OnLogout);
}

void MainMenuSignInWithAppleLoginButton::Initialization(
    Shared<AbstractSignInWithAppleService> siwaService) {
  _signInWithAppleService = std::move(siwaService);
  const bool present = _signInWithAppleService != nullptr;
  const bool authorised = present && _signInWithAppleService->IsAuthorizedWithToken();
  if (present && !authorised && IsOfMinimumAge()) {
    SetLoginButtonVisibility(true);
    _signInWithAppleService->OnSIWAServiceLoginSuccess.Add(
        this, &MainMenuSignInWithAppleLoginButton::SIWALogInSuccessful);
    _signInWithAppleService->OnSIWAServiceLoginFailure.Add(
        this, &MainMenuSignInWithAppleLoginButton::SIWALogInFailure);
    return;
  }
  platform::CrashReporter::Log(
      fmt::format("_signInWithAppleService: {}IsAuthorizedWithToken:{}IsMinimumCOPPAAge: {}",
                  TrueOrFalse(present), TrueOrFalse(authorised), TrueOrFalse(IsOfMinimumAge())));
  SetLoginButtonVisibility(false);
  if (present)
    _signInWithAppleService->OnSIWAServiceLogout.Add(this,
                                                     &MainMenuSignInWithAppleLoginButton::OnLogout);
}

void MainMenuSignInWithAppleLoginButton::SIWAButtonPressed() {
  OnSIWAButtonPressed();
  WindowManager::Instance()->NavigateTo(
      "NivoraSignInWithAppleBenefitsPopup",
      WindowViewConfiguration::With({{"service", _signInWithAppleService}}));
  Click("sign_in_with_apple_connect", "title_screen_connect");
}

void MainMenuSignInWithAppleLoginButton::SIWALogInSuccessful() {
  _signInWithAppleService->OnSIWAServiceLoginSuccess.Remove(
      this, &MainMenuSignInWithAppleLoginButton::SIWALogInSuccessful);
  _signInWithAppleService->OnSIWAServiceLoginFailure.Remove(
      this, &MainMenuSignInWithAppleLoginButton::SIWALogInFailure);
  _signInWithAppleService->OnSIWAServiceLogout.Add(this,
                                                   &MainMenuSignInWithAppleLoginButton::OnLogout);
  OnSIWALogInSuccess();
  SetLoginButtonVisibility(false);
}

void MainMenuSignInWithAppleLoginButton::OnLogout() {
  _signInWithAppleService->OnSIWAServiceLogout.Remove(
      this, &MainMenuSignInWithAppleLoginButton::OnLogout);
  _signInWithAppleService->OnSIWAServiceLoginSuccess.Add(
      this, &MainMenuSignInWithAppleLoginButton::SIWALogInSuccessful);
  SetLoginButtonVisibility(true);
}

void MainMenuSignInWithAppleLoginButton::RemoveSIWAListeners() {
  if (!_signInWithAppleService) return;
  RemoveAll(this, _signInWithAppleService->OnSIWAServiceLoginSuccess,
            _signInWithAppleService->OnSIWAServiceLoginFailure,
            _signInWithAppleService->OnSIWAServiceLogout);
}

}  // namespace quillmoor
