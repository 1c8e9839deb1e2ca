/*
 * Runs a challenge event: loads a queue of missions, keeps a service that releases them over time,
 * and turns completed missions into steps on a prize track. The states drive it, from initial
 * through the first-run intro to in progress, and their ticks retry the load until
 * OnChallengeQueueConfigLoaded has made the ChallengeService. Most questions about the event are
 * then answered from that service's active missions. UpdateChallengeService refreshes the service,
 * tells the listeners and schedules its own next run at the coming release. After a level,
 * progress not yet displayed registers a provider for the reward popup.
 */
#include "game/events/challenge/EventInstanceMatch3Challenge.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/events/EventService.h"
#include "game/events/challenge/ChallengePopupContent.h"
#include "game/events/challenge/ChallengeWidgets.h"
#include "game/events/missions/ChallengeQueueConfig.h"
#include "game/events/missions/ChallengeService.h"
#include "game/events/missions/Mission.h"
#include "game/events/missions/MissionService.h"
#include "game/events/popups/EventMatch3Popup.h"
#include "game/events/popups/EventMatch3RewardPopupProvider.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/game/GameFlowStates.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventDataMatch3Challenge) {
  ENGINE_FIELDS(challengeQueueConfigFolderSuffix, challengeQueueConfigName,
                numberOfConcurrentChallenges, numberOfHoursBetweenEachRelease,
                newChallengesUnlockedMessage,
                engagementStratificationChallengeQueueConfigDictionary);
}

Shared<EventInstance> EventDataMatch3Challenge::CreateInstance() {
  return MakeShared<EventInstanceMatch3Challenge>();
}

EventInstanceMatch3Challenge::~EventInstanceMatch3Challenge() {
  // The event is static and outlives this instance, so a subscription still open from a level must
  // go with it.
  Match3Logic::OnMatch3LogicDestroyed.RemoveAll(this);
}

Task<> EventInstanceMatch3Challenge::InitializeAsync(Shared<EventData> eventData,
                                                     Shared<EventService> service) {
  // Holds the instance alive while the coroutine is suspended; the caller may let go of it in the
  // meantime.
  const Shared<EventInstanceMatch3Challenge> self =
      SharedFrom(this).As<EventInstanceMatch3Challenge>();
  // The base is started here but awaited last, so the queue's load need not wait for it to finish.
  const Task<> base = EventInstanceMatch3Progression::InitializeAsync(eventData, service);
  _localizationService = Service::Get<LocalizationService>();
  if (!_eventTerminating) co_await LoadChallengeQueueConfig();
  co_await base;
}

Shared<EventMatch3ChallengeSkinData> EventInstanceMatch3Challenge::challengeSkinData() const {
  return skinData.As<EventMatch3ChallengeSkinData>();
}

Shared<EventDataMatch3Challenge> EventInstanceMatch3Challenge::eventDataMatch3Challenge() const {
  return config.As<EventDataMatch3Challenge>();
}

// A queue that is missing and one without any table count the same.
bool EventInstanceMatch3Challenge::HasAQueue() const {
  const auto data = eventDataMatch3Challenge();
  const auto queue = data ? data->challengeQueueConfig() : nullptr;
  return queue && !queue->GetChallengeTableConfigs().empty();
}

// The queue and the missions.

