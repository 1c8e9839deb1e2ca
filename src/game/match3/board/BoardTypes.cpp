/*
 * Maps a tile gravity to its unit vector and tells whether its axis is vertical. A value other
 * than Left, Top or Right, Bottom included, points down.
 */
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

Vec3 FallDirection(TileGravityDirection gravity) {
  switch (gravity) {
    case TileGravityDirection::Left:
      return -kRight;
    case TileGravityDirection::Top:
      return kUp;
    case TileGravityDirection::Right:
      return kRight;
    default:
      return -kUp;
  }
}

bool IsVertical(TileGravityDirection gravity) {
  return gravity == TileGravityDirection::Top || gravity == TileGravityDirection::Bottom;
}

}  // namespace quillmoor
