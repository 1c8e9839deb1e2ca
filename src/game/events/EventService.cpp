/*
 * Holds the configured live events and their running instances, and starts, ends or terminates
 * them by the clock. Init loads the configurations and hooks the listeners; UpdateEvents then
 * walks the list and creates instances, which stay in _activatedEvents until CleanupEvent removes
 * them. _activeMatch3Events holds the match-3 instances among them, and the questions about
 * levels, popups and meters are answered from its filtered form. When a timer runs out in the
 * village, the end waits until the main screen is free. Instances can change these lists while
 * they are called, so several loops walk a copy.
 */
#include "game/events/EventService.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/config/abtest/ABTestService.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/economy/rewards/TransactionType.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/challenge/ChallengeExtenderScreen.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/config/EventData.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/match3/EventAnalytics.h"
#include "game/events/match3/EventInstanceMatch3BonusExtender.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/match3/EventWinPopupStates.h"
#include "game/events/race/EventInstanceMatch3Race.h"
#include "game/events/race/RaceExtenderScreen.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/events/winstreak/EventInstanceMatch3WinStreak.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/level/NivoraPreLevelPopup.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/manager/WindowManagerDatabase.h"

namespace quillmoor {

namespace {

constexpr char kMetaGameMain[] = "MetaGameMain";
constexpr char kPreLevelPopup[] = "NivoraPreLevelPopup";

DateTime EndOf(const Shared<EventInstanceMatch3>& event) {
  return event->config->activeDateTime.endTime;
}

// Stable, so events that end together keep the order in which they were activated.
void SortByEnd(std::vector<Shared<EventInstanceMatch3>>& events) {
  std::ranges::stable_sort(events, {}, EndOf);
}

/// The player is on the village's main screen with no popup over it.
bool IsOnTheMetaScreenAlone() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  return windows && windows->currentWindow && windows->currentWindow->windowId == kMetaGameMain &&
         !windows->currentPopup;
}

}  // namespace

// The listeners were added with a plain pointer to this object, so publishers that outlive it must
// drop them here.
EventService::~EventService() {
  if (abTestService) {
    RemoveAll(this, abTestService->VariantsUpdated, abTestService->VariantsLoaded);
  }
  StopWaitingForTheMetaScreen();
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.RemoveAll(this);
  if (_playFabService) _playFabService->OnEventWindowsChanged.RemoveAll(this);
}

// The services are stored and the instance lists emptied before the first co_await, while
// _eventList is complete only after the loads.
Task<> EventService::Init(Shared<TimeService> time, Shared<InventoryService> inventory,
                          Shared<PopupService> popups, Shared<IconButtonService> iconButtons,
                          Shared<MemoryCard> save, Shared<PlayFabRequestService> backend,
                          Shared<ZuraService> analytics, Shared<ABTestService> abTests,
                          Shared<MetaGameService> metaGame,
                          Shared<PlayerStratificationService> stratification) {
  timeService = std::move(time);
  inventoryService = std::move(inventory);
  popupService = std::move(popups);
  iconButtonService = std::move(iconButtons);
  memoryCard = std::move(save);
  _playFabService = std::move(backend);
  if (_playFabService)
    _playFabService->OnEventWindowsChanged.Add(this, &EventService::RequestUpdate);
  zuraService = std::move(analytics);
  if (zuraService) ProvideEventBalances(*zuraService);
  abTestService = std::move(abTests);
  _metaGameService = std::move(metaGame);
  playerStratificationService = std::move(stratification);
  _activatedEvents.clear();
  _activeMatch3Events.clear();

  const auto builtIn = co_await Assets::LoadLabel<EventData>(EVENTS_BUILT_INTO_CLIENT).AsTask();
  // The built-in events are also kept apart, because served windows do not apply to them and
  // OverrideEventList starts again from them.
  _builtInEventList.assign(builtIn.begin(), builtIn.end());
  _eventList = _builtInEventList;
  // Without a connection the list holds only the built-in events.
  if (EnvironmentManager::hasInternetConnection()) {
    const auto downloaded = co_await Assets::LoadLabel<EventData>(EVENT_DATA_TAG).AsTask();
    _eventList.insert(_eventList.end(), downloaded.begin(), downloaded.end());
  }
  SortEventList();

  // Hooked once the list is complete, so the overrides reach downloaded events too. If the
  // variants are not there yet, a listener applies them on arrival.
  if (abTestService) {
    abTestService->VariantsUpdated.Add(this, &EventService::ApplyABTestVariants);
    abTestService->VariantsUpdated.Add(this, &EventService::ApplyABTestVariantsAfterUpdate);
    if (abTestService->variantsHaveLoaded)
      ApplyABTestVariants();
    else
      abTestService->VariantsLoaded.Add(this, &EventService::OnABTestVariantsLoaded);
  }
  // Removed before it is added, so that a second Init does not register the handler twice.
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Remove(
      this, &EventService::OnMatch3SystemInformationPressedOpen);
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Add(
      this, &EventService::OnMatch3SystemInformationPressedOpen);
}