Task<> EventInstanceMatch3Challenge::LoadChallengeQueueConfig() {
  const Shared<EventInstanceMatch3Challenge> self =
      SharedFrom(this).As<EventInstanceMatch3Challenge>();
  const auto data = eventDataMatch3Challenge();
  // One load at a time. A second caller returns at once instead of waiting for the first, so a
  // finished call does not mean that the service exists; check challengeService() for that.
  if (!data || _queueLoading) co_return;
  const std::string name = NameForEngagementTier(
      data->challengeQueueConfigName, data->engagementStratificationChallengeQueueConfigDictionary);
  const std::string address = fmt::format(fmt::runtime(CHALLENGE_QUEUE_ASSET_FOLDER),
                                          data->challengeQueueConfigFolderSuffix, name);
  // A missing asset leaves _queueLoading false and no service behind, so the next tick of the
  // initial or first-run state looks for it again.
  if (!Assets::Exists(address)) {
    Log::Warning(fmt::format("The challenge {} has no queue at {}", Id(), address));
    co_return;
  }
  _queueLoading = true;
  // The load may finish after the event is gone; the callback then finds nothing to lock and drops
  // the queue.
  const Ref<EventInstanceMatch3Challenge> weak = this;
  const auto onLoaded = [weak](Shared<ChallengeQueueConfig> queue) {
    if (const auto event = weak.Lock().As<EventInstanceMatch3Challenge>())
      event->OnChallengeQueueConfigLoaded(queue);
  };
  if (const auto configs = Service::Get<GameConfigService>()) {
    const auto handle = configs->GetConfig<ChallengeQueueConfig>(
        address, Action<Shared<ChallengeQueueConfig>>(onLoaded));
    co_await handle.AsTask();
    co_await NextFrame();  // The callback follows the load.
  } else {
    onLoaded(co_await Assets::Load<ChallengeQueueConfig>(address).AsTask());
  }
  // Cleared even if the load brought no usable queue, which lets the states try again.
  _queueLoading = false;
}

void EventInstanceMatch3Challenge::OnChallengeQueueConfigLoaded(
    Shared<ChallengeQueueConfig> challengeQueueConfig) {
  // A null or empty queue makes no service, and so the first-run state cannot be left yet.
  if (!challengeQueueConfig || challengeQueueConfig->GetChallengeTableConfigs().empty()) return;
  // At most one service is made per instance: a later load is ignored, as is one that arrives
  // during termination.
  if (_eventTerminating || _challengeService) return;
  const auto data = eventDataMatch3Challenge();
  const Shared<EventService> service = eventService.Lock();
  if (!data || !service) return;
  // Must come before the service is made, which is handed this same data.
  data->SetChallengeQueueConfig(challengeQueueConfig);
  const auto events = saveData();
  // The progress entry is initialised before it is read for the service below. Without save data
  // the service gets an empty object instead.
  if (events) events->InitEventProgress(Id());
  _challengeService = MakeShared<ChallengeService>(
      Service::Get<MissionService>(), events ? events->GetEventProgressData(Id()) : Json::Object(),
      service->timeService, data, service->zuraService, service);
  UpdateChallengeService();
}

// Reached from the queue's load, from SetInProgress, from each tick of the in-progress state and
// from its own timed wait. It does nothing once the event has ended or is terminating, so a late
// wait cannot revive it.
void EventInstanceMatch3Challenge::UpdateChallengeService() {
  if (!_challengeService || _ended || _eventTerminating) return;
  _challengeService->Update();
  // Fires on every update, changed missions or not, so listeners must cope with repeated calls.
  OnChallengeServiceUpdated();
  const std::optional<DateTime> next = _challengeService->GetTimeToReleaseNextSetOfLevels();
  const Shared<EventService> service = eventService.Lock();
  // Without missions left, a release time or a clock there is nothing to wait for, and no new wait
  // is started.
  if (!_challengeService->AreAnyMissionsLeftToComplete() || !next || !service ||
      !service->timeService)
    return;
  // One waiting call at a time: a newer one replaces the chain.
  const double seconds = (*next - service->timeService->UtcNow()).TotalSeconds() + 1;
  // The extra second makes the wait end after the release rather than on its edge: a release 90
  // seconds away waits 91. One that passed 5 seconds ago gives -4, raised to 1, so an overdue
  // release cannot spin in a tight loop.
  UpdateAfter(std::max(1.0, seconds), ++_updateChain);
}

void EventInstanceMatch3Challenge::UpdateAfter(double seconds, int chain) {
  // The lambda captures nothing and takes everything as parameters, because a coroutine copies its
  // parameters into its frame, while captures would die with the temporary lambda at the end of
  // this statement. The Ref lets the event go away during the wait.
  [](Ref<EventInstanceMatch3Challenge> weak, double wait, int chain) -> Task<> {
    co_await RealSeconds(wait);
    const auto self = weak.Lock().As<EventInstanceMatch3Challenge>();
    // The number differs if a newer wait was started or if EndEvent or Terminate raised it; this
    // wait then ends without effect.
    if (self && self->_updateChain == chain) self->UpdateChallengeService();
  }(Ref<EventInstanceMatch3Challenge>(this), seconds, chain);
}

