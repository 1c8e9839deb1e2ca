/*
 * Runs queued cinematics one after another. A request joins the queue, and when it is alone there
 * it is spawned at once: the spawn awaits the one cached cinematic object, initialises it with
 * this manager as its resource provider and hands it to the requester. The request stays at the
 * front of the queue while its cinematic plays. A cancel runs TerminateCinematic, which cleans and
 * parks the object, then ProgressOnCinematicQueue, which drops the request and either starts the
 * next or shows the scene again. Resources are lent through trackers keyed by address, which stay
 * in the map after a return so that later cinematics can reuse them.
 */
#include "game/meta/cinematics/CinematicManager.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/resources/ResourceTrackers.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/meta/quests/listeners/QuestMetadata.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(CinematicManager) {
  ENGINE_FIELDS(_cinematicPrefab, _groupsToDisableDuringcinematic, _inactiveResourcesAnchor);
}

namespace {

// Gives an empty name when the configuration or its timeline is missing, so the logging code needs
// no null check of its own.
std::string TimelineName(const Shared<CinematicConfiguration>& configuration) {
  return configuration && configuration->timelineAsset ? configuration->timelineAsset->name
                                                       : std::string();
}

}  // namespace

// The cinematic is requested here without waiting for it, so that its prefab is already loading,
// or loaded, when the first spawn awaits the same instantiation.
void CinematicManager::Initialize(Ref<RoomProgressionManager> progressionManager) {
  _metaGameObjectGroupManager = Service::Get<MetaGameObjectGroupManager>();
  _logReporter = Service::Get<ILogReporter>();
  _progressionManager = progressionManager;
  GetCinematic();
}

// The new state is stored before the event is raised, so a listener that reads state() sees the
// value it was told of.
void CinematicManager::SetState(State state) {
  _state = state;
  OnCinematicManagerStateChanged(state);
}

// Starts the cinematic directly if the queue was empty; otherwise it waits for
// ProgressOnCinematicQueue to reach it. For an ignored duplicate the callback is not kept and the
// quest's metadata is not processed.
void CinematicManager::SetupCinematic(Shared<CinematicConfiguration> cinematicConfiguration,
                                      Action<Ref<Cinematic>> onCinematicSpawnedCallback,
                                      Shared<Quest> quest) {
  if (std::ranges::find(_executingCinematicCinematicConfigurations, cinematicConfiguration) !=
      _executingCinematicCinematicConfigurations.end())
    return;
  _executingCinematicCinematicConfigurations.push_back(cinematicConfiguration);
  _executingCinematics.push_back({cinematicConfiguration, std::move(onCinematicSpawnedCallback)});
  // A size of 1 means that nothing was running before this request. With a second request the size
  // is 2, the scene is already hidden and the back button already locked, so nothing more is done
  // until its turn comes.
  if (_executingCinematics.size() == 1) {
    ProcessCinematicQueue();
    ChangeHideableObjectStatus(true);
    ChangeAndroidBackButtonLockStatus(true);
  }
  // The metadata takes effect when the cinematic is queued, even if others still have to play
  // before it.
  if (quest) ProcessQuestMetadata(quest);
}

void CinematicManager::ProcessCinematicQueue() {
  if (_executingCinematics.empty()) return;
  SpawnCinematic(_executingCinematics.front());
}

