#include "game/match3/effects/lines/NivoraDirectionalDestroyEffect.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDirectionalDestroyEffect) {}

}  // namespace quillmoor