// The event that ends soonest comes first, and so is updated first. Equal ends keep their order,
// which after Init puts a built-in event ahead of a downloaded one.
void EventService::SortEventList() {
  std::ranges::stable_sort(
      _eventList, {}, [](const Shared<EventData>& data) { return data->activeDateTime.endTime; });
}

// The overrides write into the shared configurations, so instances already running on them see the
// change.
void EventService::ApplyABTestVariants() {
  if (!abTestService) return;
  for (const Shared<EventData>& data : _eventList) abTestService->PerformOverrides(data);
}

// Performs the overrides a second time for the same update, so an override has to give the same
// result when repeated.
void EventService::ApplyABTestVariantsAfterUpdate() { ApplyABTestVariants(); }

// Takes itself off the event first, as the loaded variants need applying only once.
void EventService::OnABTestVariantsLoaded() {
  if (abTestService)
    abTestService->VariantsLoaded.Remove(this, &EventService::OnABTestVariantsLoaded);
  ApplyABTestVariants();
}

// Empty when there is no backend or it has not told the country.
std::string EventService::playerCountryCode() const {
  return _playFabService ? _playFabService->playerCountryCode.value_or("") : "";
}

// A new list, so the caller can walk it while events start or end.
std::vector<Shared<EventInstance>> EventService::activatedEvents() const {
  std::vector<Shared<EventInstance>> events;
  for (const auto& [id, event] : _activatedEvents) events.push_back(event);
  return events;
}

// Null is how the rest of the service recognises an event that is not running.
Shared<EventInstance> EventService::GetActiveEventInstance(const std::string& eventId) const {
  for (const auto& [id, event] : _activatedEvents)
    if (id == eventId) return event;
  return nullptr;
}

// Replaces the windows of downloaded events with those the backend serves. It reads the clock
// without a null test, so timeService must be set, which UpdateEvents checks first.
void EventService::ApplyServedWindows() {
  if (!_playFabService || _playFabService->eventWindows.IsNull()) return;
  const Json& windows = _playFabService->eventWindows;
  const DateTime now = timeService->UtcNow();
  bool changed = false;
  bool ended = false;
  for (const Shared<EventData>& data : _eventList) {
    if (std::ranges::find(_builtInEventList, data) != _builtInEventList.end()) continue;
    // Looked up by the configuration's name, not by its Id().
    const Json& window = windows[data->name];
    // Both ends have to be text; with one missing the event keeps its own window.
    if (!window["start"].IsString() || !window["end"].IsString()) continue;
    const TimeConstraint served(window["start"].AsString(), window["end"].AsString());
    // A window that is over has a next one; the backend says which.
    ended = ended || served.IsEnded(now);
    // An unchanged window is no change, which spares the list a needless sort.
    if (served.startTime == data->activeDateTime.startTime &&
        served.endTime == data->activeDateTime.endTime)
      continue;
    // The running event keeps its window until it has ended and gone.
    if (GetActiveEventInstance(data->Id())) continue;
    data->activeDateTime = served;
    changed = true;
  }
  // Sorted after the loop, because sorting inside it would move entries under the walk and could
  // skip or repeat some.
  if (changed) SortEventList();
  // Asked once, however many windows are over. With a window of 10:00 to 12:00 and the clock at
  // 12:30, the request goes out.
  if (ended) _playFabService->FetchEventWindows();
}

