/*
 * Runs a prize draw in which won levels fill a repeatable ticket track, and closes it in two
 * stages. Play ends at the configured end time, but a participant's instance stays in the ended
 * state until the termination delay has also passed. The states coordinate through saved flags for
 * intro viewed, reward given and complete, so a restart resumes where the draw stood. A win moves
 * the instance to the winner state and keeps it from counting as completed. Until the track data
 * is loaded there is no ticket track, and the methods fall back to the base class or to zero.
 */
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/backend/client/PlayFabAuthenticator.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/events/popups/EventMatch3RewardPopupProvider.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/support/IHelpShift.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/level/NivoraExtenderScreen.h"
#include "game/ui/screens/localization/Localization.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/AddressOpener.h"
#include "platform/http/Url.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventDataMatch3ProgressionSweepstakes) {
  // The parsed time span is left out because Init() derives it from eventTerminationDelay.
  ENGINE_FIELDS(eventTerminationDelay, collectTicketAnimationObjectRef, grandPrizeWinnerPopupRef,
                firstPrizeWinnerPopupRef, participationPrizePopupTitle, participationPrizeRef,
                useHelpshiftToNotifyWinner, winnerReturnEmailAddress, winnerReturnEmailSubject,
                winnerReturnEmailBody, minimumAge);
}

namespace {

// Without a localization the key itself is returned, so callers still have a string to show or
// send.
std::string Text(const std::string& key) {
  const Ref<Localization> texts = Localization::Current();
  return texts ? texts->Get(key) : key;
}

// States refer to their instance weakly. The result is null once the instance is gone, so callers
// test it, and holding it keeps the instance alive for the length of their scope.
Shared<EventInstanceMatch3Sweepstakes> DrawOf(const Ref<EventInstance>& instance) {
  return instance.Lock().As<EventInstanceMatch3Sweepstakes>();
}

}  // namespace

// The configuration.

void EventDataMatch3ProgressionSweepstakes::Init() {
  // The delay is parsed once. A failed parse stores zero in the optional, so a second call finds
  // it filled and leaves it alone.
  EventDataMatch3Progression::Init();
  // A text that does not parse is no delay: the draw closes with the event.
  if (!_eventTerminationDelayTimeSpan)
    _eventTerminationDelayTimeSpan =
        TimeSpan::TryParse(eventTerminationDelay).value_or(TimeSpan::Zero());
}

Shared<EventInstance> EventDataMatch3ProgressionSweepstakes::CreateInstance() {
  return MakeShared<EventInstanceMatch3Sweepstakes>();
}

bool EventDataMatch3ProgressionSweepstakes::CanEventStart(DateTime utcNow,
                                                          const EventService& eventService) const {
  const auto card = eventService.memoryCard;
  // A missing memory card or user counts as age 0, which fails any positive minimum. With the
  // default of 18, a player of 17 is refused and one of 18 is admitted.
  const int age = card && card->user ? card->user->GetAge() : 0;
  return EventDataMatch3Progression::CanEventStart(utcNow, eventService) && age >= minimumAge;
}

// The instance.

EventInstanceMatch3Sweepstakes::~EventInstanceMatch3Sweepstakes() = default;

Task<> EventInstanceMatch3Sweepstakes::InitializeAsync(Shared<EventData> eventData,
                                                       Shared<EventService> service) {
  // Set before the base class is awaited, so an override that runs during its initialization
  // already finds the typed configuration.
  eventDataMatch3Sweepstakes = eventData.As<EventDataMatch3ProgressionSweepstakes>();
  co_await EventInstanceMatch3Progression::InitializeAsync(eventData, service);
}

// Null while there is no processor or when it is of another kind. Callers must handle that case,
// as much of the class can be asked before the track has loaded.
Shared<CurrencyDrivenRepeatableTrackProcessor> EventInstanceMatch3Sweepstakes::ticketTrack() const {
  return prizeTrackProcessor.As<CurrencyDrivenRepeatableTrackProcessor>();
}

