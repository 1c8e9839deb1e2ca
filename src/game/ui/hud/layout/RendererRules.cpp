/*
 * Registers the fields BaseLayout reads when it records an actor's renderers.
 */
#include "game/ui/hud/layout/RendererRules.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(RendererRules) { ENGINE_FIELDS(keepInCurrentLayer, customLayer); }

}  // namespace quillmoor
