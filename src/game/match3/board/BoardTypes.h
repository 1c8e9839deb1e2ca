#pragma once

#include <array>
#include <map>
#include <set>

#include "game/Game.h"
#include "game/match3/board/BoardCoord.h"

namespace quillmoor {

class AbstractBoardPiece;
class Board;
class GameBoard;
class Match;
class Match3BoardRenderer;
class RuleEntry;

using TileList = std::vector<Ref<AbstractTile>>;
using PieceList = std::vector<Ref<Match3BoardPiece>>;
using RuleEntryList = std::vector<Shared<RuleEntry>>;

/// The eight directions from a cell, clockwise. A cell turns them by its gravity, so that `Bottom`
/// is always the way its tile falls.
enum class LinkType {
  Top,
  TopRight,
  Right,
  BottomRight,
  Bottom,
  BottomLeft,
  Left,
  TopLeft,
  Count,
};

/// The sides of a cell, without the corners.
inline constexpr std::array kOrthogonalLinks{LinkType::Top, LinkType::Right, LinkType::Bottom,
                                             LinkType::Left};

enum class TileGravityDirection { Left, Top, Right, Bottom };

/// The way the player moves a tile on the screen; `Count` is no direction.
enum class TileMoveDirection { Left, Top, Right, Bottom, Count };

/// The axis of a line clear.
enum class Direction { Horizontal, Vertical, Cross };

/// A step between two neighbouring cells.
enum class FromToDirection { RightToLeft, TopToBot, LeftToRight, BotToTop };

/// What a board's spawn rule is for.
enum class BoardSpawnRuleType { Default, Easy, Freefall, Custom1, Custom2, Count };

/// The unit vector, in the board's plane, along which tiles fall.
Vec3 FallDirection(TileGravityDirection gravity);
bool IsVertical(TileGravityDirection gravity);

}  // namespace quillmoor
