/*
 * Decides when a race moves on, which popups it shows on the way and how its prize is handed over.
 * The initial state waits for the downloads and then passes to the first run or beyond it; the
 * first run holds until the saved started flag is set. While the race runs, HasPopupForLocation
 * remembers where a popup was asked for and DisplayPopup picks the popup by it. The ended state
 * shows the final leaderboard, marks the reward as given and finishes once the prize popup has
 * closed. The display methods are coroutines that wait for popup configs and report through the
 * completion callback.
 */
#include "engine/reflect/Describe.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

namespace {

// Null when the event is gone or is not a race, so callers test the result before they use it.
Shared<EventInstanceMatch3Race> RaceOf(const Ref<EventInstance>& instance) {
  return instance.Lock().As<EventInstanceMatch3Race>();
}

// A save without the flag counts as not started.
bool IsRaceStarted(const EventInstanceMatch3Race& race) {
  return race.GetEventProgressValue<bool>(EventInstanceMatch3Race::EVENT_STARTED_KEY, false);
}

}  // namespace

// Until the download is in.

void RaceMatch3InitialEventState::ChangeStateIfTime(DateTime utcNow) {
  // Asks for the downloads and leaves if they are not in yet; a later call then gets past the
  // check.
  LoadDependencies(utcNow);
  if (!haveDependenciesLoaded()) return;
  const auto race = RaceOf(_eventInstance);
  if (!race) return;
  // Both conditions are needed to skip the first run. A race that was started but whose intro was
  // not seen goes through the first run again.
  if (IsRaceStarted(*race) && HasViewedIntro(*race))
    MoveOnFromTheIntro(*race, utcNow);
  else
    race->SetFirstRun();
}

// Until a won level starts the race.

void RaceMatch3FirstRunEventState::Enter() {
  const auto race = RaceOf(_eventInstance);
  // The save's entry for this race is prepared before the flags below are read and written.
  if (const auto events = race ? race->saveData() : nullptr) events->InitEventProgress(race->Id());
  ProgressionMatch3FirstRunEventState::Enter();
  if (!race || race->GetEventProgressValue<bool>(
                   EventInstanceMatch3Race::HAS_SENT_EVENT_STARTED_EVENT_KEY, false))
    return;
  // Stored with the race's progress, so entering this state again does not send the start event
  // twice.
  race->SetEventProgressValue(EventInstanceMatch3Race::HAS_SENT_EVENT_STARTED_EVENT_KEY, true);
  const Shared<EventService> service = _eventService.Lock();
  if (service && service->zuraService)
    service->zuraService->SendEventStartProgressEvent(race->GetZuraId());
}

void RaceMatch3FirstRunEventState::ChangeStateIfTime(DateTime utcNow) {
  const auto race = RaceOf(_eventInstance);
  // Until the race has started the call has no effect, and the base class does not get to change
  // the state by time.
  if (race && IsRaceStarted(*race)) ProgressionMatch3FirstRunEventState::ChangeStateIfTime(utcNow);
}

bool RaceMatch3FirstRunEventState::HasPopupForLocation(PopupLocation location) {
  const auto race = RaceOf(_eventInstance);
  // Null while the popup's config is not loaded, in which case no popup is offered yet.
  const auto config = _popup.LoadedConfig();
  return race && config && race->IsBootPromoDue() && config->AllowsLocation(location);
}

// Under way.

RaceMatch3InProgressEventState::RaceMatch3InProgressEventState(Shared<EventInstance> eventInstance)
    : Match3InProgressEventState(eventInstance) {
  const auto race = eventInstance.As<EventInstanceMatch3Race>();
  if (!race) return;
  _hasViewedEventStartedPopup = race->GetEventProgressValue<bool>(
      EventInstanceMatch3Race::VIEWED_EVENT_STARTED_POPUP_KEY, false);
  // Both loads start here, well before they are needed; Display waits for them if they are still
  // running.
  if (const auto data = race->match3Config()) {
    _eventStartPopup.Load(data->startPopupRef);
    _eventInfoPopup.Load(data->playLoopRef);
  }
  // The opponents wait for the player: their steps count from the race's start for them.
  if (!_hasViewedEventStartedPopup) {
    if (const auto time =
            race->eventService.Lock() ? race->eventService.Lock()->timeService : nullptr)
      race->SetOpponentsLastUpdateTime(time->UtcNow());
  }
}

// Releases the two popups that the constructor began to load.
void RaceMatch3InProgressEventState::Exit() {
  Match3InProgressEventState::Exit();
  _eventStartPopup.Release();
  _eventInfoPopup.Release();
}