void EventInstanceMatch3Sweepstakes::OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData) {
  // The base class handles the data first, and the cast below works on whatever processor that
  // leaves in place.
  EventInstanceMatch3Progression::OnPrizeTrackDataLoaded(prizeTrackData);
  const auto track = ticketTrack();
  if (!track) return;
  const auto node = track->prizeTrackData()->prizeTrackNode();
  const auto ticket = node ? node->rewardToGrant.As<EventSweepstakesTicketRewardData>() : nullptr;
  if (ticket) ticket->eventId = Id();
  const auto progress = _progressCurrencyRewardData;
  // The event's id is part of the currency id, which ties the balance to this event: id "draw7"
  // with suffix "_t" gives "draw7_t". GetProgressCurrencyInventoryId() reads it back from the
  // track.
  track->prizeTrackData()->SetCurrencyToUse(Id() + (progress ? progress->inventorySuffix() : ""));
  const Shared<EventService> service = eventService.Lock();
  if (ticket && service && service->zuraService) {
    if (const auto resource = ticket->GetZuraResource()) {
      // The provider is stored in the analytics service, so it holds the draw weakly and answers 0
      // once the draw is gone. EndEvent() removes it again.
      const Ref<EventInstanceMatch3Sweepstakes> weak = this;
      service->zuraService->AddResourceWithCustomValueProvider(
          ZuraService::MakeResource(resource->id, qv::analytics::event::ResourceClass::Consumable,
                                    qv::analytics::event::ResourceUsageType::Deferrable),
          [weak] {
            const auto draw = weak.Lock().As<EventInstanceMatch3Sweepstakes>();
            return draw ? draw->TicketResourceCustomValueProvider() : 0;
          });
    }
  }
}

// Adding, paying and counting progress currency all go through this id, so they work on the same
// balance. Before the track exists it is the base class's id.
std::string EventInstanceMatch3Sweepstakes::GetProgressCurrencyInventoryId() const {
  const auto track = ticketTrack();
  return track ? track->prizeTrackData()->currencyToUse()
               : EventInstanceMatch3Progression::GetProgressCurrencyInventoryId();
}

int EventInstanceMatch3Sweepstakes::GetProgressCurrencyQuantity() const {
  return GetCurrencyQuantity(GetProgressCurrencyInventoryId());
}

// Compares the track's raw progress with its cap: with a cap of 50, 49 is not yet all and 50 is.
// Without a track the answer is false, so nothing is held back for being full.
bool EventInstanceMatch3Sweepstakes::HasCollectedAllTheTickets() const {
  const auto track = ticketTrack();
  return track && track->raw() >= track->max();
}

// Once the cap is reached the draw reports no progress, which also stops the win popup's widget
// from starting one unit back.
int EventInstanceMatch3Sweepstakes::GetProgressMade() const {
  return HasCollectedAllTheTickets() ? 0 : EventInstanceMatch3Progression::GetProgressMade();
}

void EventInstanceMatch3Sweepstakes::AddProgressCurrency(int amount) {
  // The cap is tested before the base class hears of the amount. Once it is reached the balance
  // stops growing, while the base class is still told.
  if (!HasCollectedAllTheTickets()) AddCurrency(GetProgressCurrencyInventoryId(), amount);
  EventInstanceMatch3Progression::AddProgressCurrency(amount);
}

bool EventInstanceMatch3Sweepstakes::PayWithProgressCurrency(int amount, bool updatePrizeTrack) {
  const bool paid = PayWithCurrency(GetProgressCurrencyInventoryId(), amount);
  // The track is wound back only after a payment that succeeded, so a refused one leaves balance
  // and track in step. The result tells of the payment alone.
  if (paid && updatePrizeTrack && prizeTrackProcessor)
    prizeTrackProcessor->RemovePrizeTrackProgress(amount);
  return paid;
}