// Empty until the queue has loaded, so the mission checks below then answer false or 0.
std::vector<Shared<Mission>> EventInstanceMatch3Challenge::ActiveMissions() const {
  return _challengeService ? _challengeService->GetActiveMissions()
                           : std::vector<Shared<Mission>>{};
}

// Compares saved progress with what the player was last shown: 3 against 2 is true, 3 against 3 is
// false. The badge, the reward provider, the popup's input and the event's completion all depend
// on it.
bool EventInstanceMatch3Challenge::DoAnyMissionsHaveProgress() const {
  for (const Shared<Mission>& mission : ActiveMissions())
    if (mission->GetCurrentProgress() > mission->GetUIProgressLastDisplayed()) return true;
  return false;
}

bool EventInstanceMatch3Challenge::AreAnyMissionsUnviewed() const {
  for (const Shared<Mission>& mission : ActiveMissions())
    if (!mission->HasIntroBeenSeen()) return true;
  return false;
}

// Counts saved progress alone; what the current level has earned but not saved is left out, unlike
// in HasProgressMeterAssociatedWithEndOfMatch3Round.
int EventInstanceMatch3Challenge::GetMissionsReadyToCompleteCount() const {
  int count = 0;
  for (const Shared<Mission>& mission : ActiveMissions())
    if (mission->GetCurrentProgress() >= mission->GetTotalProgress()) ++count;
  return count;
}

bool EventInstanceMatch3Challenge::DoAnyMissionsHaveUnsavedProgress() const {
  for (const Shared<Mission>& mission : ActiveMissions())
    if (mission->GetUnsavedProgress() > 0) return true;
  return false;
}

void EventInstanceMatch3Challenge::ChallengeComplete() {
  // Each completed mission is worth one step, so a node's currencyToObtain is a number of
  // missions.
  if (prizeTrackProcessor) prizeTrackProcessor->AddPrizeTrackProgress(1);
}

Shared<RewardData> EventInstanceMatch3Challenge::GetRewardDataIfAvailable() const {
  if (!prizeTrackProcessor) return nullptr;
  const auto node = prizeTrackProcessor->GetCurrentPrizeTrackNode();
  if (!node) return nullptr;
  const int progress = prizeTrackProcessor->GetProgressInPrizeTrack();
  // The second test keeps a prize from being offered twice. With the node at 5, progress 5 and the
  // last prize earned at 3, the reward is returned; once the last prize earned stands at 5, the
  // result is null.
  return progress >= node->currencyToObtain &&
                 prizeTrackProcessor->GetProgressValueOfLastPrizeEarned() < node->currencyToObtain
             ? node->rewardToGrant
             : nullptr;
}

bool EventInstanceMatch3Challenge::IsCompleteKeySet() const {
  const auto events = saveData();
  return events && events->IsComplete(Id());
}

float EventInstanceMatch3Challenge::GetPercentageComplete() const {
  return prizeTrackProcessor ? prizeTrackProcessor->GetPercentageComplete() : 0.f;
}

// The life of the event.

void EventInstanceMatch3Challenge::SetInitialEventState(const Value&) {
  Become<ChallengeMatch3InitialEventState>();
}

void EventInstanceMatch3Challenge::SetFirstRun(const Value&) {
  Become<ChallengeMatch3FirstRunEventState>();
}

void EventInstanceMatch3Challenge::SetInProgress(const Value&) {
  Become<ChallengeMatch3InProgressEventState>();
  // Updates right after the change of state, so the service need not wait for the state's first
  // tick.
  UpdateChallengeService();
}

// The warning period has no state of its own here; it runs as in progress.
void EventInstanceMatch3Challenge::SetInWarningPeriod(const Value& userData) {
  SetInProgress(userData);
}

bool EventInstanceMatch3Challenge::HasEventCompleted(DateTime utcNow) const {
  // Progress not yet displayed holds completion back, so the event does not count as completed
  // before the player has been shown it.
  return EventInstanceMatch3Progression::HasEventCompleted(utcNow) && !DoAnyMissionsHaveProgress();
}

