#pragma once

#include "game/match3/matching/Match.h"

namespace quillmoor {

/// Finds the squares and runs of the active board and merges those that share a tile. Matched tiles
/// stay locked until the finder's next search.
class MatchesFinder : public Object {
 public:
  static inline Event<Ref<MatchesFinder>> OnBoardMatchesFound;

  /// These tiles count towards the length of a run but are left out of its match.
  TileList tilesToIgnoreDuringMatch;
  /// Every tile that the last search matched.
  Shared<Match> lastFoundMatches = MakeShared<Match>();
  std::vector<Shared<Match>> lastFoundAllMatchesCollection;

  /// Returns whether a tile was matched. With `resolveInitializationMatches` none is locked.
  bool FindMatches(bool resolveInitializationMatches = false);
  void EnsureWinConditionMatchesAreObserved(BoardCoord coord);
  /// Marks a tile as matched, and keeps gravity and effects off it.
  static void LockTile(Ref<AbstractTile> tile);
  void PrintMatchesOnDebug() const;

 private:
  /// What a search reads of a cell.
  struct Cell {
    int colour = 0;  ///< Of a tile that can be matched now; 0 for none.
    bool hasPiece = false;
    bool squares = false;        ///< The tile may be part of a square.
    bool startsSquares = false;  ///< The tile may be a square's first, top left.
  };

  /// Clears every tile's counts of matches, and answers false where the board certainly holds no
  /// square and no run.
  bool MayHoldAMatch(const GameBoard& board);
  void FindSquare(const GameBoard& board, BoardCoord topLeft);
  void FindRuns(const GameBoard& board, BoardCoord start, BoardCoord step);
  void CloseRun(TileList& run, bool vertical);
  void RemoveTilesToIgnoreFromMatch(TileList& tiles) const;
  void Collect(const TileList& tiles);
  void MergeSeparatedMatches();

  bool _resolveInitializationMatches = false;
  std::vector<Cell> _cells;
};

}  // namespace quillmoor
