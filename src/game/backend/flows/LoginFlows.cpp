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

/// Calls the popup queue's completion handler of a flow when the flow kept one, once.
void CallOnce(Action<bool>& onDisplayCompleted) {
  if (const auto done = std::exchange(onDisplayCompleted, nullptr)) done(false);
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
  CallOnce(_actionToCallOnceFacebookLoginWithPrizeFlowComplete);
  OnFacebookLoginFlowComplete(self);
}

Shared<PopupInfoConfig> ReconnectionLoginFlow::GetPopupInfoConfig() {
  return InfoWith(PopupPriority::TopmostPriority);
}

void ReconnectionLoginFlow::StartFlow() {
  if (_completed) return;
  if (!std::exchange(_registered, true)) Join(Self());
  if (!Reconnect()) return Complete();
  Open(_popup);
  _confirmed.Remove(this, &ReconnectionLoginFlow::OnConfirmationPopupHasBeenPressed);
  _confirmed.Add(this, &ReconnectionLoginFlow::OnConfirmationPopupHasBeenPressed);
}

void ReconnectionLoginFlow::Display(Action<bool>& kept, Action<bool> onDisplayCompleted) {
  kept = std::move(onDisplayCompleted);
  StartFlow();
}

void ReconnectionLoginFlow::Complete() {
  if (std::exchange(_completed, true)) return;
  _confirmed.Remove(this, &ReconnectionLoginFlow::OnConfirmationPopupHasBeenPressed);
  const auto self = Self();
  Leave(self);
  FlowComplete();
}

FacebookLoginWithoutPrizeFlow::FacebookLoginWithoutPrizeFlow()
    : ReconnectionLoginFlow("NivoraFacebookReconnectionSuccessfulPopup",
                            FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked),
      _facebookService(Service::Get<FacebookService>()),
      _memoryCard(Service::Get<MemoryCard>()) {}

FacebookLoginWithoutPrizeFlow::~FacebookLoginWithoutPrizeFlow() {
  FacebookLoginSuccessPopup::CollectFacebookPrizeButtonClicked.RemoveAll(this);
}

void FacebookLoginWithoutPrizeFlow::DisplayPopup(Action<bool> onDisplayCompleted) {
  Display(_actionToCallOnceFacebookLoginWithoutPrizeFlowComplete, std::move(onDisplayCompleted));
}

void FacebookLoginWithoutPrizeFlow::FlowComplete() {
  CallOnce(_actionToCallOnceFacebookLoginWithoutPrizeFlowComplete);
  OnFacebookLoginFlowComplete(SharedFrom(this));
}

bool FacebookLoginWithoutPrizeFlow::Reconnect() {
  if (!_facebookService || !_facebookService->wasPlayerActivatedLogIn) return false;
  if (const auto save = _memoryCard->facebookServiceSaveData) {
    save->hasLoggedIntoFacebookPreviously = true;
    save->shouldAttemptAutoLogIn = true;
  }
  return true;
}

SignInWithAppleLoginFlow::SignInWithAppleLoginFlow()
    : ReconnectionLoginFlow(
          "NivoraSignInWithAppleReconnectionSuccessfulPopup",
          SignInWithAppleSuccessPopup::OnSignInWithAppleConfirmationButtonPressed),
      _signInWithAppleService(Service::Get<AbstractSignInWithAppleService>()) {}

SignInWithAppleLoginFlow::~SignInWithAppleLoginFlow() {
  SignInWithAppleSuccessPopup::OnSignInWithAppleConfirmationButtonPressed.RemoveAll(this);
}

void SignInWithAppleLoginFlow::DisplayPopup(Action<bool> onDisplayCompleted) {
  Display(_actionToCallOnceSignInWithAppleFlowComplete, std::move(onDisplayCompleted));
}

void SignInWithAppleLoginFlow::FlowComplete() {
  CallOnce(_actionToCallOnceSignInWithAppleFlowComplete);
  OnSignInWithAppleLoginFlowComplete(SharedFrom(this));
}

bool SignInWithAppleLoginFlow::Reconnect() {
  OnSignInWithAppleLoginFlowStarted(SharedFrom(this));
  return _signInWithAppleService && _signInWithAppleService->wasPlayerActivatedLogIn;
}

}  // namespace quillmoor
