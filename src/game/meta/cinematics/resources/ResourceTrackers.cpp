/*
 * Loads the things a cinematic needs, prepares them on first use and counts their users. StartLoad
 * must come first, since an acquire without a load handle yields an empty result. An acquire then
 * waits for the load, runs InitializeResource while _isDirty is set and hands out the shared
 * instance. ReturnResource lowers the count and tells whether anyone is left, but frees nothing;
 * that is left to ReleaseResource. The subclasses differ in what they load and how they prepare
 * it.
 */
#include "game/meta/cinematics/resources/ResourceTrackers.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/meta/cinematics/DynamicTimelineBinding.h"
#include "game/meta/cinematics/conversation/ConversationCharacter.h"
#include "game/startup/timelines/AssetReferencePlayableDirector.h"

namespace quillmoor {

ENGINE_DESCRIBE(IResourceTracker) {}
ENGINE_DESCRIBE(BasicCinematicResourceTracker) {}
ENGINE_DESCRIBE(ConversationCharacterResourceTracker) {}
ENGINE_DESCRIBE(GameObjectResourceTracker) {}
ENGINE_DESCRIBE(ResourceTrackerPlayableDirector) {}

// The three defaults answer at once with an empty result, so a tracker overrides just the kind it
// can supply and callers must test what they get.
Task<ConversationCharacterPair> IResourceTracker::AcquireCharacter() {
  return CompletedTask(ConversationCharacterPair{});
}
Task<Ref<PlayableDirector>> IResourceTracker::AcquireDirector() {
  return CompletedTask(Ref<PlayableDirector>());
}
Task<Ref<SceneObject>> IResourceTracker::AcquireObject() {
  return CompletedTask(Ref<SceneObject>());
}

// The shared part.

void BasicCinematicResourceTracker::Construct(AssetReferenceQuillmoor reference,
                                              Ref<Transform> inactiveObjectsAnchor) {
  _isDirty = true;
  resourceAssetReference = std::move(reference);
  _resourceKey = resourceAssetReference.RuntimeKey();
  _inactiveObjectsAnchor = inactiveObjectsAnchor;
  _resourceUsage = 0;
}

void BasicCinematicResourceTracker::StartLoad() {
  // The handle is kept after the load, so calling this again does not load twice.
  if (_resourceTrackerOperationHandle) return;
  // An unset or invalid reference leaves the handle empty, which AcquireBase later reports as
  // false.
  if (!resourceAssetReference || !resourceAssetReference.IsKeyValid()) return;
  _resourceTrackerOperationHandle = GenerateAsyncOperationHandle();
}

Task<bool> BasicCinematicResourceTracker::AcquireBase() {
  if (!_resourceTrackerOperationHandle) co_return false;
  // Counted before the wait, so a user still waiting for the load is already included.
  ++_resourceUsage;
  if (!_resourceTrackerOperationHandle->IsDone()) {
    co_await *_resourceTrackerOperationHandle;
    // Someone who waited asks for preparation again even if another waiter has just done it, so
    // InitializeResource has to cope with being run more than once.
    _isDirty = true;
  }
  co_await RefreshResourceIfNecessary();
  co_return true;
}

Task<> BasicCinematicResourceTracker::RefreshResourceIfNecessary() {
  if (!_isDirty) co_return;
  // Cleared before the wait, so a call that arrives during preparation and finds the flag down
  // does not start another.
  _isDirty = false;
  co_await InitializeResource();
}

bool BasicCinematicResourceTracker::ReturnResource() {
  // Held at 0 so that extra returns cannot push it below. After two acquires the first return
  // leaves 1 and gives false, the second leaves 0 and gives true.
  _resourceUsage = std::max(0, _resourceUsage - 1);
  return _resourceUsage < 1;
}

void BasicCinematicResourceTracker::ReleaseResource() { ReleaseRoutine(); }

Task<> BasicCinematicResourceTracker::ReleaseRoutine() {
  if (!_resourceTrackerOperationHandle) co_return;
  // A load still under way is waited for, as its result could not be released before it exists.
  // The user count is not consulted here, so the caller has to check it.
  if (!_resourceTrackerOperationHandle->IsDone()) co_await *_resourceTrackerOperationHandle;
  if (_loadSucceeded) ReleaseResourceAssetReference();
}

// Characters.

ConversationCharacterResourceTracker::ConversationCharacterResourceTracker(
    AssetReferenceConversationCharacterData reference, Ref<Transform> inactiveObjectsAnchor) {
  Construct(std::move(reference), inactiveObjectsAnchor);
}

Task<> ConversationCharacterResourceTracker::GenerateAsyncOperationHandle() {
  _data = co_await resourceAssetReference.Load<ConversationCharacterData>().AsTask();
  _loadSucceeded = _data != nullptr;
}

// Preparing again reuses the character made first, so the pair handed out stays live and no
// second instance is left behind.
Task<> ConversationCharacterResourceTracker::InitializeResource() {
  // A failed load also ends up here with null data, so it throws on acquire, whereas an invalid
  // reference gives an empty pair.
  if (!_data || !_data->model)
    throw std::runtime_error("The conversation character " + _resourceKey + " has no model");
  if (!_conversationCharacter) {
    const Ref<SceneObject> instance = Instantiate(_data->model, _inactiveObjectsAnchor, false);
    _conversationCharacter = instance->GetOrAddComponent<ConversationCharacter>();
  }
  co_await _conversationCharacter->Initialize();
}

Task<ConversationCharacterPair> ConversationCharacterResourceTracker::AcquireCharacter() {
  // Once the character exists AcquireBase is skipped, so the user has to be counted here instead.
  if (_conversationCharacter) {
    ++_resourceUsage;
  } else if (!co_await AcquireBase()) {
    co_return ConversationCharacterPair{};
  }
  if (!_acquiredOutput) _acquiredOutput = ConversationCharacterPair{_data, _conversationCharacter};
  co_await RefreshResourceIfNecessary();
  co_return *_acquiredOutput;
}

bool ConversationCharacterResourceTracker::ReturnResource() {
  const bool none = BasicCinematicResourceTracker::ReturnResource();
  // The character goes back under the inactive anchor on each return, whatever the count still is.
  if (_conversationCharacter)
    _conversationCharacter->transform->SetParent(_inactiveObjectsAnchor, false);
  return none;
}

void ConversationCharacterResourceTracker::ReleaseResourceAssetReference() {
  // The instance was made from the loaded data's model, so it goes before the asset is released.
  if (_conversationCharacter) Destroy(_conversationCharacter->sceneObject);
  resourceAssetReference.ReleaseAsset();
}

// Scene objects.

GameObjectResourceTracker::GameObjectResourceTracker(AssetReferenceGameObjectQuillmoor reference,
                                                     Ref<Transform> inactiveObjectsAnchor) {
  Construct(std::move(reference), inactiveObjectsAnchor);
}

std::string GameObjectResourceTracker::CleanName(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  // The search restarts from the beginning after each cut, so repeated marks go too:
  // "Lamp(Clone)(Clone)" becomes "Lamp".
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}

Task<> GameObjectResourceTracker::GenerateAsyncOperationHandle() {
  // Here the load itself makes the instance, unlike for characters, where only data is loaded and
  // InitializeResource makes the instance.
  _loadedInstance = co_await resourceAssetReference.InstantiateAsync(_inactiveObjectsAnchor);
  _loadSucceeded = bool(_loadedInstance);
}

Task<> GameObjectResourceTracker::InitializeResource() {
  // Adopting the loaded instance again changes nothing, and a name already cleaned stays as it is,
  // so a second preparation does no harm.
  _objectInstance = _loadedInstance;
  if (!_objectInstance)
    throw std::runtime_error("The cinematic object " + _resourceKey + " could not be made");
  _objectInstance->SetName(CleanName(_objectInstance->Name()));
  co_return;
}

Task<Ref<SceneObject>> GameObjectResourceTracker::AcquireObject() {
  if (_objectInstance) {
    ++_resourceUsage;
  } else if (!co_await AcquireBase()) {
    co_return Ref<SceneObject>();
  }
  const Ref<SceneObject> result = _objectInstance;
  co_await RefreshResourceIfNecessary();
  co_return result;
}

bool GameObjectResourceTracker::ReturnResource() {
  const bool none = BasicCinematicResourceTracker::ReturnResource();
  if (_loadedInstance) _loadedInstance->transform->SetParent(_inactiveObjectsAnchor, false);
  return none;
}

void GameObjectResourceTracker::ReleaseResourceAssetReference() {
  if (_loadedInstance) Destroy(_loadedInstance);
}

// Sub-timelines.

Task<> ResourceTrackerPlayableDirector::InitializeResource() {
  // Has to come first: it sets _objectInstance, or throws if there is none, so the line below can
  // use it untested.
  co_await GameObjectResourceTracker::InitializeResource();
  const auto loader = _objectInstance->GetComponent<AssetReferencePlayableDirector>();
  if (!loader) co_return;
  if (!loader->isSetupInProgressOrComplete) {
    // Turned off so that the sub-timeline does not start by itself when its object becomes active.
    if (const Ref<PlayableDirector> director = co_await loader->SetupDirector())
      director->playOnAwake = false;
  } else if (const auto binding = loader->dynamicTimelineBinding()) {
    // The director was already set up, or is being set up, elsewhere, so only its tracks are bound
    // again.
    binding->BindTimelineTracks();
  }
}

Task<Ref<PlayableDirector>> ResourceTrackerPlayableDirector::AcquireDirector() {
  const Ref<SceneObject> object = co_await AcquireObject();
  // Empty both when the object could not be acquired and when it carries no director. In the
  // second case the user has still been counted, so the object must be returned all the same.
  co_return object ? object->GetComponent<PlayableDirector>() : Ref<PlayableDirector>();
}

}  // namespace quillmoor