void EventInstanceMatch3Challenge::EndEvent(const Value& userData) {
  EventInstanceMatch3Progression::EndEvent(userData);
  // _ended is still false on the first call, so a repeated EndEvent does not deinitialise the
  // service again.
  if (_challengeService && !_ended) _challengeService->DeInitializeChallengeService();
  _ended = true;
  // Makes a pending UpdateAfter stale.
  ++_updateChain;
}

void EventInstanceMatch3Challenge::Terminate() {
  // Releases the challenge's own sprites before the base Terminate runs.
  if (const auto skin = challengeSkinData()) skin->UnloadChallengeAssets();
  _ended = true;
  ++_updateChain;
  EventInstanceMatch3Progression::Terminate();
}

std::string EventInstanceMatch3Challenge::FormatProgressString(const std::string& format) const {
  const auto data = eventDataMatch3Challenge();
  // The one argument for the text is the hours between releases, not any progress. Without
  // localization the bare number is returned, such as "24".
  const int hours = data ? data->numberOfHoursBetweenEachRelease : 0;
  return _localizationService ? _localizationService->Localize(format, hours)
                              : fmt::format("{}", hours);
}

ValueMap EventInstanceMatch3Challenge::ConfigurePopup(Shared<EventPopupConfig> popupConfig,
                                                      Action<> confirmCallback,
                                                      Action<bool> closeCallback) {
  ValueMap parameters = EventInstanceMatch3Progression::ConfigurePopup(
      popupConfig, std::move(confirmCallback), std::move(closeCallback));
  const TimeConstraint& dates = config->activeDateTime;
  // The header gets the event's whole length in days, not the time left. It may be a fraction: 84
  // hours give 3.5.
  const double days = (dates.endTime - dates.startTime).TotalHours() / 24.0;
  if (popupConfig && _localizationService)
    parameters[EventMatch3Popup::HEADER] =
        Value(_localizationService->Localize(popupConfig->titleText, days));
  // Reading the flag also clears it, so just the popup that ShowChallengesPopup asked for closes
  // by itself; one that the player opens later behaves normally.
  if (std::exchange(_isShowingChallengesPopupAutomatically, false)) {
    parameters[EventMatch3Popup::IS_INPUT_ENABLED] = Value(false);
    parameters[EventMatch3ChallengePopupContent::SHOULD_AUTO_CLOSE_POPUP] = Value(true);
  } else if (DoAnyMissionsHaveProgress() &&
             std::dynamic_pointer_cast<ChallengeMatch3InProgressEventState>(currentState())) {
    // With progress to show, input starts disabled here too, but the popup does not close by
    // itself.
    parameters[EventMatch3Popup::IS_INPUT_ENABLED] = Value(false);
  }
  return parameters;
}

void EventInstanceMatch3Challenge::ShowChallengesPopup(Action<bool> displayPopupCallback) {
  // Must be set before DisplayPopup, since ConfigurePopup reads it while the popup is being
  // prepared.
  _isShowingChallengesPopupAutomatically = true;
  if (const auto provider = std::dynamic_pointer_cast<IPopupProvider>(currentState())) {
    provider->DisplayPopup(std::move(displayPopupCallback));
    return;
  }
  // The current state has no popup to show: the flag is taken back so that it cannot affect a
  // later popup, and the callback gets false so that its owner is not left waiting.
  _isShowingChallengesPopupAutomatically = false;
  if (displayPopupCallback) displayPopupCallback(false);
}

void EventInstanceMatch3Challenge::ShowEndOfEventPopup(Action<bool> displayPopupCallback) {
  if (const auto provider = std::dynamic_pointer_cast<IPopupProvider>(currentState())) {
    provider->DisplayPopup(std::move(displayPopupCallback));
    return;
  }
  if (displayPopupCallback) displayPopupCallback(false);
}

// A level.

