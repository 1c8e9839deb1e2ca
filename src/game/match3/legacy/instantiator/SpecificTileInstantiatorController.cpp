/*
 * Tops up chosen tiles when the board comes to rest. A stable-board event counts the listed kinds;
 * if the count is low enough, a random number of entries is worked through in order, each swapping
 * one random fitting tile in its rectangle for a new one. New tiles go into reservedTiles, which
 * the candidate search consults. LaunchLogic goes straight to the making, without the count.
 */
#include "game/match3/legacy/instantiator/SpecificTileInstantiatorController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TileTypeListed) { ENGINE_FIELDS(type); }

ENGINE_DESCRIBE(SpawnTileInRange) {
  ENGINE_FIELDS(tileType, tileColor, rangeOriginRow, rangeOriginCol, rangeEndRow, rangeEndCol);
}

ENGINE_DESCRIBE(SpecificTileInstantiatorController) {
  ENGINE_FIELDS(tileTypesToCount, minAmmountOfTilesBeforeSpawning, minTilesToSpawnRange,
                maxTilesToSpawnRange, tilesToSpawn);
  ENGINE_METHODS(LaunchLogic);
}

void SpecificTileInstantiatorController::InitComponent() {
  // A repeated call must not subscribe again, or one stable board would be handled twice.
  if (std::exchange(_listening, true)) return;
  Match3Logic::OnStableBoard.Add(this, &SpecificTileInstantiatorController::HandleOnStableBoard);
}

void SpecificTileInstantiatorController::OnDestroy() {
  Match3Logic::OnStableBoard.Remove(this, &SpecificTileInstantiatorController::HandleOnStableBoard);
  AbstractBoardController::OnDestroy();
}

int SpecificTileInstantiatorController::CountTiles() const {
  const auto grid = Match3Manager::CurrentBoard();
  if (!grid) return 0;
  int count = 0;
  // A kind listed twice is counted twice.
  for (const TileTypeListed& kind : tileTypesToCount) {
    for (int row = 0; row < grid->numRows; ++row) {
      for (int col = 0; col < grid->numColumns; ++col) {
        const auto piece = grid->Item(row, col);
        const auto tile = piece ? piece->Tile() : nullptr;
        if (tile && tile->tileType == kind.type) ++count;
      }
    }
  }
  return count;
}

void SpecificTileInstantiatorController::HandleOnStableBoard() {
  // With a minimum of 2, counts of 0, 1 and 2 all lead to new tiles.
  if (CountTiles() <= minAmmountOfTilesBeforeSpawning) InstantiateTiles();
}

TileList SpecificTileInstantiatorController::GetTilesToInstantiateOn(
    const SpawnTileInRange& entry) const {
  TileList candidates;
  const auto grid = Match3Manager::CurrentBoard();
  if (!grid) return candidates;
  for (const Ref<Match3BoardPiece>& piece : entry.PiecesOn(*grid)) {
    const auto tile = piece->Tile();
    if (!tile || tile->tileType != 0 || tile->cantBeTarget() || !tile->isDestructible() ||
        tile->isDestroying)
      continue;
    // Rectangles may overlap, so a tile made for an earlier entry could turn up here.
    if (std::ranges::find(reservedTiles, tile) != reservedTiles.end()) continue;
    candidates.push_back(tile);
  }
  return candidates;
}

void SpecificTileInstantiatorController::InstantiateTiles() {
  const auto renderer = Match3Manager::CurrentBoardRenderer();
  if (!renderer) return;
  // The upper end is left out of the draw, so the + 1 lets the maximum come up: limits 1 and 3
  // give 1, 2 or 3.
  const int count = Random::Range(minTilesToSpawnRange, maxTilesToSpawnRange + 1);
  // More tiles than rectangles has no entry to go by: those are left out.
  for (int i = 0; i < count && i < static_cast<int>(tilesToSpawn.size()); ++i) {
    const SpawnTileInRange& entry = tilesToSpawn[i];
    const TileList candidates = GetTilesToInstantiateOn(entry);
    // The entry's turn is lost; no other entry steps in for it.
    if (candidates.empty()) continue;
    const auto picked = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    const auto piece = picked->BoardPiece();
    if (!piece) continue;
    const auto made =
        renderer->SpawnSpecificTileAt(piece->BoardPosition, entry.tileType, entry.tileColor);
    if (made) reservedTiles.push_back(made);
    // The spawn may hand back the very tile that was picked, which must then stay.
    if (made != picked) Destroy(picked->sceneObject);
  }
}

}  // namespace quillmoor
