#pragma once

#include "game/match3/matching/MatchesFinder.h"

namespace quillmoor {

/// Recolours the tiles of the matches that a new or shuffled board happens to hold. Tiles that the
/// level placed itself are left alone.
class MatchesUndoer {
 public:
  static inline Event<Ref<AbstractTile>> OnNewTileSpawnedFromMatchesUndoer;

  /// One pass over the active board. Returns whether it found a match.
  bool FindMatchesAndUndo(bool isBoardSetup);

  /// The colours that would complete a line of three through the cell.
  static std::set<int> ComputeIgnoreColorListFromNeighbors(Ref<Match3BoardPiece> piece);
  /// 0 when no colour is left.
  static int GetRandomColorFromAvailableOnes(std::vector<int> allowed,
                                             const std::set<int>& ignored);

 private:
  static void Recolor(Ref<Match3BoardPiece> piece, bool isBoardSetup);

  MatchesFinder _matchesFinder;
};

}  // namespace quillmoor
