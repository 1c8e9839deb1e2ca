/*
 * Leaves an effect chosen by the owner's colour, at the owner's position and rotation, when the
 * controller starts.
 */
#include "game/match3/effects/classic/TileDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TileDestroyEffect) {}
ENGINE_DESCRIBE(HoloTriggerDestroyEffectController) { ENGINE_FIELDS(DestroyEffectsPrefabsArray); }

void HoloTriggerDestroyEffectController::Start() {
  const auto owner = ownerTile();
  // Colour 1 takes element 0. Without an owner or a prefab nothing is spawned.
  const auto prefab =
      owner ? ListExtensions::TryGetElement(DestroyEffectsPrefabsArray, owner->tileColor - 1)
            : nullptr;
  if (prefab)
    Instantiate(prefab, owner->transform->Position(), owner->transform->Rotation(), FxPool());
}

}  // namespace quillmoor
