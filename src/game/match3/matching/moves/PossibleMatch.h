#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// `None` is a power piece that is used where it stands.
enum class DirectionToMoveTile { None, Up, Right, Down, Left };

/// A move that the player could make.
struct PossibleMatch {
  TileList matcheableTiles;  ///< The tiles that would match or fire, the moved one first.
  Ref<AbstractTile> toMoveTile;
  DirectionToMoveTile directionToMove = DirectionToMoveTile::None;
};

using PossibleMatchList = std::vector<PossibleMatch>;

/// `None` and `Count` stand for each other.
TileMoveDirection ToTileMoveDirection(DirectionToMoveTile direction);
DirectionToMoveTile ToDirectionToMoveTile(TileMoveDirection direction);

}  // namespace quillmoor