// Merges requests: the flag stays up until the next frame, so five calls in one frame lead to one
// update.
void EventService::RequestUpdate() {
  if (_updateRequested) return;
  _updateRequested = true;
  UpdateInTheVillage();
}

Task<> EventService::UpdateInTheVillage() {
  // Not inside the handler of an instance's end or of an answer, and not during a level, whose end
  // brings the player back through an update of its own.
  co_await NextFrame();
  // Lowered before the work starts, so a request made during the update, for instance by
  // CleanupEvent, gets a pass of its own.
  _updateRequested = false;
  if (!MetaGameController::Find()) co_return;
  UpdateEvents();
  // AreEventsDoneLoading also pushes loading forward, so this wait drives the instances as well as
  // watching them.
  co_await Until([this] { return AreEventsDoneLoading(); });
  // The player may have opened a popup or left the screen during the wait.
  if (!IsOnTheMetaScreenAlone()) co_return;
  const Ref<WindowManager> windows = WindowManager::Instance();
  const auto main = windows->currentWindow->windowLogic.As<ISupportIconButtons>();
  if (iconButtonService && main)
    co_await iconButtonService->DisplayIconButtons(main, PopupLocation::Room);
  // Tested again, as drawing the buttons took a wait of its own.
  if (popupService && IsOnTheMetaScreenAlone())
    popupService->DisplayLocationPopups(PopupLocation::Room);
}

// Takes each configured event one step. A running one is ended if it is over. One that is over but
// not running may still owe the player its ending. One whose level requirement the player misses
// may be closed for good, and otherwise it starts if it can. The order matters: an event that is
// over is never tested for a start.
void EventService::UpdateEvents() {
  if (!timeService) return;
  // First, so that the tests below see the current dates.
  ApplyServedWindows();
  const DateTime now = timeService->UtcNow();
  // Keeps the service alive to the end of the pass, whatever the instances and listeners let go
  // of.
  const Shared<EventService> self = SharedFrom(this);
  // A copy: an instance may end itself and a kind may change the list while it is walked.
  for (const Shared<EventData>& data : std::vector(_eventList)) {
    data->Init();
    const std::string id = data->Id();
    if (const Shared<EventInstance> active = GetActiveEventInstance(id)) {
      if (active->HasEventCompleted(now)) active->EndEvent();
      continue;
    }
    const auto events = memoryCard ? memoryCard->eventsSaveData : nullptr;
    if (data->HasEventCompleted(now, memoryCard)) {
      // The player saw the intro but the event ended while it was not running. An instance is made
      // just to run its ending, unless the save already marks it complete.
      if (events && events->GetViewedIntro(id) && !events->IsComplete(id)) {
        if (const auto instance = CreateEventInstance(data)) instance->EndEvent();
      }
    } else if (!data->MeetsLevelRequirement(memoryCard) &&
               data->terminateEventIfMinLevelNotReached && data->activeDateTime.IsInRange(now)) {
      if (const auto instance = CreateEventInstance(data)) {
        if (events) {
          // Saved as complete and rewarded before it is terminated, so the branch above will not
          // run an ending for it once its window is over.
          events->SetComplete(id, true);
          events->SetRewardGiven(id, true);
        }
        instance->Terminate();
      }
    } else if (data->CanEventStart(now, *this)) {
      if (const auto instance = CreateEventInstance(data)) instance->ChooseNextState();
    }
  }
  // Raised once after the whole pass, so listeners do not see a list that is half updated.
  OnEventsUpdated();
}

