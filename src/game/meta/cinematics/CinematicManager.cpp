#include "game/meta/cinematics/CinematicManager.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/resources/ResourceTrackers.h"

namespace quillmoor {

ENGINE_DESCRIBE(CinematicManager) {
  ENGINE_FIELDS(_cinematicPrefab, _groupsToDisableDuringcinematic, _inactiveResourcesAnchor);
}

void CinematicManager::Initialize(Ref<RoomProgressionManager> progressionManager) {
  NotBuiltYet("cinematics");
}

void CinematicManager::SetupCinematic(Shared<CinematicConfiguration>,
                                      Action<Ref<Cinematic>> onCinematicSpawnedCallback,
                                      Shared<Quest>) {
  NotBuiltYet("cinematics");
  onCinematicSpawnedCallback(nullptr);
}

void CinematicManager::TerminateCinematic() { NotBuiltYet("cinematics"); }
void CinematicManager::ProgressOnCinematicQueue() { NotBuiltYet("cinematics"); }
void CinematicManager::ChangeHideableObjectStatus(bool) { NotBuiltYet("cinematics"); }
void CinematicManager::ChangeAndroidBackButtonLockStatus(bool) { NotBuiltYet("cinematics"); }
void CinematicManager::MarkResourcesDirty() { NotBuiltYet("cinematics"); }
void CinematicManager::ReleaseCinematicResources(bool) { NotBuiltYet("cinematics"); }

Task<> CinematicManager::AcquireCinematicConfigurationAssets(
    Shared<CinematicConfiguration>, std::shared_ptr<CinematicResourceProviderActions>) {
  NotBuiltYet("cinematics");
  return {};
}

void CinematicManager::ReturnCinematicConfigurationAssets(Shared<CinematicConfiguration>) {
  NotBuiltYet("cinematics");
}

void CinematicManager::OnDestroy() {}

}  // namespace quillmoor
