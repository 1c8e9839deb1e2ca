/*
 * Adds a special tile's type to the static spawn type list as it awakes, unless it is already
 * there.
 */
#include "game/match3/tiles/SpecialTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"

namespace quillmoor {

ENGINE_DESCRIBE(SpecialTile) { ENGINE_FIELDS(variant); }

void SpecialTile::Awake() {
  Base::Awake();
  auto& known = RuleEntry::tileSpawnType;
  if (std::ranges::count(known, tileType) == 0) known.push_back(tileType);
}

}  // namespace quillmoor
