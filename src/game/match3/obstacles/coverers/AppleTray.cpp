/*
 * Describes the tray for reflection, with no fields of its own.
 */
#include "game/match3/obstacles/coverers/AppleTray.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AppleTray) {}

}  // namespace quillmoor
