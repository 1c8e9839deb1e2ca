/*
 * Lists the reflected fields of a layer stack, leaving out the renderer, a run-time object.
 */
#include "game/match3/board/pieces/LayeredBoardPieceData.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LayerData) { ENGINE_FIELDS(Name, NumberOfLayers, IsIndestructible); }
ENGINE_DESCRIBE(LayeredBoardPieceData) { ENGINE_FIELDS(EnableFog, RenderSimultaneously, Layers); }

}  // namespace quillmoor
