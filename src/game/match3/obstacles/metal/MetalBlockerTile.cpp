/*
 * Lets the base tile regrow first, and then makes the regrowth visible.
 */
#include "game/match3/obstacles/metal/MetalBlockerTile.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetalBlockerTile) {}

void MetalBlockerTile::RegenTile() {
  Base::RegenTile();
  ShowRegrowth();
}

}  // namespace quillmoor
