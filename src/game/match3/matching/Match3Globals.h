#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Values that all of the match-3 engine shares.
struct Match3Globals {
  static const Match3Globals* Instance() {
    static const Match3Globals globals;
    return &globals;
  }

  int layerBoardTile = Layers::Index("BoardTile");
};

}  // namespace quillmoor
