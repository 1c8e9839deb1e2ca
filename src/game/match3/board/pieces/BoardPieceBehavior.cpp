/*
 * Ties a behaviour to the `Match3BoardPiece` on its own object; `BoardPiece` is set by
 * `InitBehavior`.
 */
#include "game/match3/board/pieces/BoardPieceBehavior.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoardPieceBehavior) {}

void BoardPieceBehavior::InitBehavior() { BoardPiece = GetComponent<Match3BoardPiece>(); }

}  // namespace quillmoor
