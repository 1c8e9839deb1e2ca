/*
 * Registers the simple kinds of cell and holds the two rules that need code: an initial spawn
 * without a tile, and carpet that waits for a troll path to go.
 */
#include "game/match3/board/pieces/BoardPieceKinds.h"

#include "engine/reflect/Describe.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/obstacles/troll/TrollPathBoardPieceRenderer.h"

namespace quillmoor {

ENGINE_DESCRIBE(NormalBoardPiece) {}
ENGINE_DESCRIBE(NormalEmptyTileBoardPiece) {}
ENGINE_DESCRIBE(FogBoardPiece) {}
ENGINE_DESCRIBE(EmptyBoardPiece) {}
ENGINE_DESCRIBE(CharacterEmptyBoardPiece) {}
ENGINE_DESCRIBE(CarpetBoardPiece) {}
ENGINE_DESCRIBE(DarknessBoardPiece) {}
ENGINE_DESCRIBE(DropperCollectorBoardPiece) {}
ENGINE_DESCRIBE(DropGoalBoardPiece) {}
ENGINE_DESCRIBE(TrollPathBoardPiece) {}

// The spawn rule must already exist when the piece awakes.
void NormalEmptyTileBoardPiece::Awake() { initialTileSpawnRule->isEmptyTile = true; }

// Without a renderer the answer is no.
bool TrollPathBoardPiece::CanCarpetSpreadToBoardPiece() const {
  return _trollPathBoardPieceRenderer &&
         !_trollPathBoardPieceRenderer->currentlyHasTrollPathRendering;
}

}  // namespace quillmoor