bool EventInstanceMatch3Sweepstakes::CanEventRewardProgressOnLevelWin() const {
  // With first-time wins configured, eligibility alone decides and the base class's rule is not
  // consulted.
  if (progressionEventData && progressionEventData->firstTimeWin) return firstTimeWinEligible();
  return EventInstanceMatch3Progression::CanEventRewardProgressOnLevelWin();
}

// A winner's event does not count as completed even after its end date, because the win still has
// to be shown and claimed.
bool EventInstanceMatch3Sweepstakes::HasEventCompleted(DateTime utcNow) const {
  return EventInstanceMatch3Progression::HasEventCompleted(utcNow) && !isPlayerTheWinner;
}

// A win counts as maximum progress too, which takes away the progress widget and the end-of-round
// meter. Without a processor only a win makes this true.
bool EventInstanceMatch3Sweepstakes::HasEventReachedMaxProgress() const {
  return (prizeTrackProcessor && !prizeTrackProcessor->ArePrizesRemainingInAnyTrack()) ||
         isPlayerTheWinner;
}

bool EventInstanceMatch3Sweepstakes::HasProgressWidget(bool) const {
  const Shared<EventService> service = eventService.Lock();
  // Without a time service the draw is taken as still running.
  const bool completed =
      service && service->timeService && HasEventCompleted(service->timeService->UtcNow());
  return EventInstanceMatch3Progression::HasProgressWidget(false) && !completed &&
         !HasEventReachedMaxProgress() && !HasCollectedAllTheTickets();
}

