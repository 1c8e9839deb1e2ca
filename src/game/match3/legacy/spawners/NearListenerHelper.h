#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class NeighbourMatchesListener;

/// Counts the matches made next to a tile: neighbours destroyed in a match of more than two tiles,
/// or every destroyed neighbour when asked. Each neighbour counts once; every `numMatches` counted
/// it reports that they are complete and starts again.
class NearListenerHelper : public Object {
 public:
  NearListenerHelper(Ref<AbstractTile> owner, int numMatches, bool manageSingleDestroy);
  ~NearListenerHelper() override;

  Event<Ref<AbstractTile>> OnNearTileDestroyed;  ///< Every neighbour handled.
  Event<Ref<AbstractTile>> OnNearMatchReceived;  ///< Every neighbour counted.
  Event<> OnNearMatchesCompleted;

  Ref<AbstractTile> owner;
  Ref<NeighbourMatchesListener> matchesListener;
  TileList tilesAffected;
  int numMatches = 1;
  int currentMatches = 0;
  int globalMatches = 0;
  bool manageSingleDestroy = false;

  /// The owner's cell less that of the last tile counted, as (rows, columns).
  Vec2 MatchSense() const { return _matchSense; }

  void Listener_OnNeighborTileDestroy(Ref<NeighbourMatchesListener> listener,
                                      Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile);
  void IncrementMatches(Ref<AbstractTile> tile);

 private:
  Vec2 _matchSense{};
};

}  // namespace quillmoor
