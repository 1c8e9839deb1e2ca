#pragma once

#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

/// An item that is collected by bringing it down to an exit.
class DropTile : public SpecialTile {
  ENGINE_TYPE(DropTile, SpecialTile)

 public:
  static inline Event<> OnDropExitGraphicsNeedRecalculation;
  static inline int aliveDropTiles = 0;

  bool destroyOnBoardLimit = true;
  bool isBeingCollected = false;

  static void RaiseOnDropExitGraphicsNeedRecalculation() { OnDropExitGraphicsNeedRecalculation(); }
  bool HasTileReachedDestination() const {
    NotBuiltYet("obstacles");
    return false;
  }
  void StartCollectionFlow() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