// Makes an instance, lists it and sets its timer. The result is null if the configuration makes
// none, and it may already be terminating, which callers must allow for.
Shared<EventInstance> EventService::CreateEventInstance(Shared<EventData> eventData) {
  const Shared<EventInstance> instance = eventData->CreateInstance();
  if (!instance) return nullptr;
  const std::string id = eventData->Id();
  // Listed before Initialize, so a lookup by id during Initialize finds it and an end during
  // Initialize can take it out again. An id already listed is not entered twice.
  if (!GetActiveEventInstance(id)) _activatedEvents.emplace_back(id, instance);
  instance->Initialize(eventData, SharedFrom(this));
  // Such an instance gets neither a place among the match-3 events nor a timer.
  if (instance->isTerminating()) return instance;
  if (const auto match3 = instance.As<EventInstanceMatch3>()) _activeMatch3Events.push_back(match3);
  // No timer for an event outside its window, such as one made only to run its ending. The
  // instance travels with the timer as its data.
  if (timeService && eventData->activeDateTime.IsInRange(timeService->UtcNow())) {
    timeService->AddTimer(id, eventData->activeDateTime.endTime,
                          Bind(this, [this](const Value& data) { OnEventTimerCompleted(data); }),
                          Value(instance));
  }
  return instance;
}

// The argument is held by value, so the instance outlives its removal from the lists until this
// call returns.
void EventService::CleanupEvent(Shared<EventInstance> eventInstance) {
  if (!eventInstance) return;
  // Matched by instance rather than by id, so another instance under the same id would stay.
  std::erase_if(_activatedEvents, [&](const auto& entry) { return entry.second == eventInstance; });
  std::erase_if(_activeMatch3Events, [&](const auto& event) { return event == eventInstance; });
  if (timeService) timeService->RemoveTimer(eventInstance->Id());
  // The backend may have a next window for a downloaded event, or know of one once asked.
  if (_playFabService && !_playFabService->eventWindows.IsNull() &&
      std::ranges::find(_builtInEventList, eventInstance->config) == _builtInEventList.end())
    RequestUpdate();
}

// Moves the first instance that is not loaded one step on and answers no, so each call pushes at
// most one. With no instances the answer is yes.
bool EventService::AreEventsDoneLoading() const {
  for (const Shared<EventInstanceMatch3>& event : std::vector(_activeMatch3Events)) {
    if (!event->isEventLoaded()) {
      event->ChooseNextState();
      return false;
    }
  }
  return true;
}

// Gives the events that can run side by side. Unless noFilter is set it also switches handlers:
// off for each event it drops, on for each it keeps. Order decides conflicts: of two events that
// refuse each other, the earlier removes the later before the later is asked.
std::vector<Shared<EventInstanceMatch3>> EventService::GetActiveMatch3Events(bool noFilter) {
  // Dropping an event from this copy does not end it; it stays active in the service.
  std::vector<Shared<EventInstanceMatch3>> events = _activeMatch3Events;
  if (noFilter) return events;
  // Each test is made against the event whose turn it is, found again after every removal, so that
  // an event moved into a freed place is never passed over.
  for (std::size_t p = 0; p < events.size();) {
    const Shared<EventInstanceMatch3> current = events[p];
    if (!current->IsAvailable()) {
      events.erase(events.begin() + std::ptrdiff_t(p));
      current->UpdateHandlers(false);
      continue;
    }
    for (std::size_t q = 0; q < events.size();) {
      if (!current->SupportsEvent(*events[q])) {
        const Shared<EventInstanceMatch3> removed = events[q];
        events.erase(events.begin() + std::ptrdiff_t(q));
        removed->UpdateHandlers(false);
      } else {
        ++q;
      }
    }
    // Finds the current event's place again, as removals before it shift it. With A, B, C and B
    // refusing A at place 1, the list becomes B, C; B is now at 0 and the walk goes on at 1 with
    // C. Simply adding one to the old place would pass over C.
    p = std::size_t(std::ranges::find(events, current) - events.begin()) + 1;
  }
  // Done last, so handlers are switched on only for events that survived each test.
  for (const Shared<EventInstanceMatch3>& event : events) event->UpdateHandlers(true);
  return events;
}

Shared<EventInstanceMatch3> EventService::GetActiveEventWithLivesOfItsOwn(bool noFilter) {
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events(noFilter))
    if (event->keepsLivesOfItsOwn()) return event;
  return nullptr;
}

// The event that ends soonest comes first.
std::vector<Shared<EventInstanceMatch3>> EventService::GetSortedActiveMatch3Events() {
  std::vector<Shared<EventInstanceMatch3>> events = GetActiveMatch3Events(false);
  SortByEnd(events);
  return events;
}

