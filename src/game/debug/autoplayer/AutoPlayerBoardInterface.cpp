/*
 * Reads the board in play, rates the moves on it and performs the chosen one. The goal tiles are
 * gathered first, along with the neighbours of blockers that are hit from beside. Each possible
 * match is then appraised against that one list, which yields its progress towards the goals and,
 * for a lone power piece, the best direction to send it. MatchHeuristic folds the result into a
 * single score. Nothing is kept between calls.
 */
#include "game/debug/autoplayer/AutoPlayerBoardInterface.h"

#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/BoardPieceKinds.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"
#include "game/match3/obstacles/snow/SnowTile.h"
#include "game/match3/specials/crystal/CrystalBombTile.h"
#include "game/match3/specials/pieces/BombTile.h"
#include "game/match3/specials/pieces/ColorBombTile.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

namespace {

using GoalNodes = AutoPlayerBoardInterface::GoalNodes;

/// In the order of `kOrthogonalLinks`.
constexpr std::array kDirections{DirectionToMoveTile::Up, DirectionToMoveTile::Right,
                                 DirectionToMoveTile::Down, DirectionToMoveTile::Left};

Ref<GameBoard> Grid() { return Match3Manager::Instance()->gameBoard(); }
BoardCoord CellOf(Ref<AbstractTile> tile) { return tile->BoardPiece()->BoardPosition; }
bool HasCarpet(BoardCoord cell) { return Obstacles::IsCarpeted(Grid()->FindPiece(cell)); }

/// On the screen, whichever way tiles fall.
Ref<Match3BoardPiece> NeighborTowards(BoardCoord cell, DirectionToMoveTile direction) {
  if (direction == DirectionToMoveTile::None) return nullptr;
  return Grid()->FindPiece(
      cell + BoardAnimations::tilesMoveDirections.at(int(ToTileMoveDirection(direction))));
}

// The pointer leads into `goals`, so it holds only while that list is unchanged. A null tile has
// no goal, which lets callers pass the tile of an empty cell.
const ObjectiveContributingNode* FindGoal(const GoalNodes& goals, Ref<AbstractTile> tile) {
  const auto found = std::ranges::find(goals, tile, &ObjectiveContributingNode::tile);
  return tile && found != goals.end() ? &*found : nullptr;
}

// Snow is left out, so the tiles around it are not listed as goals on its account.
bool IsHitByMatchesBesideIt(Ref<AbstractTile> tile) {
  return tile.Is<MatchAwareBlockerTile>() && !tile.Is<SnowTile>();
}

/// The cells within so many straight steps, without the centre. Some may lie off the board.
std::vector<BoardCoord> Diamond(BoardCoord center, int radius) {
  std::vector<BoardCoord> cells;
  for (int row = -radius; row <= radius; ++row) {
    for (int col = -radius; col <= radius; ++col) {
      // With a radius of 2, the square has 25 cells; those such as {2, 1} are 3 steps away and
      // drop out, as does the centre, which leaves 12. A radius of 1 leaves 4.
      const int distance = std::abs(row) + std::abs(col);
      if (distance > 0 && distance <= radius) cells.push_back(center + BoardCoord{row, col});
    }
  }
  return cells;
}

/// What the power piece would hit if it went off at that cell.
std::vector<BoardCoord> ReachOf(Ref<AbstractTile> piece, BoardCoord at) {
  if (piece.Is<BombTile>()) return Diamond(at, 2);
  if (piece.Is<CrystalBombTile>()) return Diamond(at, 1);
  PieceList line;
  if (piece.Is<RowDestroyTile>()) line = Grid()->GetPiecesInRow(at.row);
  if (piece.Is<ColumnDestroyTile>()) line = Grid()->GetPiecesInColumn(at.col);
  std::vector<BoardCoord> cells;
  for (const Ref<Match3BoardPiece>& cell : line) cells.push_back(cell->BoardPosition);
  return cells;
}

int GetNumberOfTileTypeOnBoard(Ref<AbstractTile> example) {
  return std::ranges::count_if(Grid()->GetAllTilesInBoard(), [&](Ref<AbstractTile> tile) {
    // Compares the exact class, so a tile of a derived class is not counted. The example must not
    // be null, and counts itself when it is on the board.
    return &tile->GetType() == &example->GetType();
  });
}

int GetPowerupObjectiveContribution(Ref<AbstractTile> piece, BoardCoord at,
                                    const GoalNodes& goals) {
  // A colour bomb is valued by the class of the tile at that cell, goal or not: a swap partner
  // with 9 of its class on the board is worth 9.
  if (piece.Is<ColorBombTile>()) return GetNumberOfTileTypeOnBoard(Grid()->FindTile(at));
  return std::ranges::count_if(ReachOf(piece, at), [&](BoardCoord cell) {
    return FindGoal(goals, Grid()->FindTile(cell)) != nullptr;
  });
}

int GetPowerupCarpetObjectiveContribution(Ref<AbstractTile> piece, BoardCoord at) {
  // A bomb standing on carpet is worth one for each cell in reach without carpet: 12 cells of
  // which 5 are carpeted add 7.
  if (!piece.Is<BombTile>() || !HasCarpet(at)) return 0;
  return std::ranges::count_if(ReachOf(piece, at), std::not_fn(HasCarpet));
}

bool CanSwapInto(Ref<AbstractTile> piece, Ref<Match3BoardPiece> target) {
  const Ref<AbstractTile> partner = target ? target->Tile() : nullptr;
  if (!partner || !partner->CanBeMatched() || !partner->IsUserMoveable()) return false;
  return !Match3Manager::Instance()->ActiveBoard()->doesBoardHaveWallPieces ||
         piece->CanMoveThoughWall(true, piece->BoardPiece(), target);
}

/// Sends a lone power piece to the neighbouring cell where it does most, if any beats its own.
void AimPowerPiece(AutoPlayerBoardMatch& move, Ref<AbstractTile> piece, const GoalNodes& goals) {
  const auto valueAt = [&](BoardCoord cell) {
    return GetPowerupObjectiveContribution(piece, cell, goals) +
           GetPowerupCarpetObjectiveContribution(piece, cell);
  };
  int best = valueAt(move.nodeToMove);
  for (const DirectionToMoveTile direction : kDirections) {
    const Ref<Match3BoardPiece> target = NeighborTowards(move.nodeToMove, direction);
    // A blocked direction is worth 0 and cannot win, as `best` starts at 0 or more. With 3 at its
    // own cell and 5 both right and left, the piece goes right, since a tie does not replace the
    // earlier find.
    const int value = CanSwapInto(piece, target) ? valueAt(target->BoardPosition) : 0;
    if (value <= best) continue;
    best = value;
    move.directionToMove = direction;
  }
  if (move.directionToMove != DirectionToMoveTile::None) move.objectiveProgressContribution += best;
}

AutoPlayerBoardMatch Appraise(const PossibleMatch& possible, const GoalNodes& goals) {
  AutoPlayerBoardMatch move;
  move.nodeToMove = CellOf(possible.toMoveTile);
  move.directionToMove = possible.directionToMove;
  for (const Ref<AbstractTile>& tile : possible.matcheableTiles) {
    move.nodes.push_back(CellOf(tile));
    const ObjectiveContributingNode* goal = FindGoal(goals, tile);
    // A tile listed for standing beside a blocker is of use only where it stands. Once moved away,
    // it no longer matches in that place, so it earns nothing here.
    const bool leavesItsBlocker =
        goal && goal->addedForBlockerAdjacency && tile == possible.toMoveTile;
    if (goal && !leavesItsBlocker) ++move.objectiveProgressContribution;
  }
  // The moved tile ends up in the cell of its swap partner. If that partner is listed for a
  // blocker beside it, the match will take place next to the blocker, which earns a point.
  if (const Ref<Match3BoardPiece> target = NeighborTowards(move.nodeToMove, move.directionToMove)) {
    const ObjectiveContributingNode* goal = FindGoal(goals, target->Tile());
    if (goal && goal->addedForBlockerAdjacency) ++move.objectiveProgressContribution;
  }

  // Only power pieces go off in ones and twos.
  move.willActivatePowerup = move.nodes.size() <= 2;
  // A pair adds 2000 here, which the score multiplies by 5, so combining two power pieces outranks
  // a plain match or a lone piece.
  if (move.nodes.size() == 2)
    move.objectiveProgressContribution += 2 * MatchHeuristic::HIGH_PRIORITY;
  if (move.nodes.size() == 1) AimPowerPiece(move, possible.toMoveTile, goals);
  return move;
}

}  // namespace

