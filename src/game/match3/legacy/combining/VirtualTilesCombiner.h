#pragma once

#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Lets a special piece dropped onto a cell combine with the special piece already there, as if
/// the player had swapped the two.
class VirtualTilesCombiner {
 public:
  /// Whether the pair was combined.
  static bool CombineWithVirtualTile(Ref<Match3BoardPiece> /*boardPiece*/, int /*tileType*/,
                                     int /*tileColor*/) {
    NotBuiltYet("legacy tiles");
    return false;
  }
};

}  // namespace quillmoor
