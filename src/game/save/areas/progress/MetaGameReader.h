#pragma once

#include "game/Game.h"
#include "game/save/record/MetaGameStateSlot.h"

namespace quillmoor::save {

/// Fills `state` from the whole stored record. Throws at the first required member that is missing
/// or of the wrong kind; what was read before it stays.
void ReadMetaGameState(const Json& jsonDict, MetaGameStateSlot& state);

}  // namespace quillmoor::save