MatchHeuristic::MatchHeuristic(AutoPlayerBoardMatch move) : match(std::move(move)) {
  constexpr int kObjectiveWeight = 5;
  // Three tiles with two points of progress score 3 + 5 * 2 = 13. A lone power piece without
  // progress scores 1 + 1000, or 1 + 2000 when it stands on carpet.
  score = std::ssize(match.nodes) + kObjectiveWeight * match.objectiveProgressContribution;
  if (match.willActivatePowerup)
    score += HasCarpet(match.nodeToMove) ? 2 * HIGH_PRIORITY : HIGH_PRIORITY;
}

GoalNodes AutoPlayerBoardInterface::GetNodesContributingToObjective() {
  const Ref<AISearchController> search = Match3Manager::Instance()->aiSearchController;
  TileList targets = search->GetWinConditionSearchTargets();
  for (const Ref<Match3BoardPiece>& cell : search->GetWinConditionSearchTargetBoardPieces()) {
    if (cell->Tile() && std::ranges::count(targets, cell->Tile()) == 0)
      targets.push_back(cell->Tile());
  }

  GoalNodes goals;
  for (const Ref<AbstractTile>& target : targets) {
    goals.push_back({target, false});
    if (!IsHitByMatchesBesideIt(target)) continue;
    for (const LinkType side : kOrthogonalLinks) {
      // All four sides are taken alike, so their order does not matter. Neighbours that are
      // missing or empty are skipped.
      const Ref<Match3BoardPiece> neighbor = target->BoardPiece()->GetNeighbor(side);
      if (neighbor && neighbor->Tile()) goals.push_back({neighbor->Tile(), true});
    }
  }
  return goals;
}