// Asking can change the answer. After the last ticket the first call saves a flag and returns
// true, and later calls return false, so this must not be used as a harmless probe.
bool EventInstanceMatch3Sweepstakes::HasProgressMeterAssociatedWithEndOfMatch3Round() const {
  const Shared<EventService> service = eventService.Lock();
  if ((service && service->timeService && HasEventCompleted(service->timeService->UtcNow())) ||
      HasEventReachedMaxProgress())
    return false;
  if (!HasCollectedAllTheTickets()) return true;
  // The round that completed the tickets shows its meter once more.
  if (GetEventProgressValue<bool>(HAS_RECEIVED_FINAL_TICKET, false)) return false;
  // The override is const, but the flag has to go into the event's saved progress, hence the cast.
  const_cast<EventInstanceMatch3Sweepstakes*>(this)->SetEventProgressValue(
      HAS_RECEIVED_FINAL_TICKET, true);
  return true;
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3Sweepstakes::MakeWidget(Ref<Transform> parent,
                                                                          bool showPopup,
                                                                          int current) {
  const auto track = ticketTrack();
  if (!track) return EventInstanceMatch3Progression::InstantiateProgressWidget(parent, showPopup);
  // At least 1, since the step is a divisor in the next line. With a step of 10, a raw value of 23
  // shows as 3 of 10, the part of the ticket now being earned.
  const int step = std::max(1, track->step());
  return CreateProgressWidget(parent, showPopup, current % step, step);
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3Sweepstakes::InstantiateProgressWidget(
    Ref<Transform> parent, bool showPopup) {
  const auto track = ticketTrack();
  return MakeWidget(parent, showPopup, track ? track->raw() : 0);
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3Sweepstakes::InstantiateProgressWidgetForWinPopup(
    Ref<Transform> parent, bool showPopup) {
  const auto track = ticketTrack();
  const int raw = track ? track->raw() : 0;
  // After progress the bar starts one unit back, leaving AnimateProgressWidgetOnWinPopup()
  // something to fill. With a step of 10 and a raw value of 23 it starts at 2 and moves to 3.
  return MakeWidget(parent, showPopup, GetProgressMade() > 0 ? raw - 1 : raw);
}

void EventInstanceMatch3Sweepstakes::AnimateProgressWidgetOnWinPopup() {
  const auto track = ticketTrack();
  if (!track || !winPopupProgressWidget) return;
  // The bar moves only if a track prize was awarded or an eligible first-time win brought at least
  // one unit.
  if (!awardedPrizeTrackPrize() && !(progressionEventData && progressionEventData->firstTimeWin &&
                                     firstTimeWinEligible() && firstTimeWinAmount >= 1))
    return;
  const int raw = track->raw();
  const int step = std::max(1, track->step());
  // The number of full tickets already behind the bar. On an exact multiple the last ticket is not
  // counted, so the bar runs to its end instead of dropping to 0. With a step of 10, raw 23 gives
  // 2 and a target of 3; raw 20 gives 1 and a target of 10; raw 0 stays at 0.
  const int k = raw % step != 0 ? raw / step : std::max(raw / step - 1, 0);
  winPopupProgressWidget->AnimateNextValue(raw - step * k);
}

// Measured against the plain end time, not the official end with its delay: during the delay no
// further tickets should be advertised.
bool EventInstanceMatch3Sweepstakes::ShouldShowToasterNotificationOnPlayingGame() const {
  const Shared<EventService> service = eventService.Lock();
  return service && service->timeService &&
         service->timeService->UtcNow() < config->activeDateTime.endTime.ToUniversalTime() &&
         EventInstanceMatch3Progression::ShouldShowToasterNotificationOnPlayingGame() &&
         !HasCollectedAllTheTickets();
}

Task<> EventInstanceMatch3Sweepstakes::DisplayIconButton(Ref<RectTransform> parent, PopupLocation) {
  co_await ShowMatch3IconButton(parent);
}

void EventInstanceMatch3Sweepstakes::SetInProgress(const Value&) {
  // EndOfEventPopupDisplayed() treats a complete event as already dealt with, so a flag left
  // standing would skip the handling of this run's end.
  if (const auto events = saveData()) events->SetComplete(Id(), false);
  Become<SweepstakesMatch3InProgressEventState>();
}

// Undoes the analytics registration of OnPrizeTrackDataLoaded() before changing state. The order
// matters because the ended state may terminate the instance as soon as it is entered.
void EventInstanceMatch3Sweepstakes::EndEvent(const Value&) {
  StopFollowingTheMoves();
  const Shared<EventService> service = eventService.Lock();
  const auto track = ticketTrack();
  const auto node = track ? track->prizeTrackData()->prizeTrackNode() : nullptr;
  if (service && service->zuraService && node && node->rewardToGrant) {
    if (const auto resource = node->rewardToGrant->GetZuraResource())
      if (const auto tracked = service->zuraService->GetResource(resource->id))
        service->zuraService->RemoveResourceCustomValueProvider(tracked);
  }
  Become<SweepstakesEndedEventState>();
}

void EventInstanceMatch3Sweepstakes::NotifyRewardAnimationComplete(int rewardIndex) {
  EventInstanceMatch3Progression::NotifyRewardAnimationComplete(rewardIndex);
  // One provider per instance, however many rewards are animated. Without a configuration the flag
  // stays unset, so a later notification can still register it.
  if (_hasRegisteredRewardProvider || !eventDataMatch3Sweepstakes) return;
  _hasRegisteredRewardProvider = true;
  MakeShared<EventMatch3RewardPopupProvider>(
      SharedFrom(this).As<EventInstanceMatch3>(),
      eventDataMatch3Sweepstakes->collectTicketAnimationObjectRef)
      ->Register();
}

ValueMap EventInstanceMatch3Sweepstakes::ConfigurePopup(Shared<EventPopupConfig> popupConfig,
                                                        Action<> confirmCallback,
                                                        Action<bool> closeCallback) {
  ValueMap parameters = EventInstanceMatch3Progression::ConfigurePopup(
      popupConfig, std::move(confirmCallback), std::move(closeCallback));
  // The text is empty until NotifyPrizeWinner() sets it, so only popups configured after a win
  // carry an expiration.
  if (!_expirationTimeString.empty()) parameters["expiration"] = Value(_expirationTimeString);
  return parameters;
}

// The moment at which the draw may go: an end at 12:00 UTC with a delay of two hours gives 14:00
// UTC. Without the typed configuration it is the plain end time.
DateTime EventInstanceMatch3Sweepstakes::GetOfficialEndOfEventDate() const {
  const TimeSpan delay = eventDataMatch3Sweepstakes
                             ? eventDataMatch3Sweepstakes->eventTerminationDelayTimeSpan()
                             : TimeSpan::Zero();
  return config->activeDateTime.endTime.ToUniversalTime() + delay;
}

// Reports whole tickets by integer division: raw 23 with a step of 10 is 2. A step of 0 gives 0
// rather than a division by zero.
int EventInstanceMatch3Sweepstakes::TicketResourceCustomValueProvider() const {
  const auto track = ticketTrack();
  return track && track->step() > 0 ? track->raw() / track->step() : 0;
}

void EventInstanceMatch3Sweepstakes::NotifyPrizeWinner(TransactionType transactionType,
                                                       DateTime expiration, Action<> onComplete) {
  // The win and its expiration are recorded before the state is created, because the winner popup
  // picks up the expiration through ConfigurePopup().
  isPlayerTheWinner = true;
  _expirationTimeString = expiration.ToString("O");
  SetOnlyState(MakeShared<SweepstakesWinnerEventState>(SharedFrom(this), transactionType,
                                                       std::move(onComplete)));
}

std::string EventInstanceMatch3Sweepstakes::WinnerEmailLink() const {
  if (!eventDataMatch3Sweepstakes) return {};
  const auto backend = Service::Get<PlayFabRequestService>();
  const auto login = backend ? backend->playFabAuthenticator : nullptr;
  // A player who is not logged in appears as "?", so the mail can still be written.
  const std::string player = login && login->IsAuthenticated() ? login->playFabId : "?";
  const Ref<Localization> texts = Localization::Current();
  const std::string body =
      texts
          ? texts->GetFormatted(eventDataMatch3Sweepstakes->winnerReturnEmailBody, LocArgs{player})
          : eventDataMatch3Sweepstakes->winnerReturnEmailBody;
  // Escaped as a form would be, with "+" for a space made "%20", which mail programs all read.
  const auto escape = [](const std::string& text) {
    std::string escaped = platform::Url::Escape(text);
    // The replacement contains no plus sign, so searching again from the same position finds the
    // next one and the loop ends: "a+b+c" becomes "a%20b%20c".
    for (std::size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at))
      escaped.replace(at, 1, "%20");
    return escaped;
  };
  return "mailto:" + Text(eventDataMatch3Sweepstakes->winnerReturnEmailAddress) +
         "?subject=" + escape(Text(eventDataMatch3Sweepstakes->winnerReturnEmailSubject)) +
         "&body=" + escape(body);
}

// The states.

SweepstakesMatch3InProgressEventState::SweepstakesMatch3InProgressEventState(
    Shared<EventInstance> eventInstance)
    : ProgressionMatch3InProgressEventState(eventInstance) {
  useStartPopupAsBootPromo = false;
}

// Needs a due promo, a loaded popup configuration and an allowed location. The location is
// recorded only on success, so a refusal leaves the previous one in place.
bool SweepstakesMatch3InProgressEventState::HasPopupForLocation(PopupLocation location) {
  const auto draw = DrawOf(_eventInstance);
  const auto config = _popup.LoadedConfig();
  if (!draw || !draw->IsBootPromoDue() || !config || !config->AllowsLocation(location))
    return false;
  _currentPopupLocation = location;
  return true;
}

void SweepstakesEndedEventState::Enter() {
  const auto draw = DrawOf(_eventInstance);
  if (const auto data = draw ? draw->match3Config() : nullptr) _popup.Load(data->endPopupRef);
  const Shared<EventService> service = _eventService.Lock();
  // Checked on entry as well as on later time changes, so a draw resumed after its official end,
  // with its reward already given, closes at once.
  if (service && service->timeService) CheckTheOfficialEnd(service->timeService->UtcNow());
}

void SweepstakesEndedEventState::ChangeStateIfTime(DateTime utcNow) { CheckTheOfficialEnd(utcNow); }

void SweepstakesEndedEventState::CheckTheOfficialEnd(DateTime utcNow) {
  const auto draw = DrawOf(_eventInstance);
  const auto events = draw ? draw->saveData() : nullptr;
  // The date alone does not close the draw. Until the reward flag is set a participant may still
  // have a prize to receive, and terminating now would lose it.
  if (!draw || !events || !events->IsRewardGiven(draw->Id())) return;
  // The exact moment of the official end already counts as closed.
  if (utcNow < draw->GetOfficialEndOfEventDate()) return;
  events->SetComplete(draw->Id(), true);
  if (!draw->isTerminating()) draw->Terminate();
}

void SweepstakesEndedEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  DisplayEnd(std::move(onDisplayCompleted));
}

Task<> SweepstakesEndedEventState::DisplayEnd(Action<bool> onDisplayCompleted) {
  const auto draw = DrawOf(_eventInstance);
  if (!draw ||
      !co_await Match3PopupEventStateCore::WaitUntilReady(draw, _popup._popupConfigAsyncOp)) {
    // The callback has not been stored yet, so it is called directly; the popup queue would
    // otherwise wait on a display that cannot happen.
    if (onDisplayCompleted) onDisplayCompleted(false);
    co_return;
  }
  // Numbers this display. EndOfEventPopupDisplayed() copies the number to _displayHandled, so a
  // handled display can be told from a newer one.
  const int display = ++_display;
  _onDisplayCompletedCallback = std::move(onDisplayCompleted);
  const auto events = draw->saveData();
  // A player who never saw the intro gets no end popup. The end is settled directly, and without a
  // prize.
  if (!events || !events->GetViewedIntro(draw->Id())) {
    EndOfEventPopupDisplayed();
    co_return;
  }
  ShowEndPopupOnce(draw, display);
}

void SweepstakesEndedEventState::CallBack() {
  // The field is emptied before the call, so the callback runs once and may itself start another
  // display.
  if (const Action<bool> callback = std::exchange(_onDisplayCompletedCallback, {})) callback(false);
}

void SweepstakesEndedEventState::EndOfEventPopupDisplayed() {
  _displayHandled = _display;
  const auto draw = DrawOf(_eventInstance);
  const auto events = draw ? draw->saveData() : nullptr;
  if (!draw || !events) return CallBack();
  // A repeated end changes nothing, but the queue always goes on.
  if (events->IsComplete(draw->Id()) || events->IsRewardGiven(draw->Id())) return CallBack();
  const auto track = draw->ticketTrack();
  // Taking part means having seen the intro and earned at least one ticket: with a step of 10, raw
  // 9 is not enough and raw 10 is.
  const bool tookPart =
      track && events->GetViewedIntro(draw->Id()) && track->raw() >= track->step();
  // Saved before the prize is loaded, so a second end arriving meanwhile takes the early return
  // above instead of granting again. It also allows CheckTheOfficialEnd() to close the draw when
  // its time comes.
  events->SetRewardGiven(draw->Id(), true);
  const Shared<EventService> service = _eventService.Lock();
  if (service && service->zuraService)
    service->zuraService->SendEventCompleteProgressEvent(draw->GetZuraId());
  // A participant's draw is not terminated here. It stays until the official end, leaving time for
  // a winner to be named.
  if (tookPart) {
    GiveParticipationPrize();
    return;
  }
  // Someone without a ticket has nothing to wait for, so the draw closes without the delay. The
  // queue is released first, so that does not depend on this state outliving Terminate().
  CallBack();
  events->SetComplete(draw->Id(), true);
  if (!draw->isTerminating()) draw->Terminate();
}

Task<> SweepstakesEndedEventState::GiveParticipationPrize() {
  // Keeps this state alive across the wait. The reward flag is already set, so a time check may
  // terminate the draw while the prize is loading.
  const Shared<SweepstakesEndedEventState> self = SharedFrom(this).As<SweepstakesEndedEventState>();
  const auto draw = DrawOf(_eventInstance);
  const auto data = draw ? draw->eventDataMatch3Sweepstakes : nullptr;
  // No prize configured, or one that fails to load below, still calls back, so the popups behind
  // this one are not held up.
  if (!data || !data->participationPrizeRef) {
    CallBack();
    co_return;
  }
  const LoadOperation<Shared<RewardData>> load =
      Assets::Load<RewardData>(data->participationPrizeRef.address);
  const Shared<RewardData> prize = co_await load.AsTask();
  if (!prize) {
    CallBack();
    co_return;
  }
  const auto listener = MakeShared<CaptureGrantRewardPopupEvents>();
  // Copied out so that the handler needs only the id, not the draw.
  const std::string id = draw->GetZuraId();
  listener->OnGrantRewardPopupClosed.Add(ObjectRef(), [self, listener, prize, id] {
    // The handler holds the very listener it is attached to. Clearing it breaks that cycle, which
    // would otherwise keep listener, state and prize in memory.
    listener->OnGrantRewardPopupClosed.Clear();
    if (const auto analytics = Service::Get<ZuraService>())
      analytics->SendRewardBonusEvent(prize, "event", id);
    self->CallBack();
  });
  // Opened only after the handler is attached, so the closing that releases the queue cannot be
  // missed.
  PrizePopupConfig::Granting(prize, Text(data->participationPrizePopupTitle), listener)->Open();
}

SweepstakesWinnerEventState::SweepstakesWinnerEventState(Shared<EventInstance> eventInstance,
                                                         TransactionType transactionType,
                                                         Action<> setupCallback)
    : EventState(eventInstance),
      _setupCallback(std::move(setupCallback)),
      _transactionType(transactionType) {}

void SweepstakesWinnerEventState::Enter() { Prepare(); }

Task<> SweepstakesWinnerEventState::Prepare() {
  // Held across the waits below, and also handed to the popup service as the provider of the
  // winner popup.
  const Shared<SweepstakesWinnerEventState> self =
      SharedFrom(this).As<SweepstakesWinnerEventState>();
  const auto draw = DrawOf(_eventInstance);
  const auto data = draw ? draw->eventDataMatch3Sweepstakes : nullptr;
  if (data) {
    // The grand prize popup is the default. A first prize winner gets the other popup only if one
    // is configured; otherwise both the popup and the analytics description stay those of the
    // grand prize.
    AssetReferenceQuillmoor popup = data->grandPrizeWinnerPopupRef;
    if (_transactionType == TransactionType::SweepstakesWinnerFirstPrize &&
        !data->firstPrizeWinnerPopupRef.address.empty()) {
      popup = data->firstPrizeWinnerPopupRef;
      _zuraDescriptionField = "second_prize";
    }
    if (popup) {
      // Kept in a member because GetPopupInfoConfig() reads the result from it and Exit() releases
      // it.
      _popupConfigAsyncOp = Assets::Load<EventPopupConfig>(popup.address);
      co_await _popupConfigAsyncOp.AsTask();
    }
  }
  const Shared<EventService> service = _eventService.Lock();
  // Queued only with a loaded configuration and while the saved flag says the notice has not been
  // seen, so a restart does not announce the win again.
  if (draw && _popupConfigAsyncOp.IsValid() && _popupConfigAsyncOp.Result() &&
      !draw->GetEventProgressValue<bool>(HAS_SEEN_WINNER_NOTIFICATION, false) && service &&
      service->popupService)
    service->popupService->EnqueuePopup(self);
  const Ref<WindowManager> windows = WindowManager::Instance();
  // The button needs the main window's container. If another window is current it is skipped and
  // the flag stays unset.
  if (draw && !_hasShownIconButton && windows && windows->currentWindow) {
    if (const auto main = windows->currentWindow->windowLogic.As<MetaGameMainWindowLogic>()) {
      _hasShownIconButton = true;
      co_await draw->DisplayIconButton(main->LeftIconButtonContainer(), PopupLocation::Room);
    }
  }
  // Comes last, once popup and button have been dealt with, and runs even when either was skipped,
  // so whoever waits for the setup is not left waiting.
  if (const Action<> setup = std::exchange(_setupCallback, {})) setup();
}

void SweepstakesWinnerEventState::Exit() {
  if (_popupConfigAsyncOp.IsValid()) _popupConfigAsyncOp.Release();
}

bool SweepstakesWinnerEventState::HasPopupForLocation(PopupLocation location) {
  const auto draw = DrawOf(_eventInstance);
  if (!draw || draw->GetEventProgressValue<bool>(HAS_SEEN_WINNER_NOTIFICATION, false)) return false;
  const auto config = GetPopupInfoConfig();
  return config && config->AllowsLocation(location);
}

Shared<PopupInfoConfig> SweepstakesWinnerEventState::GetPopupInfoConfig() {
  // The result is read only from a finished load; until then there is no configuration and
  // HasPopupForLocation() says no.
  return _popupConfigAsyncOp.IsValid() && _popupConfigAsyncOp.IsDone()
             ? _popupConfigAsyncOp.Result()
             : nullptr;
}

void SweepstakesWinnerEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  // Stored before the checks, because the early exit reports back through OnPopupClosed(), which
  // takes the callback from this field.
  _onComplete = std::move(onDisplayCompleted);
  const auto draw = DrawOf(_eventInstance);
  const auto config = GetPopupInfoConfig().As<EventPopupConfig>();
  if (!draw || !config) return OnPopupClosed(false);
  const Shared<EventService> service = _eventService.Lock();
  if (service && service->zuraService)
    service->zuraService->SendGameInteractionEvent("view", draw->GetZuraId(),
                                                   "grand_prize_notified", _zuraDescriptionField);
  // Marked as seen before the popup opens, so quitting while it is on screen does not bring it
  // back.
  draw->SetEventProgressValue(HAS_SEEN_WINNER_NOTIFICATION, true);
  // The popup's callbacks share ownership of this state, which therefore lives until they are
  // released.
  const Shared<SweepstakesWinnerEventState> self =
      SharedFrom(this).As<SweepstakesWinnerEventState>();
  draw->ShowPopup(
      config, [self] { self->OnPrizeClaimed(); },
      [self](bool interrupt) { self->OnPopupClosed(interrupt); });
}

