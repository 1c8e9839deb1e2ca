/*
 * Gives the phases of a match-3 event their behaviour: a content download before the start, then
 * the popups for the first run, the time in progress, the warning period and the end. The popup
 * states load one configuration each, offer it to the popup queue once it has arrived, and release
 * it on Exit. DisplayPopup starts a coroutine that waits for the configuration, and the caller
 * gets its answer later through onDisplayCompleted. The event can end during such a wait, so the
 * popup callbacks for play and close hold it weakly.
 */
#include "game/events/match3/Match3EventStates.h"

#include "engine/async/Wait.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/events/match3/EventDataMatch3.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/services/analytics/ZuraService.h"

namespace quillmoor {

namespace {

Shared<EventInstanceMatch3> Match3Of(const Ref<EventInstance>& instance) {
  return instance.Lock().As<EventInstanceMatch3>();
}

}  // namespace

// The download before the start.

Match3InitialEventState::Match3InitialEventState(Shared<EventInstance> eventInstance)
    : InitialEventState(eventInstance), _eventData(eventInstance->config.As<EventDataMatch3>()) {}

Match3InitialEventState::~Match3InitialEventState() = default;

// Called repeatedly with the current time. The base class gets to change the state only once the
// download has succeeded, so an event whose time has come still waits for its content.
void Match3InitialEventState::ChangeStateIfTime(DateTime utcNow) {
  LoadDependencies(utcNow);
  if (_haveDependenciesLoaded) InitialEventState::ChangeStateIfTime(_utcNow);
}

void Match3InitialEventState::LoadDependencies(DateTime utcNow) {
  _utcNow = utcNow;
  if (!_hasAttempted) {
    _hasAttempted = true;
    AttemptToDownloadDependencies();
  }
  // Starts a single poll for the running download; later calls find _isPolling set. An event
  // without a label is already loaded here and needs no poll.
  if (_isAttemptingToLoadDependencies && !_isPolling) WaitForDependencies();
}

void Match3InitialEventState::AttemptToDownloadDependencies() {
  // With nothing to download the event counts as loaded at once, and ChangeStateIfTime goes on in
  // the same call.
  if (!_eventData || _eventData->eventAssetLabel.empty()) {
    _isAttemptingToLoadDependencies = false;
    _haveDependenciesLoaded = true;
    return;
  }
  if (_isAttemptingToLoadDependencies || _haveDependenciesLoaded) return;
  // Both coroutines below carry this number and act only while it is current. If attempt 1 times
  // out after 2 seconds, _attempt becomes 2, and a completion at 3 seconds still carries 1 and
  // changes nothing.
  const int attempt = ++_attempt;
  _isAttemptingToLoadDependencies = true;
  _dependencyCheckHandle = Downloads::Start({_eventData->eventAssetLabel});
  // The time-out and the completion race; whichever comes first settles the attempt.
  [](Shared<Match3InitialEventState> self, int attempt) -> Task<> {
    // The state and the number come in as parameters, not captures: captures die with the
    // temporary lambda, while parameters live in the coroutine's frame and keep the state alive.
    co_await RealSeconds(DOWNLOAD_DEPENDENCIES_TIMEOUT);
    if (self->_attempt == attempt && self->_isAttemptingToLoadDependencies) self->HandleTimeOut();
  }(SharedFrom(this), attempt);
  [](Shared<Match3InitialEventState> self, Shared<Download> download, int attempt) -> Task<> {
    const bool succeeded = co_await download->AsTask();
    if (self->_attempt == attempt && self->_isAttemptingToLoadDependencies)
      self->HandleOnDependencyCheckLoaded(succeeded);
  }(SharedFrom(this), _dependencyCheckHandle, attempt);
}

void Match3InitialEventState::HandleOnDependencyCheckLoaded(bool succeeded) {
  // A failed download leaves both flags false, which WaitForDependencies takes as the sign to end
  // the event.
  _haveDependenciesLoaded = succeeded;
  _isAttemptingToLoadDependencies = false;
}

void Match3InitialEventState::HandleTimeOut() {
  ++_attempt;  // The late completion lapses.
  _isAttemptingToLoadDependencies = false;
  _haveDependenciesLoaded = false;
}

// Reads the outcome from the two flags every 0.1 seconds. Loaded ends the loop, still attempting
// waits another round, and neither of them terminates the event. With the time-out of 2 seconds
// that makes about 20 rounds at most.
Task<> Match3InitialEventState::WaitForDependencies() {
  _isPolling = true;
  while (!_haveDependenciesLoaded) {
    if (!_isAttemptingToLoadDependencies) {
      _isPolling = false;
      const Shared<EventInstance> event = instance();
      // An event that is gone or already ending must not be terminated a second time.
      if (!event || event->isTerminating()) co_return;
      Log::Warning(
          fmt::format("The live event {} ends: its content did not download in time", event->Id()));
      event->Terminate();
      co_return;
    }
    co_await RealSeconds(0.1);
  }
  _isPolling = false;
}

// What the popup states share.

bool Match3PopupEventStateCore::IsConfigLoaded() const {
  return _popupConfigAsyncOp.IsValid() && _popupConfigAsyncOp.IsDone() &&
         _popupConfigAsyncOp.Succeeded();
}

Shared<EventPopupConfig> Match3PopupEventStateCore::LoadedConfig() const {
  // Null until the load has succeeded, which also keeps the popup from being offered before that.
  return IsConfigLoaded() ? _popupConfigAsyncOp.Result() : nullptr;
}

void Match3PopupEventStateCore::Load(const AssetReferenceQuillmoor& reference) {
  // An empty reference leaves the handle as it was; if that is invalid, WaitUntilReady answers
  // false and no popup is shown.
  if (reference) _popupConfigAsyncOp = Assets::Load<EventPopupConfig>(reference.address);
}

void Match3PopupEventStateCore::Release() {
  if (_popupConfigAsyncOp.IsValid()) _popupConfigAsyncOp.Release();
}

Task<bool> Match3PopupEventStateCore::WaitUntilReady(
    Shared<EventInstanceMatch3> instance, LoadOperation<Shared<EventPopupConfig>> handle) {
  // Only the configuration decides the answer. The currency record is waited for, but its failure
  // does not hold back the popup. The instance is used unchecked, so callers must rule out null
  // first.
  if (!handle.IsValid() || !co_await handle.AsTask()) co_return false;
  const auto currency = instance->currencyRewardDataAsyncOperationHandle;
  if (currency.IsValid() && !currency.IsDone()) co_await currency.AsTask();
  co_return true;
}

Task<bool> Match3PopupEventStateCore::ShowPlayPopup(Shared<EventInstanceMatch3> event,
                                                    Action<bool> onDisplayCompleted,
                                                    std::function<void(EventPopupConfig&)> prepare,
                                                    Action<bool> onClosed) {
  if (!event || !co_await WaitUntilReady(event, _popupConfigAsyncOp)) {
    if (onDisplayCompleted) onDisplayCompleted(false);
    co_return false;
  }
  const Shared<EventPopupConfig> config = LoadedConfig();
  // Runs only when the popup is about to be shown, so its side effects, such as marking the intro
  // as viewed, do not happen for a popup that failed to load.
  if (prepare) prepare(*config);
  // The popup can stay open for long, and its play button must not keep the event alive.
  const Ref<EventInstanceMatch3> weak = event;
  event->ShowPopup(
      config,
      [weak] {
        if (const auto e = weak.Lock()) e->PlayMatch3();
      },
      std::move(onClosed));
  co_return true;
}

namespace {

bool ConfigAllows(const Match3PopupEventStateCore& popup, PopupLocation location) {
  const Shared<EventPopupConfig> config = popup.LoadedConfig();
  return config && config->AllowsLocation(location);
}

}  // namespace

bool Match3EventPopupProvider::HasPopupForLocation(PopupLocation location) {
  return ConfigAllows(_popup, location);
}

Shared<PopupInfoConfig> Match3EventPopupProvider::GetPopupInfoConfig() {
  return _popup.LoadedConfig();
}

// First run.

void Match3FirstRunEventState::Enter() {
  FirstRunEventState::Enter();
  if (const auto data = _eventInstance.Lock()->config.As<EventDataMatch3>())
    _popup.Load(data->startPopupRef);
}

void Match3FirstRunEventState::Exit() { _popup.Release(); }

void Match3FirstRunEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  Display(std::move(onDisplayCompleted));
}

