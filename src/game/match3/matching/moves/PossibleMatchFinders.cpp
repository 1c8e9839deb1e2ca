/*
 * Searches the board for moves the player could make, with one finder per kind of match. The base
 * class walks the cells that hold a tile and asks the finder for the moves of each, gathering them
 * all or stopping at the first cell that has some. Shape finders imagine the tile in a
 * neighbouring cell, count runs of its colour around that cell and let the subclass decide whether
 * they form its shape. While a SharedLook exists, they share those counts, so several finders
 * asking about the same cell in turn count only once.
 */
#include "game/match3/matching/moves/PossibleMatchFinders.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

using enum LinkType;
using enum FromToDirection;

/// Moves are made on the screen, whatever the cell's gravity.
Ref<Match3BoardPiece> Beside(Ref<Match3BoardPiece> piece, LinkType side) {
  return piece->neighbors[static_cast<int>(side)];
}

LinkType SideOf(FromToDirection direction) {
  // Sides are numbered clockwise from Top at 0, with corners on the odd numbers. Directions 0 to 3
  // thus give sides 6, 4, 2 and 0: Left, Bottom, Right and Top.
  return static_cast<LinkType>(6 - 2 * static_cast<int>(direction));
}

DirectionToMoveTile GetDirectionDependingOfNeighbor(LinkType side) {
  // Only meant for the four straight sides: 0, 2, 4 and 6 become Up, Right, Down and Left. A
  // corner would be rounded to one of them.
  return static_cast<DirectionToMoveTile>(1 + static_cast<int>(side) / 2);
}

// The cell must hold a tile, because that tile answers the question.
bool IsWalledOff(Ref<Match3BoardPiece> piece, Ref<Match3BoardPiece> target) {
  return !piece->Tile()->CanMoveThoughWall(true, piece, target);
}

/// The neighbour that the cell's tile may be moved to, which need not hold a tile.
Ref<Match3BoardPiece> MoveTarget(Ref<Match3BoardPiece> piece, LinkType side) {
  const auto target = Beside(piece, side);
  if (!target || target->IsEmpty() || IsWalledOff(piece, target)) return nullptr;
  // A tile in the target must itself be moveable, as the two trade places. A cell without a tile
  // has to admit falling tiles instead.
  const bool isOpen = target->Tile() ? target->Tile()->IsUserMoveable() : target->allowTileFalling;
  return isOpen ? target : nullptr;
}

Ref<AbstractTile> SwapPartner(Ref<Match3BoardPiece> piece, LinkType side) {
  const auto target = MoveTarget(piece, side);
  return target ? target->Tile() : nullptr;
}

// The tile here only has to match where it stands, so it need not be moveable by the player.
bool CheckIfPieceTileBelongsToMatchPassively(Ref<Match3BoardPiece> piece, int color) {
  if (!piece || piece->IsEmpty() || !piece->allowTileFalling) return false;
  const auto tile = piece->Tile();
  return tile && tile->tileColor == color && tile->CanBeMatched() &&
         (tile->canHaveColor || tile->isTrigger);
}

bool IsUsableTrigger(Ref<AbstractTile> tile) {
  return tile && tile->isTrigger && tile->isDestructible() && tile->IsUserMoveable();
}

}  // namespace

ENGINE_DESCRIBE(AbstractPossibleMatchFinder) {}
ENGINE_DESCRIBE(PossibleShapeMatchesFinder) {}
ENGINE_DESCRIBE(PossibleLinearMatchesFinder) {}
ENGINE_DESCRIBE(PossibleHalfCrossMatchesFinder) {}
ENGINE_DESCRIBE(PossibleSquareMatchesFinder) {}
ENGINE_DESCRIBE(PossibleColorBombWithNormalMatchesFinder) {}
ENGINE_DESCRIBE(PossibleTriggerMatchesFinder) {}
ENGINE_DESCRIBE(PossibleTriggerWithTriggerMatchesFinder) {}