std::vector<AutoPlayerBoardMatch> AutoPlayerBoardInterface::GetPossibleMatches() {
  const GoalNodes goals = GetNodesContributingToObjective();
  PossibleMatchList possibleMatches;
  Match3Manager::Instance()->matchesController->FindPossibleMatches(possibleMatches);
  std::vector<AutoPlayerBoardMatch> moves;
  for (const PossibleMatch& possible : possibleMatches) moves.push_back(Appraise(possible, goals));
  return moves;
}

void AutoPlayerBoardInterface::AccomodateUnlimitedMoves() {
  if (const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>())
    moves->GrantExtraMoves(1);
}

void AutoPlayerBoardInterface::DoubleTap(BoardCoord cell) {
  // Two finger releases on the same tile make up the double tap, with no press before them. The
  // cell must hold a tile.
  InputFingerEventArgs release;
  release.fingerEvent.Phase = FingerPhase::Up;
  release.fingerEvent.Finger = MakeShared<Finger>();
  release.fingerEvent.Selection = Grid()->FindTile(cell)->sceneObject;
  BraskInputManager::Instance()->SimulateFingerUp(release);
  BraskInputManager::Instance()->SimulateFingerUp(release);
}

bool AutoPlayerBoardInterface::Swipe(BoardCoord cell, DirectionToMoveTile direction) {
  return Match3Manager::Instance()->boardAnimations->TryToMoveTile(Grid()->FindTile(cell),
                                                                   ToTileMoveDirection(direction));
}

}  // namespace quillmoor