bool RaceMatch3InProgressEventState::HasPopupForLocation(PopupLocation location) {
  // More than a query: Display chooses its popup by the location stored here, so the last call
  // before DisplayPopup decides what is shown.
  _currentPopupLocation = location;
  const auto race = RaceOf(_eventInstance);
  if (location == PopupLocation::Boot) {
    const auto config = _popup.LoadedConfig();
    if (race && config && race->IsBootPromoDue() && config->AllowsLocation(location)) return true;
    // A refused boot request is forgotten, so that a later display does not take the boot branch.
    _currentPopupLocation = PopupLocation::None;
    return false;
  }
  // Away from boot the leaderboard offers itself until it has been shown once. A direct call of
  // DisplayPopup still opens it after that.
  if (_hasViewedEventStartedPopup) return false;
  const auto config = _popup.LoadedConfig();
  return config && config->AllowsLocation(location);
}

Shared<PopupInfoConfig> RaceMatch3InProgressEventState::GetPopupInfoConfig() {
  return _popup.LoadedConfig();
}

void RaceMatch3InProgressEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  // Returns while the coroutine may still be waiting; the outcome arrives through the callback.
  Display(std::move(onDisplayCompleted));
}

Task<> RaceMatch3InProgressEventState::Display(Action<bool> onDisplayCompleted) {
  const auto race = RaceOf(_eventInstance);
  // Not read again, but the coroutine holds it, so the state and its popups outlive the waits
  // below even if the event moves to another state meanwhile.
  const Shared<RaceMatch3InProgressEventState> self =
      SharedFrom(this).As<RaceMatch3InProgressEventState>();
  // Holds the race weakly, so an open popup does not keep it alive; if the race is gone, the
  // button does nothing.
  const auto play = [weak = Ref<EventInstanceMatch3Race>(race)] {
    if (const auto event = weak.Lock().As<EventInstanceMatch3>()) event->PlayMatch3();
  };
  if (!race) {
    // The early exits in this method report false, so the caller is not left waiting for a popup
    // that will not come.
    if (onDisplayCompleted) onDisplayCompleted(false);
    co_return;
  }
  // No popup opens before the currency reward has finished loading. An invalid handle means there
  // is nothing to wait for.
  const auto reward = race->currencyRewardDataAsyncOperationHandle;
  if (reward.IsValid() && !reward.IsDone()) co_await reward.AsTask();
  if (_currentPopupLocation == PopupLocation::Boot) {
    // Reset before the first wait of this branch, so the next display is not taken for a boot
    // promo as well.
    _currentPopupLocation = PopupLocation::None;
    race->StoreBootPromoShownToday();
    if (!co_await Match3PopupEventStateCore::WaitUntilReady(race,
                                                            _eventStartPopup._popupConfigAsyncOp)) {
      if (onDisplayCompleted) onDisplayCompleted(false);
      co_return;
    }
    // WaitUntilReady has succeeded, so the config is used without a null check.
    const auto start = _eventStartPopup.LoadedConfig();
    start->showDecoBadge = true;
    race->ShowPopup(start, play, onDisplayCompleted);
    co_return;
  }
  if (!co_await Match3PopupEventStateCore::WaitUntilReady(race, _popup._popupConfigAsyncOp)) {
    if (onDisplayCompleted) onDisplayCompleted(false);
    co_return;
  }
  const auto progress = _popup.LoadedConfig();
  progress->showDecoBadge = true;
  if (_hasViewedEventStartedPopup) {
    race->ShowPopup(progress, play, onDisplayCompleted);
    co_return;
  }
  if (!co_await Match3PopupEventStateCore::WaitUntilReady(race,
                                                          _eventInfoPopup._popupConfigAsyncOp)) {
    // Without the words on how it is played, the leaderboard itself.
    _hasViewedEventStartedPopup = true;
    race->ShowPopup(progress, play, onDisplayCompleted);
    co_return;
  }
  const auto info = _eventInfoPopup.LoadedConfig();
  info->showDecoBadge = true;
  // Set before the popup opens, so a request from another location is turned down while the player
  // is still reading.
  _hasViewedEventStartedPopup = true;
  const Ref<EventInstanceMatch3Race> weak = race;
  // The leaderboard follows the words on how the race is played, and calls the queue back.
  race->ShowPopup(info,
                  [weak, progress, play, onDisplayCompleted] {
                    // The completion callback travels on to this second popup and the first gets
                    // an empty one, so the caller hears back once, after the leaderboard.
                    if (const auto event = weak.Lock().As<EventInstanceMatch3Race>())
                      event->ShowPopup(progress, play, onDisplayCompleted);
                  },
                  {});
}

