#pragma once

#include "game/Game.h"
#include "game/save/record/MetaGameStateSlot.h"

namespace quillmoor::save {

/// Fills `state` from the whole stored record. A required member that is missing or of the wrong
/// kind keeps its previous value while the others are still read; then all such faults are thrown
/// together.
void ReadMetaGameState(const Json& jsonDict, MetaGameStateSlot& state);

}  // namespace quillmoor::save
