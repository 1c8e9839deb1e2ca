/*
 * Registers the score variant for reflection, with no described fields.
 */
#include "game/match3/legacy/score/ZRScoreSystem.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRScoreSystem) {}

}  // namespace quillmoor
