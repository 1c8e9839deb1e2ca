/*
 * Runs a colour bomb from launch to removal as a chain of coroutines. InitAndLaunchEffect records
 * the owner, its position and the target colour; LogicChain then stops the refill, marks targets,
 * waits out the first stage, finishes the swapped pair and grows the trigger volume. The volume's
 * callbacks, bound in Awake, pass what it touches to the subclass, which counts its delayed hits
 * in _tilesToDestroyCount. Once no work is left, OnEffectFinished leads to the explosion and the
 * removal of the object. The refill stop and the closed cells reach beyond this object, so
 * OnDestroy releases them as well.
 */
#include "game/match3/effects/rainbow/AbstractZRDestroyEffect_ColorBomb.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/spawners/PipeSpawnerTile.h"
#include "game/match3/legacy/surprise/SurpriseBlockerTile.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/snow/SnowConeTile.h"
#include "game/match3/obstacles/snow/SnowTile.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

constexpr float kExplosionLifetime = 2;

// A pipe spawner is hit whatever stood beside it. A blocker needs its flag set and a hit tile that
// is not itself a blocker, so obstacles do not pass hits on to one another.
bool TakesCollateralHit(Ref<AbstractTile> neighbor, Ref<AbstractTile> hitTile) {
  if (!neighbor) return false;
  if (neighbor.Is<PipeSpawnerTile>()) return true;
  const auto blocker = neighbor.As<BlockerTile>();
  return blocker && blocker->hasColateralHits && !hitTile.Is<BlockerTile>();
}

}  // namespace

ENGINE_DESCRIBE(AbstractZRDestroyEffect_ColorBomb) {
  ENGINE_FIELDS(absorbingEnergyParticlesPrefab, explosionParticlesPrefab, graphicEffectPrefab,
                graphicEffectPrefabDestroyDelay, affectedTileGraphicPrefab, triggerListener,
                effectOnTileDelay, colliderScaleSize, colliderScaleDuration, colliderScaleDelay,
                vibrateTime, shakeAmount, vibratesCB, blocksTilesGravity, firstStageDuration,
                sendGraphicEffectToFXPool, launchGraphicEffectEarly, graphicLaunchDelay);
}

void AbstractZRDestroyEffect_ColorBomb::Awake() {
  Base::Awake();
  SetDestroyEffectType();
  // Both pointers name virtual methods, so the subclass's override is what the volume calls.
  triggerListener->OnTileEntered.Add(this, &Self::OnTileEnteredColorBombTrigger);
  triggerListener->OnBoardPieceEntered.Add(this, &Self::OnBoardPieceEnteredColorBombTrigger);
  OnEffectFinished.Add(this, &Self::OnColorBombDestroyEffectFinished);
}

// Covers an effect that is torn down before its chain has finished. Without this the static refill
// stop would stay set for the rest of the game.
void AbstractZRDestroyEffect_ColorBomb::OnDestroy() {
  ResumeSpawning();
  piecesAllowLocked.OpenAll();
  Base::OnDestroy();
}

void AbstractZRDestroyEffect_ColorBomb::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                            const ValueList& parameters) {
  SetOwnerTile(owner);
  // Keeps the owner from being destroyed while the bomb charges. FinishSwappedPieces lifts this
  // again for a trigger.
  owner->SetIsDestructible(false);
  owner->SetDestroyedBy(GetDestroyEffectType());
  // Copied now because the owner may be gone when the later graphics ask for GraphicPosition.
  originOwnerTilePos = owner->transform->Position();
  originOwnerTileLocalPos = owner->transform->LocalPosition();
  // The emptiness test must come first, as front() on an empty list is undefined. For a trigger
  // with destroyColor 3 and tileColor 5, no parameters give 3 and a leading true gives 5. An owner
  // that is not a trigger gives its tileColor either way.
  const bool usesOwnColor = !parameters.empty() && parameters.front().As<bool>();
  const auto trigger = owner.As<TriggerTile>();
  destroyColor = trigger && !usesOwnColor ? trigger->destroyColor : owner->tileColor;
  EffectVisuals::Place(this, originOwnerTilePos);
  StartRoutine(LogicChain());
}

