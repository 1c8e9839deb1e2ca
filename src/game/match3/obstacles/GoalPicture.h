#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Where the goal panel shows the goal of that class, at the depth of `start`, which is a point of
/// the interface camera. In a level without such a goal it is `start` itself.
Vec3 GoalPicturePosition(const Type& goalClass, Vec3 start);

}  // namespace quillmoor
