/*
 * Starts the collection of a drop item lying on this cell when the board becomes stable, and
 * accepts no other kind of tile.
 */
#include "game/match3/matching/spawning/TileDespawnerBehaviour.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/obstacles/drops/DropTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(TileDespawnerBehaviour) {}
ENGINE_DESCRIBE(DropTileDespawnerBehaviour) {}

bool DropTileDespawnerBehaviour::WillConsumeTile(Ref<AbstractTile> tile) const {
  return tile && tile.Is<DropTile>();
}

void DropTileDespawnerBehaviour::Start() {
  Match3Logic::OnStableBoard.Add(this, &Self::HandleOnStableBoard);
}

void DropTileDespawnerBehaviour::HandleOnStableBoard() {
  const auto item = GetComponent<Match3BoardPiece>()->Tile().As<DropTile>();
  // The first check passes over cells without a drop item, and the second keeps a repeated stable
  // event from starting the collection twice.
  if (item && !item->isBeingCollected && item->HasTileReachedDestination()) {
    item->StartCollectionFlow();
  }
}

}  // namespace quillmoor