void EventInstanceMatch3Challenge::HandleMatch3LogicOnStartGame(int levelPosition) {
  EventInstanceMatch3Progression::HandleMatch3LogicOnStartGame(levelPosition);
  // Just a start at position 0 subscribes; other positions go no further than the base.
  if (levelPosition != 0) return;
  // Removing before adding keeps one subscription however often a start at position 0 arrives.
  Match3Logic::OnMatch3LogicDestroyed.Remove(
      this, &EventInstanceMatch3Challenge::HandleOnMatch3LogicDestroyed);
  Match3Logic::OnMatch3LogicDestroyed.Add(
      this, &EventInstanceMatch3Challenge::HandleOnMatch3LogicDestroyed);
  // The village asks for its after-level popups before the level's engine is gone: a won level's
  // missions are saved by then, so the board is offered as soon as they are.
  if (const auto ending = EndingGameState::OfTheLevel()) {
    ending->OnGameProgressSaved.Remove(
        this, &EventInstanceMatch3Challenge::RegisterRewardProviderIfNeeded);
    ending->OnGameProgressSaved.Add(this,
                                    &EventInstanceMatch3Challenge::RegisterRewardProviderIfNeeded);
  }
}

void EventInstanceMatch3Challenge::RegisterRewardProviderIfNeeded() {
  // Two signals lead here, the saved progress and the destroyed level logic. The first to find
  // progress not yet displayed registers the provider; the flag makes the other one do nothing.
  if (_hasRegisteredRewardProvider || !DoAnyMissionsHaveProgress()) return;
  _hasRegisteredRewardProvider = true;
  const auto provider = MakeShared<EventMatch3ChallengeRewardPopupProvider>(SharedFrom(this));
  provider->Register();
}

void EventInstanceMatch3Challenge::HandleOnMatch3LogicDestroyed() {
  // Unsubscribes itself, so it runs once per subscription. It covers the levels for which there
  // was no ending state to listen to or no progress yet when that state saved.
  Match3Logic::OnMatch3LogicDestroyed.Remove(
      this, &EventInstanceMatch3Challenge::HandleOnMatch3LogicDestroyed);
  RegisterRewardProviderIfNeeded();
}

bool EventInstanceMatch3Challenge::HasProgressMeterAssociatedWithEndOfMatch3Round() const {
  // Unsaved progress counts here, since the level just played may be what completes the mission: 3
  // saved and 2 unsaved of 5 is enough.
  for (const Shared<Mission>& mission : ActiveMissions())
    if (mission->GetCurrentProgress() + mission->GetUnsavedProgress() >=
        mission->GetTotalProgress())
      return true;
  return false;
}

Ref<EventMatch3ProgressWidget> EventInstanceMatch3Challenge::InstantiateProgressWidgetForWinPopup(
    Ref<Transform> parent, bool showPopup) {
  // Calls EventInstanceMatch3 directly, so a version in EventInstanceMatch3Progression is passed
  // over.
  const Ref<EventMatch3ProgressWidget> widget =
      EventInstanceMatch3::InstantiateProgressWidgetForWinPopup(parent, showPopup);
  const auto challenge = widget.As<EventMatch3ChallengeProgressWidget>();
  if (!challenge) return nullptr;
  // On the win popup the badge stays on whatever the missions say; later service updates do not
  // hide it.
  challenge->ForceAttentionMarkerToShow();
  return widget;
}

bool EventInstanceMatch3Challenge::DoesPreventTheLostALifeMessageOnLevelExtender() const {
  return DoAnyMissionsHaveUnsavedProgress();
}

bool EventInstanceMatch3Challenge::ShouldShowEventExtender() const {
  // Needs unsaved progress that the player stands to lose, and a view to draw it with; the check
  // stops once eventExtenderSeen is set.
  return !eventExtenderSeen && DoAnyMissionsHaveUnsavedProgress() && skinData &&
         skinData->eventExtenderObjectiveInfoView();
}

std::string EventInstanceMatch3Challenge::ExtenderObjectiveText(int current, int unsaved,
                                                                int total) {
  // A mission that this level completes reads "0", not a full fraction. With 2 saved, 1 unsaved
  // and 5 in total the text is 3/5 with the 3 in yellow; with 4 saved it is "0".
  if (current + unsaved >= total) return "0";
  return fmt::format("<color=#ffff00>{}</color>/{}", current + unsaved, total);
}