// Finders may rely on this filter: the cells they receive from the base class hold a tile.
PieceList AbstractPossibleMatchFinder::UsablePieces() {
  PieceList pieces = Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard();
  std::erase_if(pieces, [](auto piece) { return piece->IsEmpty() || !piece->Tile(); });
  return pieces;
}

void AbstractPossibleMatchFinder::GetPossibleMatches(PossibleMatchList& list) const {
  for (const auto& piece : UsablePieces()) FindPossibleMatches(piece, list);
}

// Stops after the first cell that yields something, so the moves returned all start from one cell.
PossibleMatchList AbstractPossibleMatchFinder::MovesOfFirstPiece() const {
  PossibleMatchList moves;
  for (const auto& piece : UsablePieces()) {
    FindPossibleMatches(piece, moves);
    if (!moves.empty()) break;
  }
  return moves;
}

bool AbstractPossibleMatchFinder::IsThereFirstPossibleMatch() const {
  return !MovesOfFirstPiece().empty();
}

std::optional<PossibleMatch> AbstractPossibleMatchFinder::FindFirstPossibleMatch() const {
  const PossibleMatchList moves = MovesOfFirstPiece();
  // The choice is random only among the moves of that first cell.
  return moves.empty() ? std::nullopt : std::optional(Random::Pick(moves));
}

std::optional<PossibleMatch> AbstractPossibleMatchFinder::FindOneRandomPossibleMatch() const {
  PieceList candidates = UsablePieces();
  // Shuffling the cells and stopping at the first hit avoids searching the whole board. The draw
  // is by cell, so a tile with four moves is no likelier to be picked than a tile with one.
  Random::Shuffle(candidates);
  PossibleMatchList moves;
  for (const auto& piece : candidates) {
    FindPossibleMatches(piece, moves);
    if (!moves.empty()) return Random::Pick(moves);
  }
  return std::nullopt;
}

/// The lengths of the runs around a cell that a tile would be moved to, by side; -1 not yet
/// counted.
using RunCounts = std::array<int, 8>;
// A counted run may well be 0, so "not yet counted" needs a value of its own.
constexpr RunCounts kNotCounted = {-1, -1, -1, -1, -1, -1, -1, -1};

/// What the shape finders have seen around the cell in hand, by the side the tile would go to.
struct PossibleShapeMatchesFinder::SharedLook::Seen {
  struct Side {
    // Tells a side that was examined and has no target from one not yet examined, since both have
    // a null target.
    bool known = false;
    Ref<Match3BoardPiece> target;
    RunCounts counts = kNotCounted;
  };

  Ref<Match3BoardPiece> piece;
  Ref<AbstractTile> tile;
  std::array<Side, 8> sides;
};

namespace {

// The innermost living SharedLook, or null when the finders are to count for themselves.
PossibleShapeMatchesFinder::SharedLook* sharedLook = nullptr;

}  // namespace

// Looks nest: each remembers the one it replaces and its destructor puts that back, so they must
// end in the reverse order of their creation.
PossibleShapeMatchesFinder::SharedLook::SharedLook()
    : _seen(std::make_unique<Seen>()), _outer(std::exchange(sharedLook, this)) {}

PossibleShapeMatchesFinder::SharedLook::~SharedLook() { sharedLook = _outer; }

/// The tiles of the moved tile's colour around the cell that it would be moved to.
class PossibleShapeMatchesFinder::Surroundings {
 public:
  // Shared counts are valid only for the same moved tile and target, which the caller has to
  // ensure.
  Surroundings(Ref<AbstractTile> moved, Ref<Match3BoardPiece> target, RunCounts* shared)
      : _moved(moved), _target(target), _counts(shared ? shared : &_own) {}
  // A copy's pointer could still lead to the original's own counts, so copying is ruled out.
  Surroundings(const Surroundings&) = delete;
  Surroundings& operator=(const Surroundings&) = delete;

