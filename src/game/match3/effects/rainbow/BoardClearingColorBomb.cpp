/*
 * Clears the board regardless of colour, within the timeline of the colour bomb base. A shock wave
 * starts midway between the swapped pieces, then the growing volume delivers tiles and cells. A
 * tile that can be claimed is shattered or, if it is a blocker, hit; one that cannot is checked
 * for fog. These actions go through HitAfter, whose count keeps the effect alive until they have
 * run. The two concrete bombs differ in their shock wave, their handling of blockers and what they
 * do at the end.
 */
#include "game/match3/effects/rainbow/BoardClearingColorBomb.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectCharacter.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

bool IsUnderFog(Ref<AbstractTile> tile) {
  const auto piece = tile->BoardPiece();
  if (!piece || !piece->CoveredByFog()) return false;
  const auto fog = piece->GetComponent<FogBoardPieceBehavior>();
  return fog && fog->IsFogActive();
}

}  // namespace

ENGINE_DESCRIBE(BoardClearingColorBomb) { ENGINE_FIELDS(_tileDestroyedEffectPrefab); }
ENGINE_DESCRIBE(ZRDestroyEffect_ColorBombColorBomb) {}
ENGINE_DESCRIBE(ZRDestroyEffect_TrollCrystalColorBomb) {
  ENGINE_FIELDS(_shockWaveAmplitude, _shockWaveNumbersOfWaves, _shockWaveVibrato,
                _shockWaveDuration);
}

void BoardClearingColorBomb::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                 const ValueList& parameters) {
  // Without a partner the owner stands in for it, so the midpoint is the owner's own position.
  // With pieces at x = 2 and x = 3 the centre is 2.5; alone at 2 it is (2 + 2) / 2 = 2.
  const auto partner = owner->theOtherTileSwitched ? owner->theOtherTileSwitched : owner;
  // Set before the base launches, because the troll crystal's GraphicPosition returns this point
  // to the routines started there.
  _centerEffectLaunchPosition =
      (owner->transform->Position() + partner->transform->Position()) / 2.f;
  SendShockwave(_centerEffectLaunchPosition);
  Base::InitAndLaunchEffect(owner, parameters);
  // Has to follow the base call, which writes the owner's colour here. IsValidTarget in this class
  // ignores the colour.
  destroyColor = 0;
  EffectCharacter::CheerBestMove();
  PlayDestroySound();
}

bool BoardClearingColorBomb::IsValidTarget(Ref<AbstractTile> tile, int) {
  return EffectTargets::IsFree(tile) && tile->isDestructible() &&
         tile->destroyedBy() != GetDestroyEffectType();
}

Routine BoardClearingColorBomb::HitAfter(float seconds, Action<> hit) {
  ++_tilesToDestroyCount;
  co_await Seconds(seconds);
  // Nothing is awaited between lowering the count and running the action, so the chain gets no
  // turn to finish the effect in between.
  --_tilesToDestroyCount;
  hit();
}

void BoardClearingColorBomb::OnTileEnteredColorBombTrigger(Ref<AbstractTile> tile) {
  // Must happen before Claim, which refuses an indestructible tile and would leave the owner
  // standing.
  if (tile == ownerTile() && tile->isTrigger) tile->SetIsDestructible(true);
  BreakWallsOnce();
  if (!Claim(tile)) return ClearFogOver(tile);
  tile->BreakGem();
  SpawnAffectedTileGraphic(tile);
  if (const auto blocker = tile.As<BlockerTile>()) {
    // A blocker is not marked yet, so a shattering neighbour can still give it a collateral hit
    // during the delay. HitBlocker then decides what is left to do. The blocker may also vanish in
    // that time, hence the test inside.
    StartRoutine(HitAfter(effectOnTileDelay, [this, blocker] {
      if (blocker) HitBlocker(blocker);
      _alreadyHitByEffectTile.erase(blocker);
    }));
    return;
  }
  tile->SetDestroyedBy(GetDestroyEffectType());
  VibrateTargetTile(tile);
  StartRoutine(HitAfter(effectOnTileDelay, [this, tile] { Shatter(tile); }));
}