Routine AbstractZRDestroyEffect_ColorBomb::LogicChain() {
  const auto owner = ownerTile();
  // The static flag stops the spawners; the member remembers that this effect set it, which
  // ResumeSpawning checks before clearing.
  TileSpawnerBehavior::forceStopSpawn = _stopsSpawning = true;
  if (owner->theOtherTileSwitched) OnTileDestroyedByBomb(owner->theOtherTileSwitched, owner);
  LoadPreAffectedTiles();
  // The same routine is started here or after the first stage, so graphicLaunchDelay counts from a
  // different moment. With a delay of 0 and a first stage of 1 second, the graphic comes at 0 or
  // at 1 second.
  if (launchGraphicEffectEarly) StartRoutine(DelayedSpawnGraphicEffect());
  if (vibratesCB) VibrateTargetTile(owner);
  StartRoutine(SpawnAndLaunchAnimation());
  co_await Seconds(firstStageDuration);

  if (firstStageDuration > 0) Shake();
  if (blocksTilesGravity) {
    // Cells are closed only after the charge, so pieces can still fall during the first stage.
    // They open again when the effect finishes or is destroyed.
    for (const auto& piece : Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard()) {
      if (!piece->IsEmpty()) piecesAllowLocked.Close(piece);
    }
  }
  // Must precede FinishSwappedPieces, which may destroy the owner that the tween is moving.
  StopVibration(owner);
  FinishSwappedPieces();
  if (!launchGraphicEffectEarly) StartRoutine(DelayedSpawnGraphicEffect());
  co_await GrowVolume(colliderScaleDuration);
  OnTriggerListenerFinishedScale();
  // Hits begun late in the growth outlast it. With the defaults, a tile reached 0.35 seconds into
  // the growth is hit at 0.95, while the volume is full at 0.4.
  co_await While([this] { return HasWorkLeft(); });
  OnEffectFinished(this);
}

void AbstractZRDestroyEffect_ColorBomb::FinishSwappedPieces() {
  const auto owner = ownerTile();
  if (!owner) return;
  // Read before the owner is finished, since the owner may not be usable afterwards.
  const auto partner = owner->theOtherTileSwitched;
  if (owner->isTrigger) owner->SetIsDestructible(true);
  EffectTargets::FinishTrigger(owner);
  if (!partner) return;
  partner->SetDestroyedBy(GetDestroyEffectType());
  // A partner that is a trigger ends through the same path as the owner; an ordinary tile is
  // simply destroyed.
  if (partner->isTrigger) return EffectTargets::FinishTrigger(partner);
  partner->Destroy();
}

Routine AbstractZRDestroyEffect_ColorBomb::GrowVolume(float seconds) {
  // The scale goes to zero before the collider is enabled, otherwise the volume would report tiles
  // at its previous size straight away.
  triggerListener->transform->SetLocalScale(kZero);
  triggerListener->EnableCollider();
  co_await tween::Scale(triggerListener, colliderScaleSize, seconds).Delay(colliderScaleDelay);
  EffectTargets::CloseVolume(triggerListener);
  // Clearing the callbacks after the volume closes means that no late contact can start a new hit
  // while the chain waits for the last ones.
  triggerListener->OnTileEntered.Clear();
  triggerListener->OnBoardPieceEntered.Clear();
  ResumeSpawning();
}

void AbstractZRDestroyEffect_ColorBomb::ResumeSpawning() {
  // The exchange makes repeated calls harmless: the normal end of the growth clears the flag, and
  // the later call from OnDestroy does nothing.
  if (std::exchange(_stopsSpawning, false)) TileSpawnerBehavior::forceStopSpawn = false;
}

void AbstractZRDestroyEffect_ColorBomb::LoadPreAffectedTiles() {
  for (const auto& tile : Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard()) {
    if (!IsValidTarget(tile, destroyColor) || !EffectTargets::HasGravity(tile)) continue;
    // Raised before the tile is marked, so listeners still see what destroyedBy held earlier.
    OnTilePreLoadedForBomb(tile, ownerTile());
    tile->SetDestroyedBy(GetDestroyEffectType());
  }
}

Routine AbstractZRDestroyEffect_ColorBomb::SpawnAndLaunchAnimation() {
  const auto particles = EffectVisuals::Spawn(absorbingEnergyParticlesPrefab, GraphicPosition());
  // With no particles the routine ends here, and the sound further down is skipped too.
  if (!particles) co_return;
  co_await NextFrame();
  Destroy(particles, EffectVisuals::Duration(particles));
  PlayDestroySound();
}

Routine AbstractZRDestroyEffect_ColorBomb::DelayedSpawnGraphicEffect() {
  co_await Seconds(graphicLaunchDelay);
  const auto graphic =
      EffectVisuals::Spawn(graphicEffectPrefab, GraphicPosition(), graphicEffectPrefabDestroyDelay);
  if (!graphic) co_return;
  graphicEffectAnimator = graphic->GetComponent<Animator>();
  // A parented graphic disappears with the effect object. An unparented one lives on until its own
  // destroy delay has passed.
  if (!sendGraphicEffectToFXPool) graphic->transform->SetParent(transform);
}

