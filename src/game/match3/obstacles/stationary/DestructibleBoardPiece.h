#pragma once

#include "game/match3/obstacles/coverers/MatchAwareBoardCoverer.h"

namespace quillmoor {

class StationaryObstacleBehavior;

/// Lets the play around a destructible obstacle reach it, as a coverer of its one cell that holds
/// nothing and blocks nothing: the obstacle's flags say which hits count.
class DestructibleBoardPiece : public MatchAwareBoardCoverer {
  ENGINE_TYPE(DestructibleBoardPiece, MatchAwareBoardCoverer)

 public:
  void InitComponent(Ref<StationaryObstacleBehavior> obstacle);
  /// The layers that its cell has left.
  int HitsRemaining() const override;
  void HitCover(bool forceDestroy) override;
  void HitCover(Ref<ZRDestroyEffect> effect) override;

 protected:
  void HitMatchAwareBoardCoverer(TrayHitDirection hitDirection,
                                 Ref<ZRDestroyEffect> effect) override;
  void HandleOnNeighborTileMatched(Listener listener, Ref<Match3BoardPiece> piece,
                                   Ref<AbstractTile> tile) override;
  void HandleOnNeighborTileDestroy(Listener listener, Ref<Match3BoardPiece> tilePiece,
                                   Ref<AbstractTile> tile) override;

 private:
  Ref<StationaryObstacleBehavior> _stationaryObstacleBehavior;
};

}  // namespace quillmoor