Shared<EventInstanceMatch3> EventService::GetFirstActiveEventInstanceThatUsesNormalPlayButton() {
  // An event that counts its levels on a map of no name has none to play there: the main map's
  // play button is then the default game mode's, rather than an end-of-levels popup.
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events(false))
    if (event->CanUseNormalPlayButton() && event->HasLevelsToPlay()) return event;
  return nullptr;
}

bool EventService::IsEventActive(const std::string& eventId) const {
  return GetActiveEventInstance(eventId) != nullptr;
}

// Also 0 for an event that is not running or is not a match-3 event.
int EventService::ProgressMadeIn(const std::string& eventId) const {
  const auto event = GetActiveEventInstance(eventId).As<EventInstanceMatch3>();
  return event ? event->GetProgressMade() : 0;
}

// Covers the whole configured list, including events that are over or yet to start.
std::vector<LiveEvents::Scheduled> EventService::ScheduledEvents() const {
  std::vector<Scheduled> scheduled;
  for (const Shared<EventData>& event : _eventList)
    scheduled.push_back(
        {event->displayName, event->activeDateTime.startTime, event->activeDateTime.endTime});
  return scheduled;
}

std::vector<LiveEvents::Reported> EventService::ReportedEvents() {
  std::vector<Reported> reported;
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events()) {
    Reported& each = reported.emplace_back();
    each.id = event->GetEventId();
    each.start = event->config ? event->config->activeDateTime.startTime : DateTime::MinValue();
    each.nextLevel = event->nextLevelNumber();
    each.replaysTheMainMap = event.Is<EventInstanceMatch3EndOfContent>();
    // Only races have a rank; for other events the field keeps its default.
    if (const auto race = event.As<EventInstanceMatch3Race>())
      each.leaderboardRank = race->GetLeaderboardRank();
  }
  return reported;
}

Shared<IMatch3GameMode> EventService::EventWithLivesOfItsOwn() {
  return GetActiveEventWithLivesOfItsOwn();
}

// False when no event runs.
bool EventService::AnEventFollowsTheLastExtender() {
  return std::ranges::any_of(GetActiveMatch3Events(), [](const auto& event) {
    return event->DoesPreventTheLostALifeMessageOnLevelExtender();
  });
}

// No value when no event of this kind runs, which the caller can tell apart from a bonus of 0
// moves.
std::optional<LiveEvents::BonusMoves> EventService::BonusExtenderMoves() {
  const auto event = GetActiveEventOfGivenType<EventInstanceMatch3BonusExtender>();
  if (!event) return std::nullopt;
  return BonusMoves{event->normalExtenderMovesCount, event->finalExtenderMovesCount,
                    event->extenderValueLocalizationKey,
                    event->extenderButtonValueBackgroundSprite};
}

bool EventService::AnEventRuns() { return !GetSortedActiveMatch3Events().empty(); }

// Builds the meters from the event that ends last to the one that ends soonest. Events without a
// widget and those already at their maximum are passed over.
std::vector<Ref<LiveEventMeter>> EventService::ShowProgressMeters(Ref<Transform> parent) {
  std::vector<Ref<LiveEventMeter>> shown;
  auto events = GetSortedActiveMatch3Events();
  std::ranges::reverse(events);
  for (const Shared<EventInstanceMatch3>& event : events) {
    if (!event->HasProgressWidget(false) || event->HasEventReachedMaxProgress()) continue;
    const Ref<EventMatch3ProgressWidget> widget = event->InstantiateProgressWidget(parent, true);
    // Added before the null test, so the result can hold an empty reference where no widget was
    // made.
    shown.emplace_back(widget);
    if (widget) widget->PlayShowAnimation();
  }
  return shown;
}

// One event that withholds the star is enough to stop it; with no events the answer is true.
bool EventService::WinGrantsStars() {
  return std::ranges::all_of(GetActiveMatch3Events(), [](const auto& event) {
    return event->DoesGrantStarPrizeAfterMatch3Round();
  });
}

void EventService::AwardProgressOfAWin() {
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events()) {
    if (event->CanEventRewardProgressOnLevelWin()) event->AwardProgressBackEnd();
  }
}

Shared<IMatch3GameMode> EventService::GameModeOfThePlayButton() {
  return GetFirstActiveEventInstanceThatUsesNormalPlayButton();
}

