/*
 * Destroys the tiles in a square that grows from the owner. Explode does the shared work: it
 * subscribes to the trigger volume, grows it and pauses, while the listener fills tilesToDestroy.
 * The list is therefore complete only once Explode has been awaited, and each LogicChain destroys
 * it after that.
 */
#include "game/match3/effects/classic/BombDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AreaDestroyEffect) {
  ENGINE_FIELDS(triggerTransform, explosionSpreadTime, delayAfterExplosionSpread);
}
ENGINE_DESCRIBE(BombDestroyEffect) {}
ENGINE_DESCRIBE(BombBombDestroyEffect) {}
ENGINE_DESCRIBE(ShieldEffect) { ENGINE_FIELDS(shieldTrigger, numNeighborLayersToExplode); }

Routine AreaDestroyEffect::Spread(Ref<Transform> volume, int rings, float seconds) {
  // For one ring the factor runs from 1.15 to 2, for two rings to 4, as each ring adds to both
  // sides.
  volume->SetLocalScale(EffectTargets::CellScale(1.15f));
  co_await tween::Scale(volume, EffectTargets::CellScale(2 * float(rings)), seconds)
      .SetEase(Ease::Linear);
}

Routine AreaDestroyEffect::Explode(Ref<AbstractTile> owner, int rings) {
  AttachTo(owner);
  // Subscribed before the volume grows, so that tiles entering on the first steps are collected
  // too.
  triggerTransform->GetComponent<TilesTriggerListener>()->OnTileEntered.Add(
      this, [this](Ref<AbstractTile> tile) {
        if (tile->isDestructible() && !tile.Is<TimeBombTile>() && tile != ownerTile())
          CatchTile(tile, tilesToDestroy);
      });
  owner->BreakGem();
  PlayDestroySound();
  co_await Spread(triggerTransform, rings, explosionSpreadTime);
  co_await Seconds(delayAfterExplosionSpread);
}

Routine BombDestroyEffect::LogicChain(Ref<AbstractTile> owner) {
  co_await Explode(owner, /*rings=*/1);
  EffectTargets::FinishTrigger(owner);
  PlayDestroySound();
  DestroyCollected(tilesToDestroy);
  // The listener skips the owner, so it is not in tilesToDestroy and has to go separately. It may
  // also have vanished during the waits.
  if (owner && !owner->isTrigger) owner->Destroy();
  OnEffectFinished(this);
}

Routine BombBombDestroyEffect::LogicChain(Ref<AbstractTile> owner) {
  co_await Explode(owner, /*rings=*/2);
  DestroyCollected(tilesToDestroy);
  OnEffectFinished(this);
}

void ShieldEffect::InitEffect(Ref<AbstractTile> owner, Vec3 position) {
  effectOwner = owner;
  shieldTrigger->SetPosition(position);
  shieldTrigger->SetLocalScale(EffectTargets::CellScale(numNeighborLayersToExplode * 1.2f));
}

}  // namespace quillmoor
