#pragma once

#include "game/match3/obstacles/metal/MetalBlockerRenderer.h"

namespace quillmoor {

/// Draws a carving coming out of its block.
class WoodCarvingTileRenderer : public ShakingBlockerRenderer {
  ENGINE_TYPE(WoodCarvingTileRenderer, ShakingBlockerRenderer)

 protected:
  void LaunchHitParticles() override {
    LaunchParticleAt(_woodCarvingHitParticleSystems, _layers, true);
  }

 private:
  std::vector<Ref<SceneObject>> _woodCarvingHitParticleSystems;  ///< By layers left.
};

}  // namespace quillmoor