// The request is taken by value: the coroutine outlives the call that started it, and its queue
// entry may be popped while it is suspended.
Task<> CinematicManager::SpawnCinematic(Request request) {
  SetState(State::CreatingCinematic);
  if (!request.configuration) {
    request.callback(nullptr);
    co_return;
  }
  const std::string timelineName = TimelineName(request.configuration);
  if (_logReporter) _logReporter->SendBreadCrumb("Starting Quest Cinematic: " + timelineName);
  const Ref<Cinematic> cinematic = co_await GetCinematic();
  if (cinematic) {
    cinematic->transform->SetParent(nullptr);
    // A cinematic that cannot start is cancelled, which releases the scene and the queue, so the
    // quest can be tried again.
    std::exception_ptr failure;
    // The exception is kept rather than handled in the catch block, so that success and failure
    // both pass through the subscription and the assignment below before they part.
    try {
      co_await cinematic->Initialize(request.configuration, Ref<ICinematicResourcesProvider>(this));
    } catch (...) {
      failure = std::current_exception();
    }
    // Both lines must come before CancelCinematic below: the handler is what terminates the
    // cinematic and advances the queue, and TerminateCinematic works on generatedCinematic.
    cinematic->OnCinematicCanceled.Add(this, &CinematicManager::OnCinematicCancelled);
    generatedCinematic = cinematic;
    if (failure) {
      // The requester hears of the cancel too, so its quest can be tried again unpaid.
      Log::Error("The cinematic {} could not start: {}", timelineName, MessageOf(failure));
      request.callback(cinematic);
      cinematic->CancelCinematic();
      co_return;
    }
    SetState(State::PlayingCinematic);
  }
  if (_logReporter)
    _logReporter->SetGameState(LogReporterKeys::GAME_STATE_IN_PROGRESS_QUEST, timelineName);
  request.callback(cinematic);
}

// Every caller shares one instantiation: the first call starts it and stores its task, and later
// calls await that task or get the cached component. If no instance comes out of it, the result is
// an empty reference.
Task<Ref<Cinematic>> CinematicManager::GetCinematic() {
  if (_cachedCinematic) co_return _cachedCinematic;
  if (!_cinematicInstantiationOperationHandle)
    _cinematicInstantiationOperationHandle =
        _cinematicPrefab.InstantiateAsync(_inactiveResourcesAnchor);
  // A local copy of the task keeps the awaited operation independent of the member while this
  // coroutine is suspended.
  const Task<Ref<SceneObject>> instantiation = *_cinematicInstantiationOperationHandle;
  const Ref<SceneObject> instance = co_await instantiation;
  if (!instance) co_return _cachedCinematic;
  _cachedCinematic = instance->GetComponent<Cinematic>();
  co_return _cachedCinematic;
}

// Drops the front request and moves on. With A and B queued, A is removed, B is spawned and the
// scene stays hidden; when B is removed in turn, the queue is empty, the state becomes Idle and
// the scene and back button are given back.
void CinematicManager::ProgressOnCinematicQueue() {
  generatedCinematic = nullptr;
  if (!_executingCinematics.empty()) {
    // The configuration is read from the front entry, so this has to precede the pop. Once erased,
    // the same configuration can be queued again.
    std::erase(_executingCinematicCinematicConfigurations,
               _executingCinematics.front().configuration);
    _executingCinematics.pop_front();
  }
  if (_executingCinematics.empty()) {
    if (_logReporter) _logReporter->SetGameState(LogReporterKeys::GAME_STATE_IN_PROGRESS_QUEST, "");
    SetState(State::Idle);
  } else {
    ProcessCinematicQueue();
  }
  ChangeHideableObjectStatus(!_executingCinematics.empty());
  ChangeAndroidBackButtonLockStatus(!_executingCinematics.empty());
}

// Ends the current cinematic but leaves its request in the queue; ProgressOnCinematicQueue has to
// follow before another can start.
void CinematicManager::TerminateCinematic() {
  SetState(State::FinishingCinematic);
  if (generatedCinematic) {
    // The handler is detached before the clean-up, so a cancel raised during it would not re-enter
    // this method. The object is then parked under the inactive anchor instead of destroyed,
    // because GetCinematic hands the same one out again.
    generatedCinematic->OnCinematicCanceled.Remove(this, &CinematicManager::OnCinematicCancelled);
    generatedCinematic->CleanCinematicResources();
    generatedCinematic->transform->SetParent(_inactiveResourcesAnchor, false);
  }
  generatedCinematic = nullptr;
}

void CinematicManager::OnCinematicCancelled(Ref<Cinematic> cinematic) {
  if (cinematic)
    cinematic->OnCinematicCanceled.Remove(this, &CinematicManager::OnCinematicCancelled);
  TerminateCinematic();
  ProgressOnCinematicQueue();
}

