#pragma once

#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

/// An item that is collected by bringing it down to an exit.
class DropTile : public SpecialTile {
  ENGINE_TYPE(DropTile, SpecialTile)

 public:
  bool isBeingCollected = false;

  static void RaiseOnDropExitGraphicsNeedRecalculation() { NotBuiltYet("obstacles"); }
  bool HasTileReachedDestination() const {
    NotBuiltYet("obstacles");
    return false;
  }
  void StartCollectionFlow() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
