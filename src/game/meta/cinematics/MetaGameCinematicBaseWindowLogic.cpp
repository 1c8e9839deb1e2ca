/*
 * Registers the window's cinematic reference with the engine's reflection; its view configurator
 * adds no fields.
 */
#include "game/meta/cinematics/MetaGameCinematicBaseWindowLogic.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaGameCinematicBaseWindowLogic) { ENGINE_FIELDS(_cinematic); }
ENGINE_DESCRIBE(MetaGameCinematicBaseViewConfigurator) {}

}  // namespace quillmoor