void EventInstanceMatch3Challenge::CreateEventExtenderObjectives(Ref<ObjectivesViewer> viewer) {
  if (!viewer || !skinData) return;
  const Ref<SceneObject> view = skinData->eventExtenderObjectiveInfoView();
  for (const Shared<Mission>& mission : ActiveMissions()) {
    // Missions that gained nothing in this level are left out.
    if (mission->GetUnsavedProgress() <= 0) continue;
    viewer->AddCustomObjective(
        mission->GetThumbnailSprite(),
        ExtenderObjectiveText(mission->GetCurrentProgress(), mission->GetUnsavedProgress(),
                              mission->GetTotalProgress()),
        view ? view->GetComponent<ObjectiveInfoView>() : nullptr);
  }
}

void EventInstanceMatch3Challenge::ScheduleEventSpecificPushNotifications(
    Shared<PushNotificationsService> push) {
  const auto data = eventDataMatch3Challenge();
  if (!push || !_challengeService || !data || !data->newChallengesUnlockedMessage) return;
  // The message is for a player with nothing to play: a valid mission, or a next one already
  // unlocked, makes it pointless. Otherwise it is scheduled for the time of the next release.
  if (_challengeService->HasValidMissions() || _challengeService->HasANextMissionUnlocked()) return;
  const std::optional<DateTime> next = _challengeService->GetTimeToReleaseNextSetOfLevels();
  if (next) push->SchedulePushNotification(Id(), *data->newChallengesUnlockedMessage, *next);
}

void EventInstanceMatch3Challenge::RegisterHandlers() {
  // The missions are switched on before the base registers its handlers, and switched off before
  // it unregisters them.
  if (_challengeService) _challengeService->SetActiveMissions(true);
  EventInstanceMatch3Progression::RegisterHandlers();
}

void EventInstanceMatch3Challenge::UnregisterHandlers() {
  if (_challengeService) _challengeService->SetActiveMissions(false);
  EventInstanceMatch3Progression::UnregisterHandlers();
}

// The states.

void ChallengeMatch3InitialEventState::ChangeStateIfTime(DateTime utcNow) {
  const auto event = _eventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (!event) return;
  // Starts the load without waiting for it. Calls on later ticks cost little, because
  // LoadChallengeQueueConfig returns while a load is running.
  if (!event->challengeService()) event->LoadChallengeQueueConfig();
  const auto events = event->saveData();
  // The usual course needs both the service and a viewed intro. If either is missing, the
  // first-run state takes over and waits for both, so even a player who has seen the intro passes
  // through it while the queue loads.
  if (event->challengeService() && events && events->GetViewedIntro(event->Id()))
    Match3InitialEventState::ChangeStateIfTime(utcNow);
  else
    event->SetFirstRun();
}

void ChallengeMatch3FirstRunEventState::ChangeStateIfTime(DateTime utcNow) {
  const auto event = _eventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (!event) return;
  // The event stays in this state until the service exists, and after that until the intro has
  // been viewed.
  if (!event->challengeService()) {
    event->LoadChallengeQueueConfig();
    return;
  }
  const auto events = event->saveData();
  if (!events || !events->GetViewedIntro(event->Id())) return;
  if (event->config->IsEventInWarningPeriod(utcNow, 0))
    event->SetInWarningPeriod();
  else
    event->SetInProgress();
}

void ChallengeMatch3FirstRunEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  DisplayIntro(std::move(onDisplayCompleted));
}

