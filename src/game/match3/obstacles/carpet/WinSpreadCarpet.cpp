/*
 * Counts down the cells that carpet still has to reach. Subscribe notes the position of each cell
 * that can take carpet now or later, and HandleCarpeted strikes a position off as its cell is
 * carpeted, then checks for the win.
 */
#include "game/match3/obstacles/carpet/WinSpreadCarpet.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/carpet/CarpetController.h"

namespace quillmoor {
namespace {

/// Now, or once the troll ball has passed.
bool CanBeCarpeted(Ref<Match3BoardPiece> piece) {
  return piece && (piece->CanCarpetSpreadToBoardPiece() || piece->GetIfBoardPieceHasTrollPath() ||
                   piece->GetIfBoardPieceHasTrollBall() || piece.Is<TrollPathBoardPiece>());
}

}  // namespace

ENGINE_DESCRIBE(WinSpreadCarpet) {}

void WinSpreadCarpet::Subscribe() {
  CarpetController::OnMatch3BoardPieceCarpetedEvent.Add(this, &Self::HandleCarpeted);
  for (const auto& piece : Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard()) {
    if (CanBeCarpeted(piece)) _boardPositionIndicator.insert(piece->BoardPosition);
  }
}

void WinSpreadCarpet::HandleCarpeted(Ref<Match3BoardPiece> piece) {
  // Erasing finds nothing for a cell struck off before or not noted at all, so no cell lowers the
  // count twice.
  if (_boardPositionIndicator.erase(piece->BoardPosition) > 0) Count("-1");
  CheckWin();
}

}  // namespace quillmoor
