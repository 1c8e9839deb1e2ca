/*
 * Melts the snow that is left when the board ends or the game is won, and marks when a tile hidden
 * under snow is to be collected by itself. Both events call Melt, which goes through TileDestroy.
 */
#include "game/match3/obstacles/snow/SnowTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(SnowTile) {}

void SnowTile::InitComponent() {
  Base::InitComponent();
  Match3Logic::OnEndBoard.Add(this, &Self::Melt);
  Match3Logic::OnWinGameImmediate.Add(this, &Self::Melt);
}

void SnowTile::ValidateSpawnData() {
  if (HoldsOneOf({"LingonBerry"})) _willAutoCollectSpawnedTile = true;
  if (HoldsOneOf({"Pinecone", "BlockerIce", "CollectibleSpawner", "HotCoals"})) HoldPlainTile();
}

void SnowTile::Melt() {
  // Both events can reach the same tile, so one that is already being destroyed is left alone.
  if (isDestroying || !BoardPiece() || !boardRenderer()) return;
  if (std::ranges::count(boardRenderer()->pieces, BoardPiece()) == 0) return;
  // However deep the drift, it is cut to one layer, and the renderer is set to the same count
  // before the destroy.
  NumLayers = 1;
  if (const auto renderer = BlockerRenderer()) renderer->SilentChangeOfLayers(1);
  TileDestroy(true, true, true, true);
}

void SnowTile::TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  const bool isCellTaken = BoardPiece() && BoardPiece()->IsBlocked() && !IsOnItsPiece();
  // The flag is set ahead of the base call, so it already holds while the destroy runs.
  if (NumLayers < 1 && (isCellTaken || HoldsOneOf({"LingonBerry", "PetitFour", "Empty"}))) {
    _willAutoCollectSpawnedTile = true;
  }
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

}  // namespace quillmoor
