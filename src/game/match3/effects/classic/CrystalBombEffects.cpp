/*
 * Runs the crystal bomb attacks. LogicChain charges the piece, hands over to the subclass's Attack
 * and finishes the effect afterwards. Every Attack picks its targets first and then calls
 * FinishPieces, because the choice is asked of the bomb itself. The carrying variants add a second
 * stage: when the trail has arrived, OpenArea shows a trigger volume at the target, and the tiles
 * it collects are destroyed together.
 */
#include "game/match3/effects/classic/CrystalBombEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "game/match3/effects/classic/BombDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrailingCrystalBombEffect) {
  ENGINE_FIELDS(absorbParticlesPrefab, releaseParticlesPrefab, absorbTime, trailPrefab);
}
ENGINE_DESCRIBE(CrystalBombDestroyEffect) {
  ENGINE_FIELDS(impactParticlesPrefab, effectTravelTime, timeToDestroyAfterHit);
}
ENGINE_DESCRIBE(CrystalBombCrystalBombDestroyEffect) { ENGINE_FIELDS(trailTravelTime); }
ENGINE_DESCRIBE(CarryingCrystalBombEffect) { ENGINE_FIELDS(trailTravelTime, triggerTransform); }
ENGINE_DESCRIBE(CrystalBombBombDestroyEffect) {
  ENGINE_FIELDS(bombParticles, explosionSpreadTime, delayAfterExplosionSpread);
}
ENGINE_DESCRIBE(CrystalBombDirectionalDestroyEffect) {
  ENGINE_FIELDS(mainParticleSystem, secondParticleSystem, scaleSpeed, durationOffset);
}

void TrailingCrystalBombEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  AttachTo(owner);
  _crystalBomb = owner.As<CrystalBombTile>();
  StartRoutine(LogicChain());
}

Routine TrailingCrystalBombEffect::LogicChain() {
  // Raised before the first wait and dropped after Attack. An Attack that finds no target returns
  // early but still comes back here, so the action does not stay pending.
  _crystalBomb->SetPendingAction(true);
  PlayDestroySound();
  // Both prefabs are needed for a charge; if either is missing, the wait is skipped as well.
  if (absorbParticlesPrefab && releaseParticlesPrefab) {
    EffectVisuals::Spawn(absorbParticlesPrefab, transform->Position(), absorbTime);
    co_await Seconds(absorbTime);
    EffectVisuals::Spawn(releaseParticlesPrefab, transform->Position(),
                         EffectVisuals::kLongLifetime);
  }
  co_await Attack();
  _crystalBomb->SetPendingAction(false);
  OnEffectFinished(this);
}

void TrailingCrystalBombEffect::FinishPieces() {
  _crystalBomb->useDestroyEffect = false;
  EffectTargets::FinishTrigger(_crystalBomb);
  const auto partner = _crystalBomb->theOtherTileSwitched;
  // A tile that was only swapped with the bomb stays on the board; it goes only when the two are
  // combined.
  if (!partner || !_crystalBomb->isTriggerCombined) return;
  partner->tileGraphicController->NullifyDestroyRendererPrefab();
  partner->Destroy(/*useEffect=*/false);
}

Routine CrystalBombDestroyEffect::Attack() {
  const auto target = _crystalBomb->GetBestTarget().tile;
  FinishPieces();
  if (!target) co_return;
  PlayDestroySound();
  co_await FlyTrail(trailPrefab, target, effectTravelTime);
  // The target can be destroyed by something else while the trail is in the air, so it is tested
  // again before its position is read.
  if (!target) co_return;
  EffectVisuals::Spawn(impactParticlesPrefab, target->transform->Position(),
                       EffectVisuals::kLongLifetime);
  target->tileGraphicController->SpawnHitByTriggerRenderer();
  co_await Seconds(timeToDestroyAfterHit);
  if (target) PlayDestroySound();
  DestroyWithCollateralHits(target);
}

Routine CrystalBombCrystalBombDestroyEffect::Attack() {
  constexpr int kTargets = 3;
  const auto targets = _crystalBomb->GetBestTargets(kTargets);
  FinishPieces();
  // Both loops follow the length of the returned list, not kTargets. The trails leave together,
  // and one wait covers them all.
  for (const auto& target : targets) FlyTrail(trailPrefab, target.tile, trailTravelTime);
  co_await Seconds(trailTravelTime);
  for (const auto& target : targets) {
    if (target.tile) PlayDestroySound();
    DestroyWithCollateralHits(target.tile);
  }
}

Routine CarryingCrystalBombEffect::Attack() {
  const auto target = _crystalBomb->GetBestTarget().tile;
  FinishPieces();
  if (!target) co_return;
  triggerTransform->GetComponent<TilesTriggerListener>()->OnTileEntered.Add(
      this, [this](Ref<AbstractTile> tile) {
        // With a bomb as partner, time bombs are left alone; with a line piece they are collected
        // like other tiles.
        if (tile->isDestructible() && !(SparesTimeBombs() && tile.Is<TimeBombTile>()))
          CatchTile(tile, tilesToDestroy);
      });
  // Stored before the flight, so the area still opens at this place if the target is gone by the
  // time the trail arrives.
  const Vec3 targetTilePosition = target->transform->Position();
  PlayDestroySound();
  FlyTrail(trailPrefab, target, trailTravelTime);
  co_await Seconds(trailTravelTime);
  co_await OpenArea(targetTilePosition);
  DestroyCollected(tilesToDestroy);
}

void CarryingCrystalBombEffect::ShowAt(Ref<SceneNode> part, Vec3 position) {
  // Moved before it is switched on, so that a volume does not collect tiles at its old place.
  part->transform->SetPosition(position);
  part->sceneObject->SetActive(true);
}

Routine CrystalBombBombDestroyEffect::OpenArea(Vec3 position) {
  ShowAt(triggerTransform, position);
  ShowAt(bombParticles, position);
  // Uses the same growth as a single bomb, from a factor of 1.15 to 2.
  co_await AreaDestroyEffect::Spread(triggerTransform->transform, /*rings=*/1, explosionSpreadTime);
  co_await Seconds(delayAfterExplosionSpread);
}

void CrystalBombDirectionalDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                              const ValueList& parameters) {
  // Set before the base call, which starts the routine that reads it. Without a parameter the line
  // is a row.
  isVertical = !parameters.empty() && parameters.front().As<bool>();
  Base::InitAndLaunchEffect(owner, parameters);
}

Routine CrystalBombDirectionalDestroyEffect::OpenArea(Vec3 position) {
  for (const auto& part : {triggerTransform->transform, mainParticleSystem->transform,
                           secondParticleSystem->transform}) {
    if (isVertical) part->Rotate({0, 90, 0});
    ShowAt(part, position);
  }
  // Starting at the offset shortens the stretch: a duration of 1 with an offset of 0.2 leaves 0.8
  // seconds.
  for (float time = durationOffset; time < mainParticleSystem->duration;
       time += Time::DeltaTime()) {
    EffectTargets::Stretch(triggerTransform, scaleSpeed);
    co_await NextFrame();
  }
  mainParticleSystem->Stop();
}

}  // namespace quillmoor
