#include "game/match3/obstacles/symbols/BuriedSymbol.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(BuriedSymbol) {}

}  // namespace quillmoor
