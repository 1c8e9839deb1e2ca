#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

/// Carpet on a cell, which matches spread.
class CarpetBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(CarpetBehavior, BoardPieceBehavior)
};

}  // namespace quillmoor
