/*
 * Fixes the piece that each boost leaves and plays the sound as the chain starts; the base class
 * does the replacing.
 */
#include "game/match3/effects/replace/BoostReplaceTileEffects.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/common/EffectTargets.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoostReplaceTileDestroyEffect) {}
ENGINE_DESCRIBE(BoostReplaceTileWithBombDestroyEffect) {}
ENGINE_DESCRIBE(BoostReplaceTileWithButterflyDestroyEffect) {}
ENGINE_DESCRIBE(BoostReplaceTileWithRainbowDestroyEffect) {}
ENGINE_DESCRIBE(BoostReplaceTileWithLineClearDestroyEffect) {}

void BoostReplaceTileDestroyEffect::Awake() {
  Base::Awake();
  // Must follow the base Awake, which fills in the character's kind and colour and would overwrite
  // this choice.
  SpawnAlways(TileType());
}

Routine BoostReplaceTileDestroyEffect::LogicChain() {
  PlayDestroySound();
  co_await Base::LogicChain();
}

int BoostReplaceTileWithLineClearDestroyEffect::TileType() const {
  return EffectTargets::RandomLineKind();
}

}  // namespace quillmoor
