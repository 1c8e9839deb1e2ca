/*
 * Offers gifts that are due as popups and grants their reward once the claim window has closed.
 * The popup service first asks whether a gift suits a location, which also selects it, and then
 * has it displayed. From there window, transaction and grant popup events drive the steps: claim
 * window, pause, grant popup, receipt, completion callback. The selected gift, the shown gift and
 * the transaction being followed are the state that links them.
 */
#include "game/economy/gifts/GiftService.h"

#include "game/economy/LevelReached.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/areas/live/GiftsSaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/boot/Tutorials.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

namespace {

// Used both to open the window and to recognise its exit, so the two cannot drift apart.
constexpr char kClaimPopup[] = "NivoraClaimGiftPopup";
constexpr float kSecondsBetweenPopups = 0.25f;

}  // namespace

Task<> GiftService::Init(Shared<MemoryCard> memoryCard, Shared<RewardService> rewardService,
                         Shared<PopupService> popupService, Shared<ZuraService> zuraService,
                         Shared<TimeService> timeService,
                         Shared<LocalizationService> localizationService) {
  _memoryCard = memoryCard;
  _rewardService = rewardService;
  _zuraService = zuraService;
  _timeService = timeService;
  _localizationService = localizationService;
  giftConfigList = co_await Assets::Load<GiftConfigList>(GIFT_CONFIG_NAME);
  // Registration comes last, so the popup service can only ask once the list is loaded. If the
  // list fails to load, no gift popup is ever offered.
  if (giftConfigList && popupService) popupService->RegisterPopupProvider(SharedFrom(this));
}

// Works on a copy, so the loaded list keeps its entries. Gifts whose period has yet to start stay
// in, but those above the player's level do not: an unlock level of 10 is dropped at level index 9
// and kept at 10.
std::vector<Shared<GiftConfig>> GiftService::GetCurrentAndFutureGifts() const {
  if (!giftConfigList) return {};
  std::vector<Shared<GiftConfig>> gifts = giftConfigList->giftConfigs;
  std::erase_if(gifts, [this, level = LevelIndexReached(*_memoryCard)](const auto& gift) {
    return _memoryCard->giftsSaveData->HasReceivedGift(gift->giftId) || level < gift->unlockLevel ||
           gift->giftTimeConstraint.IsEnded(_timeService->Now());
  });
  return gifts;
}

// A true answer also selects the gift that GetPopupInfoConfig and DisplayPopup then use. List
// order decides between several.
bool GiftService::HasPopupForLocation(PopupLocation popupLocation) {
  for (const Shared<GiftConfig>& gift : GetCurrentAndFutureGifts()) {
    if (!gift->popupInfoConfig->AllowsLocation(popupLocation) ||
        !gift->giftTimeConstraint.IsStarted(_timeService->Now()))
      continue;
    _activeGiftConfig = gift;
    return true;
  }
  return false;
}

Shared<PopupInfoConfig> GiftService::GetPopupInfoConfig() {
  return _activeGiftConfig ? _activeGiftConfig->popupInfoConfig : nullptr;
}

void GiftService::DisplayPopup(Action<bool> onDisplayCompleted) {
  _onCompleteAction = std::move(onDisplayCompleted);
  // Kept apart from the selection, so a later query for a location cannot change which gift is
  // granted and recorded. A gift must have been selected before this call.
  _shownGift = _activeGiftConfig;
  WindowLogic::OnExitAnimationEnded.Add(this, &GiftService::OnWindowManagerBack);
  WindowManager::Instance()->NavigateTo(kClaimPopup,
                                        WindowViewConfiguration::WithList({_shownGift}));
}

void GiftService::OnWindowManagerBack(const std::string& windowId) {
  // The event is shared by all windows, so exits of others are ignored and the subscription stays
  // until the claim window's own.
  if (windowId != kClaimPopup) return;
  WindowLogic::OnExitAnimationEnded.RemoveAll(this);
  CallAfter(this, RealSeconds(kSecondsBetweenPopups), [this] { ConsumeReward(); });
}

void GiftService::ConsumeReward() {
  const Shared<RewardData> reward = _shownGift->giftRewardData;
  const auto look = reward->rewardRendererDataConfig;
  // A reward without a renderer config gets an empty name.
  const auto config = PrizePopupConfig::Granting(
      reward, look ? _localizationService->Localize(look->displayNameLocalizationKey) : "");
  config->rewardService = _rewardService;
  config->listenerForGrantPopupEvents->OnGrantRewardPopupClosed.Add(
      this, &GiftService::OnGrantPopupClosed);
  // Window-shown tutorials are detached while the grant popup is up; its closing attaches them
  // again.
  if (const auto tutorials = GameManager::Instance()->tutorialLoader)
    tutorials->RemoveWindowShownSubscription();
  // Set before the popup opens, so the handler can recognise the transaction however soon it is
  // consumed.
  _activeTransaction = reward;
  RewardService::OnRewardServiceConsumedTransactionSuccessfully.Add(
      this, &GiftService::OnTransactionSuccess);
  config->Open();
}

// The grant's own save follows this, so the reward and its receipt are written together.
void GiftService::OnTransactionSuccess(Shared<ITransaction> transaction,
                                       bool rootOfConsumeSequence) {
  // The event is static and reports other transactions too; only the very reward object being
  // granted counts.
  if (transaction != _activeTransaction) return;
  _memoryCard->giftsSaveData->RecordGiftReceived(_shownGift->giftId);
  if (_zuraService)
    _zuraService->SendRewardBonusEvent(_shownGift->giftRewardData, _shownGift->reasonForReward);
  // Unsubscribing here keeps one grant from being recorded or reported twice.
  StopFollowingGrant();
}

void GiftService::OnGrantPopupClosed() {
  // Covers a popup that closes without a successful transaction. No receipt is recorded then, so
  // the gift stays due.
  StopFollowingGrant();
  // The callback is taken out before it is called, so it runs at most once and may itself start
  // another display.
  if (const auto onComplete = std::exchange(_onCompleteAction, nullptr)) onComplete(false);
  if (const auto tutorials = GameManager::Instance()->tutorialLoader)
    tutorials->AddWindowShownSubscription();
}

// Harmless to repeat: a successful grant passes here once on the transaction and again when the
// popup closes.
void GiftService::StopFollowingGrant() {
  RewardService::OnRewardServiceConsumedTransactionSuccessfully.RemoveAll(this);
  _activeTransaction = nullptr;
}

}  // namespace quillmoor