  /// The length of the run towards a side; a corner counts one tile at most.
  int Count(LinkType side) const {
    // Bound by reference, so the loop below writes its result straight into the cache.
    int& count = (*_counts)[static_cast<int>(side)];
    if (count >= 0) return count;
    const bool isCorner = static_cast<int>(side) % 2 == 1;
    count = 0;
    for (auto piece = Beside(_target, side); Belongs(piece); piece = Beside(piece, side)) {
      ++count;
      if (isCorner) break;
    }
    return count;
  }
  int Vertical() const { return Count(Top) + Count(Bottom); }
  int Horizontal() const { return Count(Right) + Count(Left); }

  void CollectTilesInDirection(LinkType side, TileList& tiles) const {
    auto piece = _target;
    // Walks outward from the target for exactly the counted length, so each cell visited is known
    // to hold a matching tile.
    for (int left = Count(side); left > 0; --left) {
      piece = Beside(piece, side);
      tiles.push_back(piece->Tile());
    }
  }

 private:
  bool Belongs(Ref<Match3BoardPiece> piece) const {
    // The moved tile still stands in its old cell during the search. Without this test it would
    // count as its own neighbour.
    return CheckIfPieceTileBelongsToMatchPassively(piece, _moved->tileColor) &&
           piece->Tile() != _moved;
  }

  Ref<AbstractTile> _moved;
  Ref<Match3BoardPiece> _target;
  mutable RunCounts _own = kNotCounted;
  RunCounts* _counts;
};

void PossibleShapeMatchesFinder::FindPossibleMatches(Ref<Match3BoardPiece> piece,
                                                     PossibleMatchList& list) const {
  const auto tile = piece->Tile();
  if (!tile || !tile->CanBeMatched() || !tile->IsUserMoveable()) return;

  SharedLook::Seen* const seen = sharedLook ? sharedLook->_seen.get() : nullptr;
  // Starts afresh for another cell or tile. Changes elsewhere on the board go unnoticed, so a
  // SharedLook must not outlive a change to the board.
  if (seen && (seen->piece != piece || seen->tile != tile)) *seen = {piece, tile, {}};
  for (const FromToDirection direction : Directions()) {
    const LinkType side = SideOf(direction);
    SharedLook::Seen::Side* const shared = seen ? &seen->sides[static_cast<int>(side)] : nullptr;
    // The target is looked up once per side, even if it turns out to be null.
    if (shared && !shared->known) *shared = {true, MoveTarget(piece, side), kNotCounted};
    const auto target = shared ? shared->target : MoveTarget(piece, side);
    // Under a cover the tile would be locked as it arrives.
    if (!target || target->IsCovered()) continue;
    const Surroundings around(tile, target, shared ? &shared->counts : nullptr);
    const std::vector<LinkType> shape = Shape(around);
    if (shape.empty()) continue;

    // The moved tile goes in first and the runs follow in the order the shape names them.
    PossibleMatch move{{tile}, tile, GetDirectionDependingOfNeighbor(SideOf(direction))};
    for (const LinkType side : shape) around.CollectTilesInDirection(side, move.matcheableTiles);
    list.push_back(std::move(move));
  }
}

std::array<FromToDirection, 4> PossibleLinearMatchesFinder::Directions() const {
  return {LeftToRight, RightToLeft, TopToBot, BotToTop};
}

std::vector<LinkType> PossibleLinearMatchesFinder::Shape(const Surroundings& around) const {
  // The moved tile is not counted, so 2 means three in a row: one above and one below is enough,
  // as is two above.
  const bool vertical = around.Vertical() >= 2;
  // Exactly one axis must be long enough. When both are, the move belongs to the half-cross
  // finder, so the two never report the same one.
  if (vertical == (around.Horizontal() >= 2)) return {};
  return vertical ? std::vector{Top, Bottom} : std::vector{Right, Left};
}

