/*
 * Destroys the tiles of one colour as a growing trigger volume reaches them. Each valid tile that
 * enters starts its own routine, which shakes it, waits and strikes it, while `LogicChain` grows
 * the volume and then waits for the count of pending tiles to reach zero.
 */
#include "game/match3/effects/powerups/OneColorDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

constexpr float kVolumeScale = 20;

}  // namespace

ENGINE_DESCRIBE(OneColorDestroyEffect) {
  ENGINE_FIELDS(graphicEffectPrefab, affectedTileGraphicPrefab, triggerListener, effectOnTileDelay,
                colliderScaleDuration, vibrateTime, shakeAmount);
}

void OneColorDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  destroyEffectType = "LaserCanon";
  AttachTo(owner);
  // Subscribed before `LogicChain` enables the collider, so that the first tiles to enter are not
  // missed.
  triggerListener->OnTileEntered.Add(this, [this](Ref<AbstractTile> tile) {
    if (IsValidTarget(tile)) StartRoutine(DelayedTileDestruction(tile));
  });
  StartRoutine(LogicChain());
}

bool OneColorDestroyEffect::IsValidTarget(Ref<AbstractTile> tile) const {
  return TriggerTile::IsValidTarget(tile, destroyColor);
}

Routine OneColorDestroyEffect::LogicChain() {
  PlayDestroySound();
  // Matching tiles are held before the volume grows, and released together once the last has been
  // struck.
  for (const auto& tile : Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard()) {
    if (IsValidTarget(tile)) toResetGravityTiles.Hold(tile);
  }
  triggerListener->EnableCollider();
  EffectVisuals::Attach(graphicEffectPrefab, transform);
  co_await tween::Scale(triggerListener, kVolumeScale, colliderScaleDuration);
  EffectTargets::CloseVolume(triggerListener);
  co_await While([this] { return tilesToDestroyCount > 0; });
  toResetGravityTiles.ReleaseAll();
  OnEffectFinished(this);
  Destroy(sceneObject);
}

Routine OneColorDestroyEffect::DelayedTileDestruction(Ref<AbstractTile> tile) {
  const auto vibration = EffectVisuals::Vibrate(tile, vibrateTime, shakeAmount);
  const auto mark = EffectVisuals::AttachToTile(affectedTileGraphicPrefab, tile);
  // Counted before the first wait. With the default times, a tile reached at 0.1 seconds is struck
  // at 0.7, long after the growth ends at 0.4, and the count keeps the effect alive until then.
  ++tilesToDestroyCount;
  tile->SetCantBeTarget(true);
  co_await Seconds(effectOnTileDelay);
  // No wait separates this from the strike, so `LogicChain` cannot end the effect in between.
  --tilesToDestroyCount;
  EffectVisuals::Calm(vibration);
  Destroy(mark);
  EffectTargets::HitCollateralBlockers(tile, GetDestroyEffectType());
  EffectTargets::Strike(tile, GetDestroyEffectType());
}

}  // namespace quillmoor
