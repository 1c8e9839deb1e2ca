/*
 * Clears an area by growing a trigger volume around the owner's cell. Tiles that enter are claimed
 * and broken at once but struck only at the end, when ScaleCollider raises OnEffectFinished, which
 * Awake has tied to OnBombDestroyEffectFinished. Until then gravity tiles are held and the claims
 * sit in a set shared with other effects, so the finish has to give both back. OnTileTaken,
 * BeforeTilesGo and BeforeTileGoes are the points where a variant adds its shaking, colour or
 * sound.
 */
#include "game/match3/effects/bomb/QuickBlastEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuickBlastEffect) {
  ENGINE_FIELDS(explosionSpreadTime, delayAfterExplosionSpread, triggerListener,
                graphicEffectPrefab, affectedTileEffectPrefab);
}
ENGINE_DESCRIBE(ZRDestroyEffect_3x3Clear) { ENGINE_FIELDS(vibrateIterationDuration, shakeAmount); }
ENGINE_DESCRIBE(DestroyEffectPowerUpDiamondBomb) {}

void QuickBlastEffect::Awake() {
  Base::Awake();
  triggerListener->OnTileEntered.Add(this, &Self::OnTileEnteredBombTrigger);
  triggerListener->OnTileExit.Add(
      this, [this](Ref<AbstractTile> tile) { _toResetGravityTiles.Release(tile); });
  EffectTargets::NotifyDetectors(triggerListener, this);
  OnEffectFinished.Add(this, &Self::OnBombDestroyEffectFinished);
}

void QuickBlastEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  SetOwnerTile(owner);
  destroyColor = owner->tileColor;
  EffectVisuals::Place(this, ownerBoardPiece()->transform->Position());
  for (const auto& piece : ownerBoardPiece()->neighbors) {
    // These holds are in place before the volume starts to grow. Missing pieces, empty cells and
    // tiles already in motion are passed over.
    if (piece && piece->Tile() && !piece->Tile()->IsMoving())
      _toResetGravityTiles.Hold(piece->Tile());
  }
  EffectVisuals::Attach(graphicEffectPrefab, transform);
  owner->BreakGem();
  PlayDestroySound();
  StartRoutine(ScaleCollider());
}

Routine QuickBlastEffect::ScaleCollider() {
  const Vec3 reach = EffectTargets::CellScale(float(numNeighborLayersToExplode) * ReachPerLayer());
  tween::Scale(triggerListener, reach, explosionSpreadTime);
  co_await Seconds(explosionSpreadTime + delayAfterExplosionSpread);
  // Closed before the finish is announced, so that no tile joins the list while it is worked
  // through. With a spread of 0.2 s and a delay of 0.1 s this happens after 0.3 s.
  EffectTargets::CloseVolume(triggerListener);
  OnEffectFinished(this);
}

void QuickBlastEffect::OnTileEnteredBombTrigger(Ref<AbstractTile> tile) {
  if (!EffectTargets::IsAlive(tile) || !EffectTargets::IsInPlay(tile)) return;
  if (EffectTargets::IsSparedByBlast(tile, ownerTile())) return;
  // The insert is both test and claim: a tile that is already in the shared set is skipped. The
  // checks above come first, so that a spared tile is not left claimed.
  if (!_alreadyHitByEffectTile.insert(tile).second) return;
  _tilesToDestroy.push_back(tile);
  tile->BreakGem();
  EffectVisuals::AttachToTile(affectedTileEffectPrefab, tile);
  OnTileTaken(tile);
  if (!EffectTargets::HasGravity(tile)) return;
  tile->SetCantBeTarget(true);
  _toResetGravityTiles.Hold(tile);
}

void QuickBlastEffect::OnBombDestroyEffectFinished() {
  if (EffectTargets::IsLoneTrigger(ownerTile())) {
    EffectTargets::FinishTrigger(ownerTile());
  } else if (ownerTile()) {
    ownerTile()->Destroy();
  }
  _toResetGravityTiles.ReleaseAll();
  // Empties the member and walks a local list, which stays unchanged whatever the strikes set off.
  const TileList tiles = std::exchange(_tilesToDestroy, {});
  BeforeTilesGo(tiles);
  for (const auto& tile : tiles) {
    // Dropped before the test below, so that a tile that has died in the meantime loses its claim
    // too.
    _alreadyHitByEffectTile.erase(tile);
    if (!EffectTargets::IsAlive(tile)) continue;
    BeforeTileGoes(tile);
    EffectTargets::Strike(tile, GetDestroyEffectType());
  }
  Shake();
  Destroy(sceneObject);
}

void ZRDestroyEffect_3x3Clear::Awake() {
  Base::Awake();
  destroyEffectType = "Bomb";
  triggerListener->OnBoardPieceEntered.Add(this, &Self::OnBoardPieceEnteredDestroyEffect);
}

void ZRDestroyEffect_3x3Clear::OnTileTaken(Ref<AbstractTile> tile) {
  StartRoutine(VibrateDelayer(tile));
  EffectTargets::HandColor(tile, destroyColor);
}

// The wait keeps the tiles from shaking in step.
Routine ZRDestroyEffect_3x3Clear::VibrateDelayer(Ref<AbstractTile> tile) {
  // With an iteration of 0.1 s the wait is somewhere between 0 and 0.2 s.
  co_await Seconds(Random::Cosmetic().Range(0.f, 2 * vibrateIterationDuration));
  _vibrationSequences.push_back(
      EffectVisuals::Vibrate(tile, vibrateIterationDuration, shakeAmount));
}

void ZRDestroyEffect_3x3Clear::BeforeTilesGo(const TileList& tiles) {
  // Comes first, because a VibrateDelayer that is still waiting could otherwise start a vibration
  // after the others have been calmed.
  StopAllRoutines();
  for (const auto& vibration : _vibrationSequences) EffectVisuals::Calm(vibration);
  PlayDestroySound();
  OnTileListDestroyedByEffect(tiles, ownerTile());
}

void DestroyEffectPowerUpDiamondBomb::Awake() {
  Base::Awake();
  destroyEffectType = "Diamond_Bomb_Power_Up";
}

void DestroyEffectPowerUpDiamondBomb::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                          const ValueList& parameters) {
  const auto ice = owner.As<BlockerTile>();
  // Must precede the base launch, so that the launch meets an ice blocker with no layers left.
  // Other owners keep theirs.
  if (ice && EffectTargets::IsKind(ice, "BlockerIce")) ice->NumLayers = 0;
  Base::InitAndLaunchEffect(owner, parameters);
}

void DestroyEffectPowerUpDiamondBomb::OnTileTaken(Ref<AbstractTile>) {
  EffectTargets::HandColor(ownerTile(), destroyColor);
}

}  // namespace quillmoor