// Picks one screen for all the events that have something to show: challenge first, then race,
// then the general one. A race and a challenge together give the challenge screen. An empty string
// means no event needs a screen.
std::string EventService::EventExtenderScreen() {
  const std::vector<Shared<EventInstanceMatch3>> events = GetActiveMatch3Events();
  // True if some event both wants to be shown and is of the given kind; the first call accepts
  // each kind and so asks only about showing.
  const auto offers = [&](auto isKind) {
    return std::ranges::any_of(events, [&](const Shared<EventInstanceMatch3>& event) {
      return event->ShouldShowEventExtender() && isKind(event);
    });
  };
  if (!offers([](const auto&) { return true; })) return {};
  // The notice board lists its own tasks on a screen of its own.
  if (offers([](const auto& event) { return event.template Is<EventInstanceMatch3Challenge>(); }))
    return EventMatch3ChallengeExtenderScreen::WINDOW_ID;
  if (offers([](const auto& event) { return event.template Is<EventInstanceMatch3Race>(); }))
    return EventMatch3RaceExtenderScreen::WINDOW_ID;
  return "NivoraEventExtenderScreen";
}

std::vector<LiveEvents::OutOfLevelsWords> EventService::OutOfLevelsPopupWords() {
  std::vector<OutOfLevelsWords> words;
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events()) {
    if (!event || !event->DoesOverrideOutOfLevelsPopup()) continue;
    OutOfLevelsWords& own = words.emplace_back();
    own.confirmation = event->GetOutOfLevelsPopupConfirmationText();
    own.header = event->GetOutOfLevelsPopupHeader();
    own.description = event->GetOutOfLevelsPopupDescriptionText();
    own.confirm = event->GetOutOfLevelsPopupConfirmationAction();
  }
  return words;
}

// Uses the same test and order as OutOfLevelsPopupWords, so entry 0 here belongs to entry 0 there
// as long as the active events do not change in between.
std::vector<Action<>> EventService::OutOfLevelsPopupCloseCallbacks() {
  std::vector<Action<>> callbacks;
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events()) {
    if (event && event->DoesOverrideOutOfLevelsPopup())
      callbacks.push_back(event->GetOutOfLevelsPopupCloseCallback());
  }
  return callbacks;
}

// Swaps the downloaded events for the given ones and keeps the built-in ones in front. Instances
// already running are not touched.
void EventService::OverrideEventList(std::vector<Shared<EventData>> newEventList) {
  _eventList = _builtInEventList;
  _eventList.insert(_eventList.end(), newEventList.begin(), newEventList.end());
}

// The end of an event while the player is in the village.

void EventService::OnEventTimerCompleted(const Value& userData) {
  // Ends the event at once if the village's main screen is free. Otherwise it waits for windows to
  // close or quests to finish, and then comes back through here, so each condition is tested anew.
  const Ref<MetaGameController> meta = MetaGameController::Find();
  const auto instance = userData.As<Shared<EventInstance>>();
  if (!meta || !instance) return;
  if (!IsOnTheMetaScreenAlone()) {
    // One wait serves all events that fall due meanwhile, because its handler looks through the
    // active events itself instead of remembering this instance.
    if (_waitingForTheMetaScreen) return;
    _waitingForTheMetaScreen = true;
    const Ref<WindowManager> windows = WindowManager::Instance();
    if (windows) windows->OnWindowAnimationEnd.Add(this, &EventService::HandleOnWindowAnimationEnd);
    // From this popup the player may go into a level, and then the wait has to be dropped.
    if (windows && windows->currentPopup && windows->currentPopup->windowId == kPreLevelPopup)
      NivoraPreLevelPopup::OnPlayButtonPressed.Add(this, &EventService::HandleOnPlayButtonPressed);
    return;
  }
  if (meta->questManager && !meta->questManager->executingQuests().empty()) {
    const Ref<QuestManager> quests = meta->questManager;
    quests->OnQuestExecutionComplete.Add(this, [this, quests, instance](Shared<Quest>) {
      quests->OnQuestExecutionComplete.RemoveAll(this);
      HandleOnQuestExecutionComplete(instance);
    });
    return;
  }
  instance->EndEvent();
  if (const auto match3 = instance.As<EventInstanceMatch3>()) match3->DisplayPopup();
}

