#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The index, from 0, of the first level that is not won on the map being played.
int LevelIndexReached(const MemoryCard& memoryCard);

}  // namespace quillmoor