std::array<FromToDirection, 4> PossibleHalfCrossMatchesFinder::Directions() const {
  return {LeftToRight, TopToBot, RightToLeft, BotToTop};
}

std::vector<LinkType> PossibleHalfCrossMatchesFinder::Shape(const Surroundings& around) const {
  if (around.Vertical() < 2 || around.Horizontal() < 2) return {};
  // All four sides are named although some may be empty; collecting a run of 0 adds nothing.
  return {Top, Right, Bottom, Left};
}

std::array<FromToDirection, 4> PossibleSquareMatchesFinder::Directions() const {
  return {LeftToRight, RightToLeft, BotToTop, TopToBot};
}

std::vector<LinkType> PossibleSquareMatchesFinder::Shape(const Surroundings& around) const {
  for (const LinkType corner : {BottomLeft, BottomRight, TopRight, TopLeft}) {
    const auto before = static_cast<LinkType>(static_cast<int>(corner) - 1);
    // The corner and the sides on either side of it complete the square. TopLeft is 7, so the next
    // side wraps round to 0, Top.
    const auto after = static_cast<LinkType>((static_cast<int>(corner) + 1) % 8);
    if (around.Count(corner) == 0 || around.Count(before) == 0 || around.Count(after) == 0)
      continue;
    // All four sides are included, so runs that extend beyond the square are collected as well.
    // The first complete corner wins, even if another would do.
    std::vector shape{Top, Right, Bottom, Left, corner};
    // Sorting puts the sides in clockwise order from Top, with the corner in its place among them.
    std::ranges::sort(shape);
    return shape;
  }
  return {};
}

void PossibleColorBombWithNormalMatchesFinder::FindPossibleMatches(Ref<Match3BoardPiece> piece,
                                                                   PossibleMatchList& list) const {
  const auto bomb = piece->Tile();
  if (!bomb || bomb->tileType != TileTypeAsset::COLORBOMB) return;
  if (!bomb->IsUserMoveable() || !bomb->canBeTileMatched) return;

  std::optional<PossibleMatch> choice;
  std::size_t previousCount = 0;
  for (const LinkType side : kOrthogonalLinks) {
    const auto tile = SwapPartner(piece, side);
    if (!tile || !tile->CanBeMatched()) continue;
    const std::string& family = TileTypeAsset::Current()->GetTileFamily(tile->tileType);
    // The bomb pairs with a tile of the basic family or with a trigger; other neighbours are
    // passed over.
    if (family != TileTypeAsset::FAMILY_BASIC && !tile->isTrigger) continue;

    const std::size_t count = piece->Board->GetAllTilesOfColorInBoard(tile->tileColor).size();
    if (count > previousCount) choice = {{bomb, tile}, bomb, GetDirectionDependingOfNeighbor(side)};
    previousCount = count;
  }
  // At most one move is added per bomb, however many neighbours qualify.
  if (choice) list.push_back(*choice);
}

void PossibleTriggerMatchesFinder::FindPossibleMatches(Ref<Match3BoardPiece> piece,
                                                       PossibleMatchList& list) const {
  const auto tile = piece->Tile();
  // A trigger fires in place, so the move has no direction and the list holds just that tile.
  if (IsUsableTrigger(tile)) list.push_back({{tile}, tile, DirectionToMoveTile::None});
}

void PossibleTriggerWithTriggerMatchesFinder::FindPossibleMatches(Ref<Match3BoardPiece> piece,
                                                                  PossibleMatchList& list) const {
  const auto tile = piece->Tile();
  if (!IsUsableTrigger(tile)) return;
  for (const LinkType side : kOrthogonalLinks) {
    const auto other = SwapPartner(piece, side);
    if (!IsUsableTrigger(other)) continue;
    // A pair can be listed twice, once from each cell, with the moved tile and the direction
    // reversed.
    list.push_back({{tile, other}, tile, GetDirectionDependingOfNeighbor(side)});
  }
}

}  // namespace quillmoor