// The flag and the listeners go together: with the flag left up, no later timer could begin a new
// wait.
void EventService::StopWaitingForTheMetaScreen() {
  _waitingForTheMetaScreen = false;
  if (const Ref<WindowManager> windows = WindowManager::Instance())
    windows->OnWindowAnimationEnd.RemoveAll(this);
  NivoraPreLevelPopup::OnPlayButtonPressed.RemoveAll(this);
}

void EventService::HandleOnWindowAnimationEnd(Ref<Window>, GUIAnimationContext animationContext) {
  // Only a window that has closed can have freed the screen, and another may still be open behind
  // it.
  if (animationContext != GUIAnimationContext::Exit || !IsOnTheMetaScreenAlone()) return;
  // Before the loop, since ending an event can begin a new wait, which a later call would cancel.
  StopWaitingForTheMetaScreen();
  const DateTime now = timeService ? timeService->UtcNow() : DateTime::UtcNow();
  // One end popup at a time; an event that ends without one lets the next end at once.
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events(false)) {
    if (EndOf(event) > now) continue;
    OnEventTimerCompleted(Value(Shared<EventInstance>(event)));
    // An instance that is not terminating is still busy with its end or waits for quests, so the
    // others stay for a later turn. Of two due events where the first ends silently, both are
    // handled here.
    if (!event->isTerminating()) return;
  }
}

void EventService::HandleOnPlayButtonPressed() { StopWaitingForTheMetaScreen(); }

void EventService::HandleOnQuestExecutionComplete(Shared<EventInstance> eventInstance) {
  // The village may have been left while the quest ran; then nothing is ended here.
  if (MetaGameController::Find()) OnEventTimerCompleted(Value(eventInstance));
}

// Draws, the extender screen and notifications.

void EventService::NotifySweepstakesWinner(Shared<GrantSweepstakesWinnerRewardData> winner,
                                           DateTime expiration, Action<> onComplete) {
  // Without a winner, or with one that names no event, the first draw in the list takes the
  // notice.
  const std::string wanted = winner ? winner->eventId : "";
  for (const Shared<EventData>& data : std::vector(_eventList)) {
    const auto draw = data.As<EventDataMatch3ProgressionSweepstakes>();
    if (!draw || (!wanted.empty() && draw->Id() != wanted)) continue;
    const TransactionType type = winner ? winner->GetTransactionType() : TransactionType::None;
    // A draw already under way takes the win itself: a second instance under its id would be
    // refused, and the win and its callback lost.
    if (const auto active =
            GetActiveEventInstance(draw->Id()).As<EventInstanceMatch3Sweepstakes>()) {
      // The callback is moved away here, so the method has to return at once and not reach the
      // call at the end.
      active->NotifyPrizeWinner(type, expiration, std::move(onComplete));
      return;
    }
    const auto instance = draw->CreateInstance().As<EventInstanceMatch3Sweepstakes>();
    // The callback has not been moved yet, so the next draw can still take it.
    if (!instance) continue;
    // Set up here and not through CreateEventInstance, so no end timer is added for this instance.
    instance->Initialize(draw, SharedFrom(this));
    instance->NotifyPrizeWinner(type, expiration, std::move(onComplete));
    _activatedEvents.emplace_back(draw->Id(), instance);
    _activeMatch3Events.push_back(instance);
    return;
  }
  // No draw took the notice, so the callback runs now and the caller is not left waiting.
  if (onComplete) onComplete();
}

// Adds the objectives of each event that wants to be shown, holding the win streak back so that it
// comes last: active events of win streak and race are added as race, then win streak.
void EventService::CreateEventObjectives(Ref<ObjectivesViewer> viewer) {
  Shared<EventInstanceMatch3> winStreak;
  for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events(false)) {
    if (!event->ShouldShowEventExtender()) continue;
    if (event.Is<EventInstanceMatch3WinStreak>())
      winStreak = event;
    else
      SetupEventExtenderObjectives(event, viewer);
  }
  // Asked again, because the other events were set up since the first answer.
  if (winStreak && winStreak->ShouldShowEventExtender())
    SetupEventExtenderObjectives(winStreak, viewer);
}

