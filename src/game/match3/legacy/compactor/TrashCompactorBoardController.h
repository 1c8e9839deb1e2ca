#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Moves the board's walls inwards at set moves.
class TrashCompactorBoardController : public Component {
 public:
  std::vector<int> doActionOnTurns;  ///< In moves left.
  bool skipAction = false;
};

}  // namespace quillmoor