void BoardClearingColorBomb::Shatter(Ref<AbstractTile> tile) {
  if (!tile) return;
  const std::string identity = GetDestroyEffectType();
  // Neighbours are found through the tile's board piece, so this comes before the tile is
  // destroyed.
  TryToCollateralHitBlockers(tile->BoardPiece());
  StopVibration(tile);
  _alreadyHitByEffectTile.erase(tile);
  tile->SetDestroyedBy(identity);
  // A tile may refuse this kind of destruction. It then survives, and Restore below undoes the
  // reservation made by Claim.
  if (tile->ShouldBeDestroyedBy(identity)) {
    EffectVisuals::Burst(_tileDestroyedEffectPrefab, tile->transform->Position());
    tile->Destroy();
    OnTileDestroyedByBomb(tile, ownerTile());
  }
  EffectTargets::Restore(tile);
}

void BoardClearingColorBomb::ClearFogOver(Ref<AbstractTile> tile) {
  // The claimed set is shared with Claim, so a tile already waiting for its hit, or for its fog to
  // clear, is turned away here.
  if (!IsUnderFog(tile) || !_alreadyHitByEffectTile.insert(tile).second) return;
  StartRoutine(HitAfter(effectOnTileDelay, [tile, piece = tile->BoardPiece()] {
    if (piece) piece->BoardPieceHitByPowerUpEffect(nullptr);
    _alreadyHitByEffectTile.erase(tile);
  }));
}

void BoardClearingColorBomb::BreakWallsOnce() {
  // The walls are tested first, so the flag is not used up on a board without any.
  if (!EffectTargets::Walls() || std::exchange(_launchedEffect, true)) return;
  // With the base's defaults the walls fall after 0.6 + 0.05 + 1 = 1.65 seconds. They are looked
  // up again then, as they may be gone.
  StartRoutine(HitAfter(effectOnTileDelay + shakeAmount + firstStageDuration, [] {
    if (const auto walls = EffectTargets::Walls()) walls->DestroyAllWallsOnBoard();
  }));
}

void BoardClearingColorBomb::OnBoardPieceEnteredColorBombTrigger(Ref<Match3BoardPiece> piece) {
  StartRoutine(HitAfter(effectOnTileDelay, [this, piece] {
    if (piece) piece->BoardPieceHitByDestroyEffect(this);
  }));
}

void BoardClearingColorBomb::OnColorBombDestroyEffectFinished() {
  Base::OnColorBombDestroyEffectFinished();
  // Sounds in addition to the call at launch. The troll crystal's version overrides
  // PlayDestroySound with an empty body and so stays silent at both points.
  PlayDestroySound();
}

void ZRDestroyEffect_ColorBombColorBomb::SendShockwave(Vec3 center) {
  EffectVisuals::Shockwave(center, /*amplitude=*/10, /*waves=*/20, /*vibrato=*/10, /*duration=*/2,
                           Ease::OutQuad);
}

void ZRDestroyEffect_ColorBombColorBomb::HitBlocker(Ref<BlockerTile> blocker) {
  const std::string identity = GetDestroyEffectType();
  if (!blocker->ShouldBeDestroyedBy(identity)) {
    // It has had its hit from a neighbour, and must not stay frozen.
    if (blocker->tileGraphicController)
      blocker->tileGraphicController->DestroyHitByTriggerRenderer();
    return EffectTargets::Restore(blocker);
  }
  blocker->SetDestroyedBy(identity);
  blocker->HitBlockerTile();
}

void ZRDestroyEffect_ColorBombColorBomb::OnBoardPieceEnteredColorBombTrigger(
    Ref<Match3BoardPiece> piece) {
  // Recorded on contact, so the list runs ahead of the hits by effectOnTileDelay.
  boardPiecesToHit.push_back(piece);
  Base::OnBoardPieceEnteredColorBombTrigger(piece);
}

void ZRDestroyEffect_TrollCrystalColorBomb::SendShockwave(Vec3 center) {
  EffectVisuals::Shockwave(center, _shockWaveAmplitude, _shockWaveNumbersOfWaves, _shockWaveVibrato,
                           _shockWaveDuration, Ease::OutQuad);
}

void ZRDestroyEffect_TrollCrystalColorBomb::HitBlocker(Ref<BlockerTile> blocker) {
  // Unlike the double colour bomb, this one neither asks ShouldBeDestroyedBy nor sets a mark: a
  // collateral hit from a neighbour does not spare the blocker this one.
  blocker->HitBlockerTile();
}

void ZRDestroyEffect_TrollCrystalColorBomb::OnColorBombDestroyEffectFinished() {
  Base::OnColorBombDestroyEffectFinished();
  // Raised after the base has reopened the cells and calmed the tiles, so listeners find the board
  // released.
  OnTrollCrystalBombExploded();
}

}  // namespace quillmoor
