#pragma once

#include "engine/reflect/Value.h"
#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Lets a special piece dropped onto a cell combine with the special piece already there, as if
/// the player had swapped the two.
class VirtualTilesCombiner {
 public:
  /// Whether the pair was combined. Nothing changes when the cell holds no special or the kind
  /// is not a bomb, colour bomb, line clear or crystal bomb.
  static bool CombineWithVirtualTile(Ref<Match3BoardPiece> boardPiece, int tileType, int tileColor);
  /// The first parameter, when given, is the colour; without it the level picks one at random.
  static bool CombineWithVirtualTile(Ref<Match3BoardPiece> boardPiece, int tileType,
                                     const ValueList& parameters = {});
};

}  // namespace quillmoor