Task<> Match3FirstRunEventState::Display(Action<bool> onDisplayCompleted) {
  const Shared<EventInstanceMatch3> event = Match3Of(_eventInstance);
  const Ref<EventInstanceMatch3> weak = event;
  const bool shown = co_await _popup.ShowPlayPopup(
      event, onDisplayCompleted,
      [event](EventPopupConfig& config) {
        // The end state reads this mark: without it, Match3EndedEventState shows no end popup.
        if (const auto events = event->saveData()) events->SetViewedIntro(event->Id());
        config.showDecoBadge = true;
      },
      [weak, onDisplayCompleted](bool interrupt) {
        // The caller is answered even when the event is gone; only the choice of the next state
        // needs a living event.
        if (onDisplayCompleted) onDisplayCompleted(interrupt);
        if (const auto e = weak.Lock()) e->ChooseNextState();
      });
  // The view is reported only for a popup that was really shown.
  if (!shown) co_return;
  if (const Shared<EventService> service = _eventService.Lock(); service && service->zuraService)
    service->zuraService->SendGameInteractionEvent("view", event->Id(), "event_info_promo");
}

// In progress.

Match3InProgressEventState::Match3InProgressEventState(Shared<EventInstance> eventInstance)
    : InProgressEventState(eventInstance) {
  // Loaded at construction, where the other popup states load in Enter.
  if (const auto data = eventInstance->config.As<EventDataMatch3>())
    _popup.Load(data->inProgressPopupRef);
}