void SweepstakesWinnerEventState::OnPrizeClaimed() {
  const auto draw = DrawOf(_eventInstance);
  const auto data = draw ? draw->eventDataMatch3Sweepstakes : nullptr;
  // The configuration chooses between a support conversation and an e-mail. If the support service
  // is missing no conversation opens, but the claim is still reported and the popup closed.
  if (data && data->useHelpshiftToNotifyWinner) {
    if (const auto desk = Service::Get<IHelpShift>())
      desk->ShowConversation(Text(data->winnerReturnEmailBody));
  } else if (draw) {
    // Our own address, subject and body, with the player's id escaped in it.
    platform::AddressOpener::Open(draw->WinnerEmailLink());
  }
  const Shared<EventService> service = _eventService.Lock();
  if (draw && service && service->zuraService)
    service->zuraService->SendGameInteractionEvent(
        "confirm", draw->GetZuraId(), "grand_prize_contact_info", _zuraDescriptionField);
  WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
  OnPopupClosed(false);
}

void SweepstakesWinnerEventState::OnPopupClosed(bool interruptFlow) {
  // A claim can arrive here twice, from OnPrizeClaimed() and from the popup's own close callback.
  // The first call takes the callback and a second finds it empty.
  if (const Action<bool> callback = std::exchange(_onComplete, {})) callback(interruptFlow);
}

}  // namespace quillmoor
