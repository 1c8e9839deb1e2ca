/*
 * Adapts the bomb blast to three butterfly effects. The gust holds the tiles beside its cell in
 * advance, lets the base handle what can be taken, and gives an extra hit to layered obstacles
 * that are already claimed. Each class also chooses which walls around a cell are broken.
 */
#include "game/match3/effects/bomb/NivoraButterflyDestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraButterflyDestroyEffect) {}
ENGINE_DESCRIBE(NivoraButterflySmallDestroyEffect) {}
ENGINE_DESCRIBE(NivoraButterflyLargeDestroyEffect) {}

void NivoraButterflyDestroyEffect::PreLoadAffectedTiles() {
  for (const auto& piece : ownerBoardPiece()->OrthogonalNeighbors()) {
    if (IsValidTarget(piece->Tile())) _toResetGravityTiles.Hold(piece->Tile());
  }
}

void NivoraButterflyDestroyEffect::OnTileEnteredBombTrigger(Ref<AbstractTile> tile) {
  if (CanTake(tile)) return Base::OnTileEnteredBombTrigger(tile);
  // Reached when the tile cannot be taken in the normal way. It must already be claimed and have
  // at least 2 layers: with 2 there is a layer for a second hit, while with 1 it is left to the
  // effect that claimed it.
  if (!_alreadyHitByEffectTile.contains(tile) || EffectTargets::LayersOf(tile) < 2) return;
  if (EffectTargets::IsSparedByBlast(tile, ownerTile())) return;
  tile.As<BlockerTile>()->BreakGemExtraSpecialHit();
  Take(tile);
}

void NivoraButterflyDestroyEffect::DestroyAnyBoardSeamTiles(WallPiecesManager& walls,
                                                            BoardCoord cell) {
  walls.ButterFlyDestroyWalls(cell.row, cell.col);
}

void NivoraButterflySmallDestroyEffect::DestroyAnyBoardSeamTiles(WallPiecesManager& walls,
                                                                 BoardCoord cell) {
  walls.ButterFlyDestroyWalls(cell.row, cell.col);
}

void NivoraButterflyLargeDestroyEffect::DestroyAnyBoardSeamTiles(WallPiecesManager& walls,
                                                                 BoardCoord cell) {
  walls.ButterFlyLargeDestroyWalls(cell.row, cell.col);
}

}  // namespace quillmoor
