#include "game/backend/popups/LoginPopups.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/backend/popups/LoginButtons.h"
#include "game/backend/social/FacebookService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/screens/home/HomeMainWindow.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

constexpr char kFacebookFeature[] = "facebook_connect";
constexpr char kAppleFeature[] = "sign_in_with_apple_connect";

void Interaction(const Shared<ZuraService>& zura, const char* type, const char* feature,
                 const std::string& subFeature) {
  if (zura) zura->SendGameInteractionEvent(type, feature, subFeature);
}

std::string PrizeQuantity(const Shared<FacebookService>& facebook) {
  const auto config = facebook ? facebook->GetFacebookServiceConfig() : nullptr;
  const auto prize = config ? config->rewardForLoggingIntoFacebookForFirstTime : nullptr;
  return prize ? prize->GetFormattedQuantityString() : std::string();
}

}  // namespace

ENGINE_DESCRIBE(FacebookBenefitsPopup) {
  ENGINE_FIELDS(_screenType, _prizeText);
  ENGINE_METHODS(ExitButtonOrScrimPressed, FacebookLoginButtonPressed);
}
ENGINE_DESCRIBE(SIWABenefitsPopup) {
  ENGINE_FIELDS(_connectWithAppleInputButton);
  ENGINE_METHODS(ExitButtonOrScrimPressed, SIWALoginButtonPressed);
}
ENGINE_DESCRIBE(SaveProgressBenefitsPopup) {
  ENGINE_FIELDS(_mainMenuFacebookLoginButton, _mainMenuSignInWithAppleLoginButton);
  ENGINE_METHODS(ExitButtonOrScrimPressed);
}
ENGINE_DESCRIBE(FacebookLoginSuccessPopup) {
  ENGINE_FIELDS(_isReconnectSuccessPopup, _prizeText);
  ENGINE_METHODS(OnCollectFacebookPrizeButtonClicked);
}
ENGINE_DESCRIBE(SignInWithAppleSuccessPopup) {
  ENGINE_METHODS(OnConfirmationPrizeClicked, ExitButtonOrScrimPressed);
}
ENGINE_DESCRIBE(SignInWithAppleLoginFailurePopup) { ENGINE_METHODS(OnCloseButtonOrScrimPressed); }

void FacebookBenefitsPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _zuraSubFeatureId = _screenType == FacebookBenefitsScreenType::Connect ? "connect_now_popup"
                                                                         : "reconnect_now_popup";
  _facebookService = Service::Get<FacebookService>();
  _socialService = Service::Get<SocialService>();
  _memoryCard = Service::Get<MemoryCard>();
  _zuraService = Service::Get<ZuraService>();
}

void FacebookBenefitsPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _facebookLoginListener = Parameter("IFacebookLoginListener").As<Ref<IFacebookLoginListener>>();
  _onPopupClosed = Parameter("callback").As<Action<bool>>();
  _accessToken.reset();
  logInProgress = false;
  if (_prizeText) _prizeText->SetText(Localized("fb_log_in_now", PrizeQuantity(_facebookService)));
}

void FacebookBenefitsPopup::Start() {
  Interaction(_zuraService, ZuraService::INTERACTION_TYPE_VIEW, kFacebookFeature,
              _zuraSubFeatureId);
}

void FacebookBenefitsPopup::FacebookLoginButtonPressed() {
  if (logInProgress || !_facebookService) return;
  Interaction(_zuraService, "click", kFacebookFeature, _zuraSubFeatureId);
  if (_socialService) {
    _socialService->OnSocialServiceLoggedInSuccess.Add(this,
                                                       &FacebookBenefitsPopup::OnSynchroniserLogin);
    _socialService->OnSocialServiceLoggedInFailure.Add(
        this, &FacebookBenefitsPopup::OnSynchroniserLoginFailure);
    _socialService->memorySystemHandler->OnMemorySynchronized.Add(
        this, &FacebookBenefitsPopup::OnSaveSynchronised);
  }
  _facebookService->OnNivoraFBLogInSuccess.Add(this, &FacebookBenefitsPopup::OnLogInSuccess);
  _facebookService->OnNivoraFBLogInFailure.Add(this, &FacebookBenefitsPopup::OnLogInFailure);
  logInProgress = true;
  _facebookService->LogIn(true);
}

