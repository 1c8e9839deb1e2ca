/*
 * Runs a live event from set-up to termination: it prepares the save record, moves through the
 * states by server time and manages the side button. Initialize must come first, since it sets the
 * configuration and service that the rest reads. After that nothing moves by itself:
 * ChooseNextState hands the current time to the current state, which may replace itself through
 * one of the instance's Set methods or EndEvent. The button's prefab loads in the background, and
 * the instance registers as a button provider once it has arrived. Terminate undoes the
 * registrations and drops the state.
 */
#include "game/events/instance/EventInstance.h"
#include "game/ui/screens/localization/LocalizationService.h"

#include "engine/assets/Downloads.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/config/stratification/PlayerStratificationService.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/level/NivoraPreLevelPopup.h"
#include "game/ui/windows/widgets/IconButton.h"

namespace quillmoor {

// The hook is static and outlives the instance, so it must be cleared here too, for an instance
// destroyed without Terminate.
EventInstance::~EventInstance() { NivoraPreLevelPopup::OnMetaToMatch3.RemoveAll(this); }

std::string EventInstance::Id() const { return config ? config->Id() : std::string(); }

Shared<save::EventsSaveData> EventInstance::saveData() const {
  // The service is held weakly, so it may be gone; callers have to expect null and treat it as
  // having no save.
  const Shared<EventService> service = eventService.Lock();
  return service && service->memoryCard ? service->memoryCard->eventsSaveData : nullptr;
}

void EventInstance::SetEventProgressValue(std::string_view key, Json value) {
  // Without save data the value is dropped silently, and reads then return their default.
  if (const auto events = saveData()) events->SetEventProgressValue(Id(), key, std::move(value));
}

std::string EventInstance::GetZuraId() const { return Id(); }

bool EventInstance::HasIconButtonForLocation(PopupLocation) {
  // True only after the background load has finished and registered this instance; until then the
  // event simply has no button.
  const Shared<EventService> service = eventService.Lock();
  return config && config->iconButtonConfig.iconButtonRef && _iconButtonPrefab && service &&
         service->iconButtonService &&
         service->iconButtonService->DoesContainIconButtonProvider(Ref<IIconButtonProvider>(this));
}

IconButtonService::DisplaySide EventInstance::GetDisplaySide() {
  return config ? config->iconButtonConfig.alignment : IconButtonService::DisplaySide::Left;
}

Task<> EventInstance::DisplayIconButton(Ref<RectTransform> parent, PopupLocation) {
  // A prefab is loaded only when a configuration exists, which is why config is used below without
  // a check.
  if (!_iconButton && _iconButtonPrefab && parent) {
    const Ref<SceneObject> button = Instantiate(_iconButtonPrefab, parent->transform, false);
    _iconButton = button->GetComponent<IconButton>();
    if (_iconButton) {
      _iconButton->OnButtonClicked.Add(this, &EventInstance::OnIconButtonClicked);
      _iconButton->Init(Localized(config->displayName), config->activeDateTime.endTime);
    }
  }
  // A button that already exists is shown again, not built anew, so its click handler is not added
  // twice.
  if (_iconButton) _iconButton->Show();
  co_return;
}

void EventInstance::Initialize(Shared<EventData> eventData, Shared<EventService> service) {
  config = std::move(eventData);
  eventService = service;
  NivoraPreLevelPopup::OnMetaToMatch3.Add(this, &EventInstance::OnMatch3Started);
  if (const auto events = saveData()) {
    events->InitEventProgress(Id());
    // The tier is chosen once and then kept: a stored tier is never overwritten here, so the
    // player stays in the same tier when the event is initialized again in a later session.
    if (events->GetPlayerEngagementStratificationTier(Id()).empty() &&
        service->playerStratificationService) {
      events->SetPlayerEngagementStratificationTier(
          Id(),
          service->playerStratificationService->GetEngagementTier(TierDefaultValue::FirstTier));
    }
  }
  _stateMachine = MakeShared<StateMachine>();
  SetInitialEventState();
  // SetInitialEventState is virtual and may have terminated the event already, in which case no
  // load is started. The task is not awaited, so Initialize returns before the prefab is there.
  if (!_eventTerminating) LoadIconButtonPrefab();
}

// Falls back to the given name at every gap: no stratification, no save, or no entry for the tier.
// If byTier maps only "B" to "x", a player in tier "B" gets "x" and one in tier "C" keeps the name
// passed in.
std::string EventInstance::NameForEngagementTier(
    std::string name, const OrderedMap<std::string, std::string>& byTier) const {
  if (!config || !config->usePlayerEngagementStratification) return name;
  const auto events = saveData();
  if (!events) return name;
  const auto* mapped = byTier.Find(events->GetPlayerEngagementStratificationTier(Id()));
  return mapped ? *mapped : name;
}

void EventInstance::SetOnlyState(Shared<State> state) {
  // Lets a state be set even before Initialize has created the machine.
  if (!_stateMachine) _stateMachine = MakeShared<StateMachine>();
  _stateMachine->SetState(std::move(state));
}

void EventInstance::SetInitialEventState(const Value&) { Become<InitialEventState>(); }
void EventInstance::SetFirstRun(const Value&) { Become<FirstRunEventState>(); }
void EventInstance::SetInProgress(const Value&) { Become<InProgressEventState>(); }
void EventInstance::SetInWarningPeriod(const Value&) { Become<WarningPeriodEventState>(); }
void EventInstance::EndEvent(const Value&) { Become<EndedEventState>(); }

Task<> EventInstance::LoadIconButtonPrefab() {
  if (_iconButtonPrefab || !config || !config->iconButtonConfig.iconButtonRef) co_return;
  const std::string address = config->iconButtonConfig.iconButtonRef.address;
  // A failed download ends the load quietly; the event goes on without a button, because it is
  // never registered as a provider.
  if (!co_await Downloads::Start({address})->AsTask()) co_return;
  _iconButtonPrefabHandle = Assets::Load<SceneObject>(address);
  _iconButtonPrefab = co_await _iconButtonPrefabHandle.AsTask();
  // The event may have been terminated during the awaits. Registering now would leave a provider
  // behind, as Terminate has already unregistered it.
  if (!_iconButtonPrefab || _eventTerminating) co_return;
  if (const Shared<EventService> service = eventService.Lock();
      service && service->iconButtonService)
    service->iconButtonService->RegisterIconButtonProvider(Ref<IIconButtonProvider>(this));
}

// Always removes the button, but gives up the prefab only on request, so that a new button can be
// made later without another load.
void EventInstance::ReleaseIconButton(bool releaseIconButtonHandle) {
  if (_iconButton) {
    // Detached before the object is destroyed, so a click can no longer reach this instance
    // through the old button.
    _iconButton->OnButtonClicked.RemoveAll(this);
    Destroy(_iconButton->sceneObject);
    _iconButton = nullptr;
  }
  if (_iconButtonPrefab && releaseIconButtonHandle) {
    _iconButtonPrefab = nullptr;
    _iconButtonPrefabHandle.Release();
  }
}

// The button goes when a match starts, while the prefab stays loaded for the next
// DisplayIconButton.
void EventInstance::OnMatch3Started() { ReleaseIconButton(false); }

// A click acts as a time check, so an event whose end has passed can move on at that moment.
void EventInstance::OnIconButtonClicked() { ChooseNextState(); }

void EventInstance::Terminate() {
  // Set before anything else, so that a prefab load still under way sees it and does not register
  // the provider.
  _eventTerminating = true;
  NivoraPreLevelPopup::OnMetaToMatch3.RemoveAll(this);
  ReleaseIconButton(true);
  const Shared<EventService> service = eventService.Lock();
  if (service) {
    // SharedFrom needs the instance to be held by a Shared, so Terminate must not be called on one
    // that is not, nor from the destructor.
    service->CleanupEvent(SharedFrom(this));
    if (service->iconButtonService)
      service->iconButtonService->UnregisterIconButtonProvider(Ref<IIconButtonProvider>(this));
  }
  if (_stateMachine) _stateMachine->PopState();
}

bool EventInstance::HasEventCompleted(DateTime utcNow) const {
  const Shared<EventService> service = eventService.Lock();
  // Without a service the configuration is asked with a null memory card, so the decision rests on
  // what it makes of the time alone.
  return config && config->HasEventCompleted(utcNow, service ? service->memoryCard : nullptr);
}

void EventInstance::ChooseNextState() {
  const Shared<EventService> service = eventService.Lock();
  // Without a service there is no server time, and the state is left as it is; the device clock is
  // not used instead.
  if (!service || !service->timeService || !_stateMachine) return;
  // Keep the instance while its state may replace itself or terminate it.
  const Shared<EventInstance> self = SharedFrom(this);
  TellState(_stateMachine, &EventState::ChangeStateIfTime,
            service->timeService->GetServerTimeUtc());
}

// The states.

EventState::EventState(Shared<EventInstance> eventInstance)
    : _eventInstance(eventInstance), _eventService(eventInstance->eventService) {}

void EventState::MoveOnFromTheIntro(EventInstance& instance, DateTime utcNow) {
  if (instance.config->IsEventInWarningPeriod(utcNow, 0))
    instance.SetInWarningPeriod();
  else
    instance.SetInProgress();
}

bool EventState::HasViewedIntro(const EventInstance& instance) {
  // Without save data the intro counts as not viewed, which sends the event to the first run.
  const auto events = instance.saveData();
  return events && events->GetViewedIntro(instance.Id());
}

// Makes one move per check. If the end has already passed and the intro was seen, the first check
// leads to the warning period or the progress, and only the next one ends the event.
void InitialEventState::ChangeStateIfTime(DateTime utcNow) {
  const Shared<EventInstance> event = instance();
  if (!event) return;
  if (HasViewedIntro(*event))
    MoveOnFromTheIntro(*event, utcNow);
  else
    event->SetFirstRun();
}

void FirstRunEventState::Enter() {
  const Shared<EventInstance> event = instance();
  const Shared<EventService> service = _eventService.Lock();
  // Sent on entry and not in the time check, so repeated checks during the first run do not report
  // the start again.
  if (event && service && service->zuraService)
    service->zuraService->SendEventStartProgressEvent(event->GetZuraId());
}

void FirstRunEventState::ChangeStateIfTime(DateTime utcNow) {
  const Shared<EventInstance> event = instance();
  // Time alone does not end this state: until the save records the intro as viewed, every check
  // leaves the event here.
  if (event && HasViewedIntro(*event)) MoveOnFromTheIntro(*event, utcNow);
}

void InProgressEventState::ChangeStateIfTime(DateTime utcNow) {
  const Shared<EventInstance> event = instance();
  if (!event) return;
  // The end is tested before the warning period, so an event that was not checked for a long time
  // goes straight to its end instead of passing through the warning first.
  if (event->config->IsEventEnded(utcNow))
    event->EndEvent();
  else if (event->config->IsEventInWarningPeriod(utcNow, 0))
    event->SetInWarningPeriod();
}

void WarningPeriodEventState::ChangeStateIfTime(DateTime utcNow) {
  const Shared<EventInstance> event = instance();
  // The only way on is the end; this state does not return to the progress.
  if (event && event->config->IsEventEnded(utcNow)) event->EndEvent();
}

// There is no time check of its own here, so further calls of ChooseNextState leave an ended event
// as it is.
void EndedEventState::Enter() { SendEventEndedFlags(); }

void EndedEventState::SendEventEndedFlags() {
  const Shared<EventInstance> event = instance();
  if (!event) return;
  // The save is marked first and does not depend on the service's analytics: without those the
  // event still counts as complete.
  if (const auto events = event->saveData()) events->SetComplete(event->Id(), true);
  const Shared<EventService> service = _eventService.Lock();
  if (service && service->zuraService)
    service->zuraService->SendEventCompleteProgressEvent(event->GetZuraId());
}

}  // namespace quillmoor