void EventService::SetupEventExtenderObjectives(const Shared<EventInstanceMatch3>& instance,
                                                Ref<ObjectivesViewer> viewer) {
  instance->CreateEventExtenderObjectives(viewer);
  instance->MarkEventExtenderAsSeen();
}

bool EventService::CanEventDataSendNotifications(const EventData& eventData) const {
  return eventData.MeetsLevelRequirement(memoryCard) && eventData.IsAnAllowedCountry(*this) &&
         !eventData.IsABannedCountry(*this);
}

// Plans messages by where the event stands: one that has not started gets its start message, while
// a running one gets its warnings and its end message.
void EventService::ScheduleEventNotifications(Shared<PushNotificationsService> push) {
  if (!push || !timeService) return;
  for (const Shared<EventData>& data : _eventList) {
    if (!CanEventDataSendNotifications(*data)) continue;
    const TimeConstraint& dates = data->activeDateTime;
    const std::string id = data->Id();
    if (!dates.IsStarted(timeService->UtcNow()) && data->eventStartMessage)
      push->SchedulePushNotification(id, data->eventStartMessage->title,
                                     data->eventStartMessage->body, dates.startTime);
    const auto& spans = data->warnTimeSpans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
      const DateTime now = timeService->UtcNow();
      // A warning whose period has already begun is left out, as its moment has passed.
      if (!dates.IsInRange(now) || data->IsEventInWarningPeriod(now, int(i))) continue;
      // Spans and messages are paired by index, and there may be fewer messages than spans.
      if (i >= data->eventAboutToEndMessages.size() || !data->eventAboutToEndMessages[i]) continue;
      const PushNotificationMessage& message = *data->eventAboutToEndMessages[i];
      if (message.title.empty() && message.body.empty()) continue;
      // Counted back from the end: for an end at 20:00 and a span of two hours the message is set
      // for 18:00.
      push->SchedulePushNotification(id, message.title, message.body, dates.endTime - spans[i]);
    }
    if (dates.IsInRange(timeService->UtcNow()) && data->eventEndedMessage)
      push->SchedulePushNotification(id, data->eventEndedMessage->title,
                                     data->eventEndedMessage->body, dates.endTime);
  }
  // These come from the instances, so only events that are already active add their own.
  for (const Shared<EventInstanceMatch3>& event : std::vector(_activeMatch3Events))
    if (CanEventDataSendNotifications(*event->config))
      event->ScheduleEventSpecificPushNotifications(push);
}

void EventService::OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel) {
  for (const Shared<EventData>& data : std::vector(_eventList))
    data->OnMatch3SystemInformationPressedOpen(panel);
}

// The win popup's steps.

void EventService::GetAdditionalWinPopupStates(Ref<WinPanelWindowLogic> popup,
                                               std::deque<Shared<WinPopupState>>& queue) {
  // Queues the event steps of the win popup in a fixed order: wait for late progress, collect
  // prizes, hide the widgets.
  const std::vector<Shared<EventInstanceMatch3>> events = GetActiveMatch3Events(false);
  // With no widget in the popup there is nothing to animate or hide, and the queue stays as it
  // was.
  if (std::ranges::none_of(events, [](const auto& e) { return bool(e->winPopupProgressWidget); }))
    return;
  // The queued steps receive a shared pointer to the service, not a bare one.
  const Shared<EventService> self = SharedFrom(this);
  // The wait is needed only if a delayed event has made progress; at 0 there is no movement to
  // wait for.
  if (std::ranges::any_of(events, [](const auto& e) {
        return e->delayProgressWidgetAnimation() && e->GetProgressMade() > 0;
      }))
    queue.push_back(MakeShared<WaitForDelayedEventProgressAnimationState>(popup, self));
  if (std::ranges::any_of(events, [](const auto& e) { return e->awardedPrizeTrackPrize(); }))
    queue.push_back(MakeShared<AnimatePrizesCollectState>(popup, self));
  // Added last, since the steps before it need the widgets on screen.
  queue.push_back(MakeShared<HideWidgetsState>(popup, self));
}

}  // namespace quillmoor