void FacebookBenefitsPopup::OnLogInSuccess(const std::string& accessToken) {
  RemoveAll(this, _facebookService->OnNivoraFBLogInSuccess,
            _facebookService->OnNivoraFBLogInFailure);
  _accessToken = accessToken;
}

void FacebookBenefitsPopup::OnLogInFailure() {
  Unsubscribe();
  _accessToken.reset();
  DialogPanelWindowLogic::Open(WindowContext::Dialog_FacebookLogInError);
  logInProgress = false;
}

void FacebookBenefitsPopup::OnSynchroniserLogin() {
  RemoveAll(this, _socialService->OnSocialServiceLoggedInSuccess,
            _socialService->OnSocialServiceLoggedInFailure);
}

// A backend that refuses the account ends the attempt as a refusal of the network would.
void FacebookBenefitsPopup::OnSynchroniserLoginFailure() { OnLogInFailure(); }

void FacebookBenefitsPopup::OnSaveSynchronised() {
  Unsubscribe();
  logInProgress = false;
  ExitButtonOrScrimPressed();
}

void FacebookBenefitsPopup::Unsubscribe() {
  if (_facebookService) {
    RemoveAll(this, _facebookService->OnNivoraFBLogInSuccess,
              _facebookService->OnNivoraFBLogInFailure);
  }
  if (_socialService) {
    RemoveAll(this, _socialService->OnSocialServiceLoggedInSuccess,
              _socialService->OnSocialServiceLoggedInFailure,
              _socialService->memorySystemHandler->OnMemorySynchronized);
  }
}

void FacebookBenefitsPopup::ExitButtonOrScrimPressed() {
  if (logInProgress) return;
  Interaction(_zuraService, ZuraService::INTERACTION_TYPE_CLOSE, kFacebookFeature,
              _zuraSubFeatureId);
  WindowManager::Instance()->ClosePopup(window->windowId);
  OnFacebookBenefitsPopupClosed();
}

void FacebookBenefitsPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  Unsubscribe();
  if (_accessToken && _facebookLoginListener)
    _facebookLoginListener->FacebookLogInSuccessful(*_accessToken);
  if (const auto callback = std::exchange(_onPopupClosed, nullptr)) callback(false);
}

void SIWABenefitsPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _siwaService = Service::Get<AbstractSignInWithAppleService>();
  _socialService = Service::Get<SocialService>();
  _zuraService = Service::Get<ZuraService>();
}

void SIWABenefitsPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  if (_connectWithAppleInputButton) _connectWithAppleInputButton->interactable = true;
  if (const auto listener = Parameter("ISIWALoginListener"))
    _signInWithAppleLoginListener = listener.As<Shared<ISignInWithAppleLoginListener>>();
}

void SIWABenefitsPopup::Start() {
  Interaction(_zuraService, ZuraService::INTERACTION_TYPE_VIEW, kAppleFeature, "");
}

void SIWABenefitsPopup::ExitButtonOrScrimPressed() {
  Interaction(_zuraService, ZuraService::INTERACTION_TYPE_CLOSE, kAppleFeature, "");
  WindowManager::Instance()->Back();
  OnSIWABenefitsPopupClosed();
}

// The answers outlive this window, so they are followed by a helper of their own.
void SIWABenefitsPopup::SIWALoginButtonPressed() {
  if (_connectWithAppleInputButton) _connectWithAppleInputButton->interactable = false;
  Interaction(_zuraService, "click", kAppleFeature, "");
  WindowManager::Instance()->Back();
  const auto siwa = _siwaService;
  const auto social = _socialService;
  if (!siwa) return;
  const auto follower = MakeShared<Object>();
  const auto dropApple = [siwa, follower] {
    siwa->OnSIWAServiceLoginSuccess.RemoveAll(follower.get());
    siwa->OnSIWAServiceLoginFailure.RemoveAll(follower.get());
  };
  const auto dropSocial = [social, follower] {
    if (!social) return;
    social->OnSocialServiceLoggedInSuccess.RemoveAll(follower.get());
    social->OnSocialServiceLoggedInFailure.RemoveAll(follower.get());
  };
  siwa->OnSIWAServiceLoginSuccess.Add(follower.get(), [dropApple] { dropApple(); });
  siwa->OnSIWAServiceLoginFailure.Add(follower.get(), [dropApple, dropSocial] {
    dropApple();
    dropSocial();
    WindowManager::Instance()->NavigateTo("NivoraSignInWithAppleUnableToConnect",
                                          MakeShared<WindowViewConfiguration>());
  });
  if (social) {
    social->OnSocialServiceLoggedInSuccess.Add(follower.get(), [dropSocial] { dropSocial(); });
    social->OnSocialServiceLoggedInFailure.Add(follower.get(), [dropSocial] {
      dropSocial();
      WindowManager::Instance()->Back();
    });
  }
  siwa->Login({});
}

void SaveProgressBenefitsPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _facebookService = Service::Get<FacebookService>();
  _signInWithAppleService = Service::Get<AbstractSignInWithAppleService>();
  _memoryCard = Service::Get<MemoryCard>();
  _socialService = Service::Get<SocialService>();
  _logInProgress = false;
  if (_mainMenuFacebookLoginButton)
    _mainMenuFacebookLoginButton->Initialization(_facebookService,
                                                 _memoryCard->facebookServiceSaveData);
  if (_mainMenuSignInWithAppleLoginButton)
    _mainMenuSignInWithAppleLoginButton->Initialization(_signInWithAppleService);
  if (_facebookService) {
    _facebookService->OnNivoraFBLogInFailure.Add(this, [this] { _logInProgress = false; });
    _facebookService->OnNivoraFBLogInStarted.Add(this, [this] { _logInProgress = true; });
  }
  if (_socialService) {
    _socialService->memorySystemHandler->OnMemorySynchronized.Add(
        this, &SaveProgressBenefitsPopup::OnSaveSynchronised);
    // A social log-in needs the backend's first.
    if (const auto backend = Service::Get<PlayFabRequestService>();
        backend && !backend->playFabAuthenticator->IsAuthenticated())
      backend->playFabAuthenticator->Login();
  }
}

void SaveProgressBenefitsPopup::OnSaveSynchronised() {
  if (_socialService) _socialService->memorySystemHandler->OnMemorySynchronized.RemoveAll(this);
  _logInProgress = false;
  ExitButtonOrScrimPressed();
}

void SaveProgressBenefitsPopup::ExitButtonOrScrimPressed() {
  if (_logInProgress) return;
  if (const auto home = WindowManager::Instance()->GetActiveWindow("HomeMain")) {
    if (const auto logic = home->windowLogic.As<HomeMainWindow>())
      logic->OnHomeMainSettingsClosed();
  }
  WindowManager::Instance()->ClosePopup(window->windowId);
}

void SaveProgressBenefitsPopup::StopFollowing() {
  if (_facebookService) {
    RemoveAll(this, _facebookService->OnNivoraFBLogInFailure,
              _facebookService->OnNivoraFBLogInStarted);
  }
  if (_socialService) _socialService->memorySystemHandler->OnMemorySynchronized.RemoveAll(this);
}

void SaveProgressBenefitsPopup::OnDestroy() {
  if (_mainMenuFacebookLoginButton) _mainMenuFacebookLoginButton->RemoveFacebookListeners();
  if (_mainMenuSignInWithAppleLoginButton)
    _mainMenuSignInWithAppleLoginButton->RemoveSIWAListeners();
  StopFollowing();
}

void FacebookLoginSuccessPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _facebookService = Service::Get<FacebookService>();
  if (!_isReconnectSuccessPopup && _prizeText)
    _prizeText->SetText("<sprite=0>" + PrizeQuantity(_facebookService));
}

void FacebookLoginSuccessPopup::OnCollectFacebookPrizeButtonClicked() {
  WindowManager::Instance()->Back();
  CollectFacebookPrizeButtonClicked();
}

void SignInWithAppleSuccessPopup::OnConfirmationPrizeClicked() {
  WindowManager::Instance()->Back();
  OnSignInWithAppleConfirmationButtonPressed();
}

void SignInWithAppleSuccessPopup::ExitButtonOrScrimPressed() { WindowManager::Instance()->Back(); }

void SignInWithAppleLoginFailurePopup::OnCloseButtonOrScrimPressed() {
  WindowManager::Instance()->Back();
}

}  // namespace quillmoor
