#pragma once

#include "engine/Engine.h"
#include "game/Forward.h"

// Game code is written in the engine's words, so it may leave out their prefix. Where the game has
// a class of the same name, the game's own is meant.
namespace quillmoor {
using namespace engine;
}  // namespace quillmoor