void Match3InProgressEventState::Exit() { _popup.Release(); }

bool Match3InProgressEventState::HasPopupForLocation(PopupLocation location) {
  const Shared<EventInstanceMatch3> event = Match3Of(_eventInstance);
  // Being allowed at the location is not enough here; a prize must also be due.
  return ConfigAllows(_popup, location) && event && event->prizeTrackProcessor &&
         event->prizeTrackProcessor->ShouldAwardPrize();
}

void Match3InProgressEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  Display(std::move(onDisplayCompleted));
}

Task<> Match3InProgressEventState::Display(Action<bool> onDisplayCompleted) {
  // The callback is passed twice for two separate paths: the first is used when no popup can be
  // shown, the second when the shown popup closes.
  co_await _popup.ShowPlayPopup(
      Match3Of(_eventInstance), onDisplayCompleted,
      [](EventPopupConfig& config) { config.showDecoBadge = true; }, onDisplayCompleted);
}

// The warning period.

void Match3WarningPeriodEventState::Enter() {
  if (const auto data = _eventInstance.Lock()->config.As<EventDataMatch3>())
    _popup.Load(data->inProgressPopupRef);
}

void Match3WarningPeriodEventState::Exit() { _popup.Release(); }

void Match3WarningPeriodEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  Display(std::move(onDisplayCompleted));
}

Task<> Match3WarningPeriodEventState::Display(Action<bool> onDisplayCompleted) {
  // The empty function is skipped by ShowPlayPopup, so the configuration is shown as it was
  // loaded.
  co_await _popup.ShowPlayPopup(Match3Of(_eventInstance), onDisplayCompleted, {},
                                onDisplayCompleted);
}

// The end.

void Match3EndedEventState::Enter() {
  const Shared<EventInstanceMatch3> event = Match3Of(_eventInstance);
  // An unfinished event that does not report its expiry skips the base Enter altogether, so
  // nothing placed there may be relied on for that path.
  if (!event || event->SendZuraEventCompleteCallOnExpired() ||
      event->HasEventReachedMaxProgress()) {
    EndedEventState::Enter();
  } else if (const auto events = event->saveData()) {
    // Out of time before the track was finished: complete, but not reported as completed.
    events->SetComplete(event->Id(), true);
  }
  if (event) {
    if (const auto data = event->config.As<EventDataMatch3>()) _popup.Load(data->endPopupRef);
  }
}

void Match3EndedEventState::Exit() { _popup.Release(); }

void Match3EndedEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  Display(std::move(onDisplayCompleted));
}

Task<> Match3EndedEventState::Display(Action<bool> onDisplayCompleted) {
  const Shared<EventInstanceMatch3> event = Match3Of(_eventInstance);
  // Numbers this display, so that the callbacks of its popup can tell whether it has been handled.
  const int display = ++_display;
  _onDisplayCompletedCallback = std::move(onDisplayCompleted);
  const auto events = event ? event->saveData() : nullptr;
  // Taking part means having seen the intro and made at least 1 step of progress. With progress 0
  // the event ends without a popup, yet the caller is still answered.
  const bool tookPart = event && events && events->GetViewedIntro(event->Id()) &&
                        event->prizeTrackProcessor &&
                        event->prizeTrackProcessor->GetProgressInPrizeTrack() >= 1;
  if (!tookPart) {
    EndOfEventPopupDisplayed();
    co_return;
  }
  if (!co_await Match3PopupEventStateCore::WaitUntilReady(event, _popup._popupConfigAsyncOp)) {
    EndOfEventPopupDisplayed();
    co_return;
  }
  ShowEndPopupOnce(event, display);
}

void Match3EndedEventState::ShowEndPopupOnce(const Shared<EventInstanceMatch3>& event,
                                             int display) {
  // Confirming runs both the confirmation and the close; this display is handled once.
  const Shared<Match3EndedEventState> self = SharedFrom(this);
  // On the first display _display is 1 and _displayHandled is -1, so confirming goes through and
  // sets _displayHandled to 1. The close that follows finds 1 equal to 1 and returns. The captured
  // self keeps the state alive until the popup drops its callbacks.
  const auto handle = [self, display] {
    if (self->_displayHandled == display) return;
    self->EndOfEventPopupDisplayed();
  };
  event->ShowPopup(_popup.LoadedConfig(), handle, [handle](bool) { handle(); });
}

void Match3EndedEventState::EndOfEventPopupDisplayed() {
  // Marked before the callback and Terminate run, so that a close they set off finds this display
  // handled.
  _displayHandled = _display;
  const Shared<EventInstance> event = instance();
  // The exchange empties the member before the call, so the callback cannot run twice. The caller
  // is answered before the event terminates, and the local event keeps it alive in between.
  if (const Action<bool> callback = std::exchange(_onDisplayCompletedCallback, {})) callback(false);
  if (event && !event->isTerminating()) event->Terminate();
}

}  // namespace quillmoor
