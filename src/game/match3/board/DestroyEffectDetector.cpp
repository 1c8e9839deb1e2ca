/*
 * Looks up the tile and the piece on its own object once, on waking, and keeps them for users of
 * the relay.
 */
#include "game/match3/board/DestroyEffectDetector.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(DestroyEffectDetector) {}

void DestroyEffectDetector::Awake() {
  Tile = GetComponent<AbstractTile>();
  Piece = GetComponent<Match3BoardPiece>();
}

}  // namespace quillmoor
