/*
 * Ties a location's blackboard to the chapter that is running. The manager registers with the
 * system controller on Awake; Initialize then subscribes to the chapter's blackboard and loads the
 * location's saved events. From then on each chapter event passes through OnEventPlayed, which
 * drops the recorded ones that the location doesn't use and sends the rest to the location's own
 * blackboard. OnDestroy undoes the registration and the subscription.
 */
#include "game/meta/world/locations/LocationManager.h"

#include "engine/reflect/Describe.h"
#include "game/meta/world/chapters/ChapterManager.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(LocationManager) {
  type.Priority(-40);
  ENGINE_FIELDS(locationData);
}

LocationManager::LocationManager() : _blackboard(MakeShared<MetaBlackboard>()) {}

void LocationManager::Awake() {
  if (const auto controller = MetaSystemController::Find())
    controller->RegisterManager(MetaSystemControllerSource::Location, this);
}

void LocationManager::OnDestroy() {
  if (const auto controller = MetaSystemController::Find()) controller->RemoveManager(this);
  _blackboard->Reset();
  if (_chapterManager)
    _chapterManager->GetBlackboard()->onEventPlayed.Remove(this, &LocationManager::OnEventPlayed);
}

std::string LocationManager::GetBlackboardLocation() const { return locationData->uid(); }
std::string LocationManager::GetIdentifier() const { return locationData->uid(); }

std::vector<std::string> LocationManager::GetSetStrings(const std::string& setName) const {
  return locationData ? locationData->GetSetStrings(setName) : std::vector<std::string>{};
}

const StringSet* LocationManager::GetSet(const std::string& setName) const {
  return locationData ? locationData->GetSet(setName) : nullptr;
}

void LocationManager::Initialize(Action<Ref<MetaSystemManager>> onInitialized) {
  InitializeAsync(std::move(onInitialized));
}

// When the location's data or the chapter is missing, this ends without calling `onInitialized`,
// so a caller can't take the callback for granted.
Task<> LocationManager::InitializeAsync(Action<Ref<MetaSystemManager>> onInitialized) {
  _chapterManager = ChapterManager::Find();
  if (_chapterManager)
    _chapterManager->GetBlackboard()->onEventPlayed.Add(this, &LocationManager::OnEventPlayed);
  // Without its chapter the location's record can't be read: it needs the chapter's data.
  if (!locationData || !_chapterManager) co_return;
  co_await _blackboard->Load(Ref<IEventSetProvider>(locationData.get()),
                             _chapterManager->chapterData, Service::Get<MemoryCard>());
  if (onInitialized) onInitialized(this);
}

// Only recorded events are filtered, since they would enter this location's firing order and its
// save. An unrecorded one leaves no trace, so it goes through whether the location knows it or
// not.
void LocationManager::OnEventPlayed(std::string eventName, std::string contextdata,
                                    bool shouldRecord, bool allowsRepeats) {
  if (shouldRecord && !IsEventValid(eventName)) return;
  _blackboard->SendEvent(eventName, contextdata, shouldRecord, allowsRepeats);
}

// With no data to ask, an event counts as valid when something on this blackboard listens for it.
bool LocationManager::IsEventValid(const std::string& eventName) const {
  return locationData ? locationData->IsTargetEventUsed(eventName)
                      : _blackboard->HasListenersForEvent(eventName);
}

}  // namespace quillmoor
