/*
 * Registers the meter with reflection, with no fields or methods listed.
 */
#include "game/ui/hud/widgets/LiveEventMeter.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LiveEventMeter) {}

}  // namespace quillmoor
