/*
 * Gives effects a common ending and shared ways to destroy tiles and send trails. Awake ties
 * removal to OnEffectFinished, so a subclass that overrides Awake has to call the base version.
 * AbsorbingEffect adds an opening animation that runs as a routine.
 */
#include "game/match3/effects/common/SelfRemovingEffect.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(SelfRemovingEffect) {}
ENGINE_DESCRIBE(AbsorbingEffect) {
  ENGINE_FIELDS(absorbingEnergyParticlesPrefab, explosionParticlesPrefab);
}

void SelfRemovingEffect::Awake() {
  Base::Awake();
  OnEffectFinished.Add(this, [this] {
    // A tile caught in the rest of this frame would stay broken for good.
    for (const auto& volume : GetComponentsInChildren<Collider>()) volume->SetEnabled(false);
    Destroy(sceneObject);
  });
}

RoutineHandle SelfRemovingEffect::FlyTrail(Ref<SceneObject> prefab, Ref<AbstractTile> target,
                                           float seconds) {
  if (!prefab || !target) return nullptr;
  const auto trail = SpawnTrail(prefab);
  EffectVisuals::Face(trail, target->transform->Position());
  // The routine belongs to the trail rather than to this effect, so removing the effect does not
  // cut the flight short.
  return StartRoutineFor(trail, MoveTrailToAndDestroy(trail, target->transform, seconds));
}

void SelfRemovingEffect::DestroyCollected(TileList& tiles) {
  // The list is emptied before the first Destroy(), so tiles added to it during the destruction
  // neither disturb this loop nor get lost.
  for (const auto& tile : std::exchange(tiles, {})) {
    if (tile) tile->Destroy();
  }
}

void SelfRemovingEffect::DestroyWithCollateralHits(Ref<AbstractTile> tile) {
  if (!tile) return;
  EffectTargets::HitCollateralBlockers(tile);
  tile->Destroy();
}

Routine AbsorbingEffect::SpawnAndLaunchAnimation() {
  if (!absorbingEnergyParticlesPrefab || !explosionParticlesPrefab) co_return;
  const float absorbDuration = EffectVisuals::Duration(absorbingEnergyParticlesPrefab);
  const tween::Tween vibration = VibrateTile(0.02f, 0.05f);
  // The energy particles last exactly as long as the wait below, so they vanish just as the tile
  // is calmed and the explosion appears.
  Destroy(EffectVisuals::AttachToTile(absorbingEnergyParticlesPrefab, ownerTile()), absorbDuration);
  co_await Seconds(absorbDuration);
  EffectVisuals::Calm(vibration);
  EffectVisuals::Spawn(explosionParticlesPrefab, transform->Position(),
                       EffectVisuals::kLongLifetime);
}

}  // namespace quillmoor
