#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

/// Where a tunnel through the board starts and ends, and which way it runs: the tunnelling worm
/// reads it from its board.
class TunnelThroughConfiguratorController : public AbstractBoardController {
  ENGINE_TYPE(TunnelThroughConfiguratorController, AbstractBoardController)

 public:
  /// Entries and exits as (row, column), and the direction.
  static inline Event<const std::vector<Vec2>&, const std::vector<Vec2>&, DirectionToMoveTile>
      OnTunnelThroughBoardEntryExitPiecesSet;

  std::vector<Vec2> entryBoardPieces;  ///< (row, column).
  std::vector<Vec2> exitBoardPieces;   ///< (row, column).
  DirectionToMoveTile direction = DirectionToMoveTile::None;

  void InitComponent() override;
  void SwapLists() { std::swap(entryBoardPieces, exitBoardPieces); }
};

}  // namespace quillmoor