// Does nothing at all without the group manager, not even to the camera or the HUD. Repeating a
// call with the same value is harmless for the hideables, since each is switched only if its
// current state differs.
void CinematicManager::ChangeHideableObjectStatus(bool isHidden) {
  if (!_metaGameObjectGroupManager) return;
  MetaCamera::Lock(isHidden);
  if (const auto hud = TopHudController::instance()) {
    if (isHidden) {
      // The HUD request is made under this object as its key, and the same key withdraws it below.
      hud->NegateHudElements(this, HudElement::All);
    } else {
      hud->UnnegateHudElements(this);
      ShowRoomProgressionMeter();
    }
  }
  for (const Ref<IHideable>& hideable :
       _metaGameObjectGroupManager->GetItemsInGroups<IHideable>(_groupsToDisableDuringcinematic)) {
    if (!hideable) continue;
    if (isHidden && !hideable->isHidden()) hideable->Hide();
    if (!isHidden && hideable->isHidden()) hideable->Show();
  }
}

void CinematicManager::ChangeAndroidBackButtonLockStatus(bool isLocked) {
  const auto input = InputManager::Instance();
  if (!input) return;
  if (isLocked) {
    input->LockAndroidBackButton(AndroidBackButtonLockContext::Cinematic);
  } else {
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Cinematic);
  }
}

void CinematicManager::MarkResourcesDirty() {
  for (const auto& [key, tracker] : _resourceTrackers) tracker->SetIsDirty(true);
}

// With releaseAll, resources still lent out are released too; without it, a tracker is asked to
// release only when its usage count is 0.
void CinematicManager::ReleaseCinematicResources(bool releaseAll) {
  for (const auto& [key, tracker] : _resourceTrackers) {
    if (releaseAll || tracker->resourceUsage() == 0) tracker->ReleaseResource();
  }
  _resourceTrackers.clear();
}

// Finds or creates the tracker of an address; null for a reference that is empty or has no valid
// key. The kind matters only on creation: an address already tracked returns its existing tracker.
// It is passed as an int because the header merely forward-declares IResourceTracker, so the
// nested Kind cannot be named there.
Shared<IResourceTracker> CinematicManager::TrackerFor(const AssetReference& reference, int kind) {
  if (!reference || !reference.IsKeyValid()) return nullptr;
  const auto found = _resourceTrackers.find(reference.address);
  if (found != _resourceTrackers.end()) return found->second;
  Shared<IResourceTracker> tracker;
  switch (IResourceTracker::Kind(kind)) {
    case IResourceTracker::Kind::Character:
      tracker = MakeShared<ConversationCharacterResourceTracker>(
          AssetReferenceConversationCharacterData(reference.address), _inactiveResourcesAnchor);
      break;
    case IResourceTracker::Kind::Director:
      tracker = MakeShared<ResourceTrackerPlayableDirector>(
          AssetReferenceGameObjectQuillmoor(reference.address), _inactiveResourcesAnchor);
      break;
    case IResourceTracker::Kind::Object:
      tracker = MakeShared<GameObjectResourceTracker>(
          AssetReferenceGameObjectQuillmoor(reference.address), _inactiveResourcesAnchor);
      break;
  }
  // Stored before loading starts, so a lookup of the same address made during StartLoad finds this
  // tracker rather than creating a second one.
  _resourceTrackers[reference.address] = tracker;
  tracker->StartLoad();
  return tracker;
}

