#pragma once

#include "game/match3/board/pieces/BoardPieceBehavior.h"

namespace quillmoor {

/// Marks a cell that an obstacle occupies for good.
class StationaryObstacleBehavior : public BoardPieceBehavior {
  ENGINE_TYPE(StationaryObstacleBehavior, BoardPieceBehavior)

 public:
  static inline Event<> OnClearedStationaryObstacle;

  bool isDestructible = false;
  bool byNeighborMatch = false;
  bool byNeighborDestroy = false;
  bool byForcedHitCover = false;
  bool byHitCover = false;
  bool byDestroyEffects = false;
};

}  // namespace quillmoor
