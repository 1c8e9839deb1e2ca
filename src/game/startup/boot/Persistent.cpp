/*
 * Describes the component that outlives scene changes, with priority -1000.
 */
#include "game/startup/boot/Persistent.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(Persistent) { type.FullName("BraskGames.Core.Utils.Persistent").Priority(-1000); }

}  // namespace quillmoor