Task<> ChallengeMatch3FirstRunEventState::DisplayIntro(Action<bool> onDisplayCompleted) {
  const auto event = _eventInstance.Lock().As<EventInstanceMatch3Challenge>();
  // On failure the callback still gets false, so that whoever asked for the popup can move on.
  if (!event ||
      !co_await Match3PopupEventStateCore::WaitUntilReady(event, _popup._popupConfigAsyncOp)) {
    if (onDisplayCompleted) onDisplayCompleted(false);
    co_return;
  }
  const Shared<EventPopupConfig> config = _popup.LoadedConfig();
  // Marked when the popup is about to open, not when it closes, so dismissing the intro counts as
  // having seen it. ChooseNextState in the callbacks and this state's own tick depend on the mark.
  if (const auto events = event->saveData()) events->SetViewedIntro(event->Id());
  event->StoreBootPromoShownToday();
  const Ref<EventInstanceMatch3Challenge> weak = event;
  // Confirming goes on to the missions; the close that follows is the queue's.
  auto handled = MakeShared<bool>(false);
  event->ShowPopup(
      config,
      [weak, onDisplayCompleted, handled] {
        // Confirming also closes the popup, so both callbacks can run; the shared flag lets just
        // the first one act, and onDisplayCompleted is called once.
        if (std::exchange(*handled, true)) return;
        if (onDisplayCompleted) onDisplayCompleted(true);
        if (const auto e = weak.Lock()) {
          // The state changes before the click is passed on, so that the click meets the state
          // after the intro rather than the intro again.
          e->ChooseNextState();
          e->OnIconButtonClicked();
        }
      },
      [weak, onDisplayCompleted, handled](bool interrupt) {
        if (std::exchange(*handled, true)) return;
        // Dismissing moves the event on as well, but opens nothing.
        if (const auto e = weak.Lock()) e->ChooseNextState();
        if (onDisplayCompleted) onDisplayCompleted(interrupt);
      });
  if (const Shared<EventService> service = _eventService.Lock(); service && service->zuraService)
    service->zuraService->SendGameInteractionEvent("view", event->Id(), "event_info_promo");
}

ChallengeMatch3InProgressEventState::ChallengeMatch3InProgressEventState(
    Shared<EventInstance> eventInstance)
    : ProgressionMatch3InProgressEventState(std::move(eventInstance)) {}

void ChallengeMatch3InProgressEventState::ChangeStateIfTime(DateTime utcNow) {
  const auto event = _eventInstance.Lock().As<EventInstanceMatch3Challenge>();
  if (!event) return;
  // The end is checked first, so an event past its end is not updated any more.
  if (event->config->IsEventEnded(utcNow)) {
    event->EndEvent();
    return;
  }
  // Each tick also replaces the pending timed wait with a new one if a release is still to come.
  event->UpdateChallengeService();
}

void ChallengeMatch3InProgressEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  DisplayChallenges(std::move(onDisplayCompleted));
}

Task<> ChallengeMatch3InProgressEventState::DisplayChallenges(Action<bool> onDisplayCompleted) {
  const auto event = _eventInstance.Lock().As<EventInstanceMatch3Challenge>();
  // Read before the wait below, during which the location could change.
  const bool boot = _currentPopupLocation == PopupLocation::Boot;
  const Match3PopupEventStateCore* chosen = co_await ReadyPopup(event, boot, onDisplayCompleted);
  // Nothing to show. The callback was handed to ReadyPopup, so it is not called from here.
  if (!chosen) co_return;
  // Cleared so that the next display is not taken for a boot promo.
  _currentPopupLocation = PopupLocation::None;
  const Ref<EventInstanceMatch3Challenge> weak = event;
  if (!boot) {
    // The challenges: their confirmation starts a level.
    event->ShowPopup(
        _popup.LoadedConfig(),
        [weak] {
          if (const auto e = weak.Lock()) e->PlayMatch3();
        },
        onDisplayCompleted);
    co_return;
  }
  // The daily promo: its confirmation opens the challenges instead of a level.
  event->StoreBootPromoShownToday();
  // Taken now because the confirmation runs later, when this coroutine has already finished.
  const Shared<EventPopupConfig> progress = _popup.LoadedConfig();
  auto handled = MakeShared<bool>(false);
  // Two popups share one onDisplayCompleted. A dismissed promo calls it directly; a confirmed one
  // passes it on to the challenges popup, and the shared flag swallows the promo's own close,
  // which would otherwise report completion while the challenges are still open.
  event->ShowPopup(
      chosen->LoadedConfig(),
      [weak, progress, onDisplayCompleted, handled] {
        if (std::exchange(*handled, true)) return;
        const auto e = weak.Lock();
        if (!e) return;
        e->ShowPopup(
            progress,
            [weak] {
              if (const auto again = weak.Lock()) again->PlayMatch3();
            },
            onDisplayCompleted);
      },
      [onDisplayCompleted, handled](bool interrupt) {
        if (std::exchange(*handled, true)) return;
        if (onDisplayCompleted) onDisplayCompleted(interrupt);
      });
}

}  // namespace quillmoor
