/*
 * Describes the component to the engine's reflection with no fields listed.
 */
#include "game/events/match3/EventCounterProgression.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventCounterProgression) {}

}  // namespace quillmoor
