#include "game/backend/flows/LoginFlows.h"

#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/popups/LoginPopups.h"
#include "game/backend/social/FacebookService.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {
namespace {

Shared<PopupInfoConfig> InfoWith(PopupPriority priority) {
  const auto info = MakeShared<PopupInfoConfig>();
  info->SetPriority(priority);
  return info;
}

void Join(const Shared<IPopupProvider>& flow) {
  if (const auto popups = Service::Get<PopupService>()) popups->RegisterPopupProvider(flow);
}

void Leave(const Shared<IPopupProvider>& flow) {
  if (const auto popups = Service::Get<PopupService>()) popups->UnregisterPopupProvider(flow);
}

void Open(std::string_view windowId) {
  WindowManager::Instance()->NavigateTo(windowId, MakeShared<WindowViewConfiguration>());
}

}  // namespace

FacebookLoginWithPrizeFlow::FacebookLoginWithPrizeFlow(Shared<RewardData> rewardData)
    : _rewardData(std::move(rewardData)),
      _memoryCard(Service::Get<MemoryCard>()),
      _captureGrantRewardPopupEvents(MakeShared<CaptureGrantRewardPopupEvents>()) {}

FacebookLoginWithPrizeFlow::~FacebookLoginWithPrizeFlow() {
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.RemoveAll(this);
}

Shared<PopupInfoConfig> FacebookLoginWithPrizeFlow::GetPopupInfoConfig() {
  return InfoWith(PopupPriority::FacebookLoginIncentive);
}

void FacebookLoginWithPrizeFlow::StartFlow() {
  if (!std::exchange(_registered, true)) {
    Join(SharedFrom(this));
    _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.Add(
        this, &FacebookLoginWithPrizeFlow::EndFlow);
  }
  Open("NivoraFacebookConnectionSuccessfulPopup");
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.Add(
      this, &FacebookLoginWithPrizeFlow::OnConfirmationPopupHasBeenPressed);
}

void FacebookLoginWithPrizeFlow::DisplayPopup(Action<bool> onDisplayCompleted) {
  _actionToCallOnceFacebookLoginWithPrizeFlowComplete = std::move(onDisplayCompleted);
  StartFlow();
}

void FacebookLoginWithPrizeFlow::OnConfirmationPopupHasBeenPressed() {
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.RemoveAll(this);
  if (const auto save = _memoryCard->facebookServiceSaveData) {
    save->hasLoggedIntoFacebookPreviously = true;
    save->hasReceivedLoginPrize = true;
    save->shouldAttemptAutoLogIn = true;
  }
  std::string message = Service::Get<LocalizationService>() ? Localized("fb_prize_header") : "";
  if (message.empty()) message = "Facebook Prize!";
  const auto config = PrizePopupConfig::Granting(_rewardData, message);
  config->onWindowPreHideShowIHideableGroup = true;
  config->listenerForGrantPopupEvents = _captureGrantRewardPopupEvents;
  config->Open();
  if (const auto zura = Service::Get<ZuraService>())
    zura->SendRewardBonusEvent(_rewardData, "facebook_connect");
}

void FacebookLoginWithPrizeFlow::EndFlow() {
  _captureGrantRewardPopupEvents->OnGrantRewardPopupClosed.RemoveAll(this);
  const auto self = SharedFrom(this);
  Leave(self);
  if (const auto done = std::exchange(_actionToCallOnceFacebookLoginWithPrizeFlowComplete, nullptr))
    done(false);
  OnFacebookLoginFlowComplete(self);
}

FacebookLoginWithoutPrizeFlow::FacebookLoginWithoutPrizeFlow()
    : _facebookService(Service::Get<FacebookService>()), _memoryCard(Service::Get<MemoryCard>()) {}

FacebookLoginWithoutPrizeFlow::~FacebookLoginWithoutPrizeFlow() {
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.RemoveAll(this);
}

Shared<PopupInfoConfig> FacebookLoginWithoutPrizeFlow::GetPopupInfoConfig() {
  return InfoWith(PopupPriority::TopmostPriority);
}

void FacebookLoginWithoutPrizeFlow::StartFlow() {
  if (_completed) return;
  if (!std::exchange(_registered, true)) Join(SharedFrom(this));
  if (!_facebookService || !_facebookService->wasPlayerActivatedLogIn) return Complete();
  if (const auto save = _memoryCard->facebookServiceSaveData) {
    save->hasLoggedIntoFacebookPreviously = true;
    save->shouldAttemptAutoLogIn = true;
  }
  Open("NivoraFacebookReconnectionSuccessfulPopup");
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.Remove(
      this, &FacebookLoginWithoutPrizeFlow::OnConfirmationPopupHasBeenPressed);
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.Add(
      this, &FacebookLoginWithoutPrizeFlow::OnConfirmationPopupHasBeenPressed);
}

void FacebookLoginWithoutPrizeFlow::DisplayPopup(Action<bool> onDisplayCompleted) {
  _actionToCallOnceFacebookLoginWithoutPrizeFlowComplete = std::move(onDisplayCompleted);
  StartFlow();
}

void FacebookLoginWithoutPrizeFlow::Complete() {
  if (std::exchange(_completed, true)) return;
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.RemoveAll(this);
  const auto self = SharedFrom(this);
  Leave(self);
  if (const auto done =
          std::exchange(_actionToCallOnceFacebookLoginWithoutPrizeFlowComplete, nullptr))
    done(false);
  OnFacebookLoginFlowComplete(self);
}

SignInWithAppleLoginFlow::SignInWithAppleLoginFlow()
    : _signInWithAppleService(Service::Get<AbstractSignInWithAppleService>()) {}

SignInWithAppleLoginFlow::~SignInWithAppleLoginFlow() {
  SignInWithAppleSuccessPopup::OnSignInWithAppleConfirmationButtonPressed.RemoveAll(this);
}

Shared<PopupInfoConfig> SignInWithAppleLoginFlow::GetPopupInfoConfig() {
  return InfoWith(PopupPriority::TopmostPriority);
}

void SignInWithAppleLoginFlow::StartFlow() {
  if (_completed) return;
  if (!std::exchange(_registered, true)) Join(SharedFrom(this));
  OnSignInWithAppleLoginFlowStarted(SharedFrom(this));
  if (!_signInWithAppleService || !_signInWithAppleService->wasPlayerActivatedLogIn)
    return Complete();
  Open("NivoraSignInWithAppleReconnectionSuccessfulPopup");
  SignInWithAppleSuccessPopup::OnSignInWithAppleConfirmationButtonPressed.Remove(
      this, &SignInWithAppleLoginFlow::OnConfirmationPopupHasBeenPressed);
  SignInWithAppleSuccessPopup::OnSignInWithAppleConfirmationButtonPressed.Add(
      this, &SignInWithAppleLoginFlow::OnConfirmationPopupHasBeenPressed);
}

void SignInWithAppleLoginFlow::DisplayPopup(Action<bool> onDisplayCompleted) {
  _actionToCallOnceSignInWithAppleFlowComplete = std::move(onDisplayCompleted);
  StartFlow();
}

void SignInWithAppleLoginFlow::Complete() {
  if (std::exchange(_completed, true)) return;
  SignInWithAppleSuccessPopup::OnSignInWithAppleConfirmationButtonPressed.RemoveAll(this);
  const auto self = SharedFrom(this);
  Leave(self);
  if (const auto done = std::exchange(_actionToCallOnceSignInWithAppleFlowComplete, nullptr))
    done(false);
  OnSignInWithAppleLoginFlowComplete(self);
}

}  // namespace quillmoor
