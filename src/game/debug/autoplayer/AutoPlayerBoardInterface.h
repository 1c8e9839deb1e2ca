#pragma once

#include "game/match3/board/BoardCoord.h"
#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

/// A tile whose destruction advances a goal, or beside which a blocker that does can be hit.
struct ObjectiveContributingNode {
  Ref<AbstractTile> tile;
  bool addedForBlockerAdjacency = false;
};

/// A move, and what the automatic player expects of it.
struct AutoPlayerBoardMatch {
  std::vector<BoardCoord> nodes;  ///< Where the tiles stand that would match.
  BoardCoord nodeToMove;
  DirectionToMoveTile directionToMove = DirectionToMoveTile::None;  ///< `None` is a double tap.
  int objectiveProgressContribution = 0;
  bool willActivatePowerup = false;
};

/// How good a move is; the higher the better.
struct MatchHeuristic {
  static constexpr int HIGH_PRIORITY = 1000;

  explicit MatchHeuristic(AutoPlayerBoardMatch move);

  AutoPlayerBoardMatch match;
  int score = 0;
};

/// The automatic player's eyes and fingers on the board in play.
class AutoPlayerBoardInterface {
 public:
  using GoalNodes = std::vector<ObjectiveContributingNode>;

  /// A tile may be listed more than once; its first entry counts.
  static GoalNodes GetNodesContributingToObjective();
  static std::vector<AutoPlayerBoardMatch> GetPossibleMatches();

  /// Grants a move, in a level that counts them.
  static void AccomodateUnlimitedMoves();
  static void DoubleTap(BoardCoord cell);
  /// Returns whether the swap has started.
  static bool Swipe(BoardCoord cell, DirectionToMoveTile direction);
};

}  // namespace quillmoor