// The end.

void RaceMatch3EndedEventState::Enter() {
  const auto race = RaceOf(_eventInstance);
  // Loaded on entry, so that DisplayRace has an operation to wait for.
  if (const auto data = race ? race->match3Config() : nullptr) _popup.Load(data->endPopupRef);
}

void RaceMatch3EndedEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  DisplayRace(std::move(onDisplayCompleted));
}

Task<> RaceMatch3EndedEventState::DisplayRace(Action<bool> onDisplayCompleted) {
  const auto race = RaceOf(_eventInstance);
  // Numbers the displays. If _display was 2, this one is 3, and EndOfEventPopupDisplayed copies 3
  // to _displayHandled when it is dealt with.
  const int display = ++_display;
  // Kept in a member because the display can end long after this coroutine, when the prize popup
  // closes.
  _onDisplayCompletedCallback = std::move(onDisplayCompleted);
  if (!race || !IsRaceStarted(*race)) {
    // Never begun by a won level: it ends without a word and without a prize.
    SendEventEndedFlags();
    // Calls the base version on purpose: the override would go on to give a prize.
    Match3EndedEventState::EndOfEventPopupDisplayed();
    co_return;
  }
  if (!co_await Match3PopupEventStateCore::WaitUntilReady(race, _popup._popupConfigAsyncOp)) {
    // Without its popup the race still ends through the override, so the player gets the prize all
    // the same.
    EndOfEventPopupDisplayed();
    co_return;
  }
  ShowEndPopupOnce(race, display);
}

void RaceMatch3EndedEventState::EndOfEventPopupDisplayed() {
  _displayHandled = _display;
  const auto race = RaceOf(_eventInstance);
  const auto events = race ? race->saveData() : nullptr;
  if (race && events) {
    // The ended flags are not sent again for a race the save already has as complete.
    if (!events->IsComplete(race->Id())) SendEventEndedFlags();
    if (!events->IsRewardGiven(race->Id())) {
      // Marked before the prize is opened, so a second call finds it given and goes straight to
      // the base version. The return leaves the finish to GiveEventReward.
      events->SetRewardGiven(race->Id(), true);
      GiveEventReward();
      return;
    }
  }
  Match3EndedEventState::EndOfEventPopupDisplayed();
}

void RaceMatch3EndedEventState::GiveEventReward() {
  const auto race = RaceOf(_eventInstance);
  const auto track = race ? race->prizeTrackProcessor.As<SinglePrizeTrackProcessor>() : nullptr;
  // The rank counts from 1, and 0 stands for no race, which the range check below rejects. With
  // three nodes, rank 2 takes node 1, while rank 4 has no prize.
  const int place = race ? race->GetLeaderboardRank() : 0;
  const auto nodes = track ? track->GetPrizeTrackNodes() : std::vector<Shared<PrizeTrackNode>>();
  if (place < 1 || place > std::ssize(nodes) || !nodes.at(std::size_t(place - 1))->rewardToGrant) {
    // No prize for this place: the end goes on.
    Match3EndedEventState::EndOfEventPopupDisplayed();
    return;
  }
  _prize = nodes.at(std::size_t(place - 1))->rewardToGrant;
  _listener = MakeShared<CaptureGrantRewardPopupEvents>();
  const Shared<RaceMatch3EndedEventState> self = SharedFrom(this).As<RaceMatch3EndedEventState>();
  // The handler holds the state, and the state holds the listener, so both live until the prize
  // popup closes. OnPrizeClosed undoes the circle by clearing the handler.
  _listener->OnGrantRewardPopupClosed.Add(ObjectRef(), [self] { self->OnPrizeClosed(); });
  const Ref<Localization> texts = Localization::Current();
  PrizePopupConfig::Granting(
      _prize, texts ? texts->Get("event.congrats_heres_your_prize") : "Race Event Prize!",
      _listener)
      ->Open();
}

void RaceMatch3EndedEventState::OnPrizeClosed() {
  // The listener is taken out on the first call, so a repeated close neither reports the prize nor
  // finishes the event again.
  if (!_listener) return;
  std::exchange(_listener, nullptr)->OnGrantRewardPopupClosed.Clear();
  const auto race = RaceOf(_eventInstance);
  const Shared<EventService> service = _eventService.Lock();
  if (race && service && service->zuraService)
    service->zuraService->SendRewardBonusEvent(_prize, "event", race->GetZuraId());
  // The base version again, as the reward is already given and the end now has to run to its
  // finish.
  Match3EndedEventState::EndOfEventPopupDisplayed();
}

}  // namespace quillmoor