bool AbstractZRDestroyEffect_ColorBomb::IsValidTarget(Ref<AbstractTile> tile, int color) {
  return EffectTargets::IsFree(tile) && tile->BoardPiece() && tile->isDestructible() &&
         tile->tileColor == color && !tile.Is<SnowTile>() && !tile.Is<SurpriseBlockerTile>();
}

bool AbstractZRDestroyEffect_ColorBomb::Claim(Ref<AbstractTile> tile) {
  // Validity is tested before the insertion, so a tile refused now is not recorded and can be
  // claimed on a later contact. A tile already in the set is refused, which keeps one effect from
  // scheduling two hits on it.
  if (!IsValidTarget(tile, destroyColor) || !_alreadyHitByEffectTile.insert(tile).second)
    return false;
  EffectTargets::Reserve(tile);
  return true;
}

void AbstractZRDestroyEffect_ColorBomb::OnBoardPieceEnteredColorBombTrigger(
    Ref<Match3BoardPiece> piece) {
  OnBoardPieceEnteredDestroyEffect(piece);
}

void AbstractZRDestroyEffect_ColorBomb::VibrateTargetTile(Ref<AbstractTile> tile) {
  // The old tween must be calmed first, because the assignment below drops the handle by which it
  // could be stopped.
  StopVibration(tile);
  vibrateSequences[tile] = EffectVisuals::Vibrate(tile, vibrateTime, shakeAmount);
}

void AbstractZRDestroyEffect_ColorBomb::StopVibration(Ref<AbstractTile> tile) {
  // The entry stays in the map, so the final pass calms it once more before clearing. A tile
  // without an entry yields a default tween.
  EffectVisuals::Calm(vibrateSequences.GetOr(tile));
}

void AbstractZRDestroyEffect_ColorBomb::SpawnAffectedTileGraphic(Ref<AbstractTile> tile) {
  // An obstacle may outlast the effect, and must not keep the mark.
  const auto mark = EffectVisuals::AttachToTile(affectedTileGraphicPrefab, tile);
  if (tile.Is<BlockerTile>()) Destroy(mark, effectOnTileDelay);
}

void AbstractZRDestroyEffect_ColorBomb::TryToCollateralHitBlockers(
    Ref<Match3BoardPiece> hitBoardPiece) {
  if (!hitBoardPiece || !hitBoardPiece->Tile()) return;
  const auto hitTile = hitBoardPiece->Tile();
  const std::string identity = GetDestroyEffectType();
  const bool ignoresColor = identity.find("ColorBombColorBomb") != std::string::npos;
  for (const auto& piece : hitBoardPiece->OrthogonalNeighbors()) {
    const auto tile = piece->Tile();
    if (!TakesCollateralHit(tile, hitTile)) continue;
    const std::string lastHit = tile->destroyedBy();
    // Prevents double hits. A blocker between two matching tiles is marked by the first and
    // skipped for the second. It is also skipped if it shares the hit tile's mark, since one
    // source has then reached both; two empty marks do not count as shared.
    if (lastHit == identity || (!lastHit.empty() && lastHit == hitTile->destroyedBy())) continue;
    if (!tile->ShouldBeDestroyedBy(identity)) continue;
    tile->SetDestroyedBy(identity);
    // Cones and surprise blockers compare the hit tile's colour themselves. A double colour bomb
    // has no colour to compare, so for it they fall through to the plain Destroy.
    if (const auto cone = tile.As<SnowConeTile>(); cone && !ignoresColor) {
      cone->CollateralHitIfCorrectColor(hitTile);
    } else if (const auto surprise = tile.As<SurpriseBlockerTile>(); surprise && !ignoresColor) {
      surprise->CollateralHitIfCorrectColor(hitTile);
    } else {
      tile->Destroy();
    }
  }
}

void AbstractZRDestroyEffect_ColorBomb::PerformDestroyEffect() {
  EffectVisuals::Spawn(explosionParticlesPrefab, GraphicPosition(), kExplosionLifetime);
}

void AbstractZRDestroyEffect_ColorBomb::OnColorBombDestroyEffectFinished() {
  PerformDestroyEffect();
  piecesAllowLocked.OpenAll();
  // Tiles can outlive the effect, so tweens still running on them are calmed before the object
  // goes.
  for (const auto& [tile, vibration] : vibrateSequences) EffectVisuals::Calm(vibration);
  vibrateSequences.clear();
  Destroy(sceneObject);
}

}  // namespace quillmoor
