/*
 * Announces a location scene as soon as it wakes and finds its spokes by name, so that listeners
 * can reach their cameras.
 */
#include "game/meta/world/locations/LocationScene.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(HubLocation) { ENGINE_FIELDS(_camera); }
ENGINE_DESCRIBE(SpokeLocation) { ENGINE_FIELDS(_camera); }
ENGINE_DESCRIBE(LocationScene) { ENGINE_FIELDS(_hubLocation, _spokeLocations); }

void LocationScene::Awake() { LocationSceneLoaded.Raise(this); }

// The match is exact and case-sensitive. Empty slots are skipped, and null means that no spoke has
// the name.
Ref<SpokeLocation> LocationScene::GetSpokeLocation(std::string_view spokeLocationName) const {
  for (const Ref<SpokeLocation>& spoke : _spokeLocations)
    if (spoke && spoke->Name() == spokeLocationName) return spoke;
  return nullptr;
}

}  // namespace quillmoor
