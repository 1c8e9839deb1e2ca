/*
 * Runs the popup that sells a refill of a journey's lives. WindowPreShow takes the active journey,
 * fixes the price and follows the lives timer through the journey's started and stopped events;
 * WindowPreHide lets go of them. The popup closes either when the timer is found stopped or after
 * a purchase. A purchase takes the coins first, then sends a refill reward through the reward
 * service, and reports it last.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/JourneyLiveRewardData.h"
#include "game/events/offmap/OffMapEventLivesContainer.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// "EventOffMap_PopupTryAgain": a journey's own lives are gone. It sells a refill, and closes
/// by itself when the journey's lives timer ends.
class NivoraOffMapTryAgain : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraOffMapTryAgain, NivoraWindowLogic)

 public:
  static constexpr char ATTEMPT_PREFIX[] = "attempt_";
  static constexpr char SUB_CATEGORY[] = "out_of_journeylives";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void OnBuyButtonClick() { BuyLives(); }

 private:
  void UpdateTimer();
  Task<> BuyLives();

  Ref<OffMapEventLivesContainer> livesContainerWidget;
  Ref<Text> actionButtonText;
  Ref<TimerWidget> _timerWidget;
  int _tryAgainPrice = 0;
  Shared<TimeService> _timeService;
  Shared<EventInstanceMatch3OffMap> _eventInstance;
};

ENGINE_DESCRIBE(NivoraOffMapTryAgain) {
  ENGINE_FIELDS(livesContainerWidget, actionButtonText, _timerWidget);
  ENGINE_METHODS(OnBuyButtonClick);
}

void NivoraOffMapTryAgain::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _eventInstance = EventService::ActiveEventOfType<EventInstanceMatch3OffMap>();
  _timeService = Service::Get<TimeService>();
  // With no active journey nothing is subscribed, which is why WindowPreHide makes the same check
  // before it unsubscribes.
  if (!_eventInstance) return;
  const auto data = _eventInstance->offMapEventData();
  const auto skin = _eventInstance->offMapSkinData();
  const int maxLives = data ? data->maxLives : 0;
  if (livesContainerWidget) {
    livesContainerWidget->Initialize(maxLives, maxLives,
                                     skin ? skin->offmapBrokenHeartSprite : nullptr,
                                     skin ? skin->offmapHealtyHeartSprite : nullptr, false, true);
  }
  // The price is kept from here on, so the amount on the button is the amount BuyLives charges.
  _tryAgainPrice = data ? data->tryAgainPrice : 0;
  actionButtonText->SetText(Localized("out_of_lives_buy_button_text", _tryAgainPrice));
  // The events tell only of later changes, so the timer's present state is read once by hand.
  UpdateTimer();
  _eventInstance->OnLivesTimerStopped.Add(this, &NivoraOffMapTryAgain::UpdateTimer);
  _eventInstance->OnLivesTimerStarted.Add(this, &NivoraOffMapTryAgain::UpdateTimer);
}

void NivoraOffMapTryAgain::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  if (!_eventInstance) return;
  // Each handler added in WindowPreShow is removed here, so a hidden popup no longer reacts to the
  // timer.
  _eventInstance->OnLivesTimerStopped.Remove(this, &NivoraOffMapTryAgain::UpdateTimer);
  _eventInstance->OnLivesTimerStarted.Remove(this, &NivoraOffMapTryAgain::UpdateTimer);
}

void NivoraOffMapTryAgain::UpdateTimer() {
  // With the refill due at 14:00 and the time now 13:20, this is minus 40 minutes, and subtracting
  // it from now gives 14:00 again.
  const TimeSpan remaining = _eventInstance->TimerLivesRemainingTime();
  // The minimum value is the mark for a timer that is not running: there is nothing left to wait
  // for, so the popup closes.
  if (remaining == TimeSpan::MinValue()) {
    if (_timerWidget) _timerWidget->StopTimer();
    ExitButton();
    return;
  }
  // The remaining time is negative while the timer runs: the deadline lies ahead by its size.
  if (_timerWidget && _timeService) _timerWidget->StartTimer(_timeService->UtcNow() - remaining);
}

// Nothing is refilled unless the payment succeeds, and a failed payment leaves the popup open.
Task<> NivoraOffMapTryAgain::BuyLives() {
  if (!_eventInstance || !_inventoryService) co_return;
  // As every purchase: a player who holds exactly the price can pay it.
  if (_inventoryService->coins() < _tryAgainPrice) {
    // Too few coins lead to the store, with the reason for the visit passed along; this popup is
    // not closed here.
    WindowManager::Instance()->NavigateTo(
        "NivoraStorePopup", WindowViewConfiguration::With(
                                {{"howTheUserArrivedAtPurchasing", std::string(SUB_CATEGORY)}}));
    co_return;
  }
  if (!_inventoryService->PayWithCoins(_tryAgainPrice)) co_return;
  // The reward needs its journey before it is consumed, because the refill acts on that reference.
  const auto refill = MakeShared<JourneyLiveRewardData>();
  refill->SetEventInstance(Ref<EventInstanceMatch3OffMap>(_eventInstance.get()));
  co_await Service::Get<RewardService>()->ConsumeReward(refill);
  if (const auto analytics = Service::Get<ZuraService>()) {
    // A refill sets the lives to the maximum rather than adding to them, so the maximum serves for
    // both counts in the report.
    const int lives = _eventInstance->maxLives();
    analytics->SendCoinPurchaseEvent("journey_lives", lives, lives, _tryAgainPrice, SUB_CATEGORY,
                                     ATTEMPT_PREFIX + std::to_string(_eventInstance->attempts()));
  }
  ExitButton();
}

}  // namespace quillmoor