Task<> CinematicManager::AcquireCinematicConfigurationAssets(
    Shared<CinematicConfiguration> configuration,
    std::shared_ptr<CinematicResourceProviderActions> actions) {
  if (!configuration) co_return;
  // Each resource gets its own task, so one slow load does not hold back the callbacks of the
  // others. Callbacks can therefore arrive in another order than the lists have.
  std::vector<Task<>> acquisitions;
  for (const auto& reference : configuration->charactersReferences) {
    const auto tracker = TrackerFor(reference, int(IResourceTracker::Kind::Character));
    if (!tracker) continue;
    // The tracker and the actions are parameters, not captures: a coroutine copies its parameters
    // into its frame, whereas captures would die with this temporary lambda at the end of the
    // statement.
    acquisitions.push_back([](Shared<IResourceTracker> tracker,
                              std::shared_ptr<CinematicResourceProviderActions> actions) -> Task<> {
      const ConversationCharacterPair pair = co_await tracker->AcquireCharacter();
      if (actions) actions->OnConversationCharacterLoaded(pair.data, pair.character);
    }(tracker, actions));
  }
  for (const auto& reference : configuration->dynamicPlayableDirectors) {
    const auto tracker = TrackerFor(reference, int(IResourceTracker::Kind::Director));
    if (!tracker) continue;
    acquisitions.push_back([](Shared<IResourceTracker> tracker,
                              std::shared_ptr<CinematicResourceProviderActions> actions) -> Task<> {
      const Ref<PlayableDirector> director = co_await tracker->AcquireDirector();
      if (actions) actions->OnSubTimelineLoaded(director);
    }(tracker, actions));
  }
  for (const auto& reference : configuration->genericGameObjects) {
    const auto tracker = TrackerFor(reference, int(IResourceTracker::Kind::Object));
    if (!tracker) continue;
    acquisitions.push_back([](Shared<IResourceTracker> tracker,
                              std::shared_ptr<CinematicResourceProviderActions> actions) -> Task<> {
      const Ref<SceneObject> object = co_await tracker->AcquireObject();
      if (actions) actions->OnGenericGameObjectLoaded(object);
    }(tracker, actions));
  }
  co_await WhenAll(std::move(acquisitions));
}

void CinematicManager::ReturnCinematicConfigurationAssets(
    Shared<CinematicConfiguration> configuration) {
  if (!configuration) return;
  // Mirrors the acquisition entry by entry, so an address listed twice is acquired twice and
  // returned twice. The tracker stays in the map, and an address without one is passed over.
  const auto giveBack = [this](const AssetReference& reference) {
    if (!reference) return;
    const auto found = _resourceTrackers.find(reference.address);
    if (found != _resourceTrackers.end()) found->second->ReturnResource();
  };
  for (const auto& reference : configuration->charactersReferences) giveBack(reference);
  for (const auto& reference : configuration->dynamicPlayableDirectors) giveBack(reference);
  for (const auto& reference : configuration->genericGameObjects) giveBack(reference);
}

void CinematicManager::OnDestroy() {
  if (generatedCinematic) Destroy(generatedCinematic->sceneObject);
  ReleaseCinematicResources(true);
}

}  // namespace quillmoor
namespace quillmoor {

void CinematicManager::ShowRoomProgressionMeter() {
  if (!_progressionManager) return;
  if (const Ref<RoomProgressionMeter> meter = _progressionManager->roomProgressionMeter()) {
    if (meter->isHidden()) meter->Show();
    return;
  }
  // Removing first keeps a single subscription when the scene is shown several times before the
  // meter exists.
  _progressionManager->OnRoomProgressionMeterUpdated.Remove(
      this, &CinematicManager::ShowRoomProgressionMeterWhenAvailable);
  _progressionManager->OnRoomProgressionMeterUpdated.Add(
      this, &CinematicManager::ShowRoomProgressionMeterWhenAvailable);
}

// Waits through updates that carry no meter; the first real one ends the subscription and shows
// it.
void CinematicManager::ShowRoomProgressionMeterWhenAvailable(Ref<RoomProgressionMeter> meter) {
  if (!meter) return;
  if (_progressionManager)
    _progressionManager->OnRoomProgressionMeterUpdated.Remove(
        this, &CinematicManager::ShowRoomProgressionMeterWhenAvailable);
  if (meter->isHidden()) meter->Show();
}

void CinematicManager::ProcessQuestMetadata(Shared<Quest> quest) {
  if (!quest->data) return;
  if (!_questMetadata) _questMetadata = std::make_shared<QuestMetadata>();
  for (const QuestMetadata::Type type : quest->data->questMetadata) {
    const auto processor = _questMetadata->GetQuestMetadataTypeProcessor(type);
    if (!processor) continue;
    // The processor is disposed of on both paths. An exception still travels on to the caller of
    // SetupCinematic, and the remaining metadata types are then not processed.
    try {
      processor->ProcessMetadataForCinematicSetup();
    } catch (...) {
      processor->Dispose();
      throw;
    }
    processor->Dispose();
  }
}

}  // namespace quillmoor
