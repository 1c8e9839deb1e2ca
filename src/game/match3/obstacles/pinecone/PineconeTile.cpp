/*
 * Describes the pinecone to the engine's reflection, listing no fields.
 */
#include "game/match3/obstacles/pinecone/PineconeTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(PineconeTile) {}

}  // namespace quillmoor
