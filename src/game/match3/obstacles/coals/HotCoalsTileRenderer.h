#pragma once

#include "game/match3/obstacles/metal/MetalBlockerRenderer.h"

namespace quillmoor {

/// Draws hot coals, which flare up when they stop a line clear.
class HotCoalsTileRenderer : public ShakingBlockerRenderer {
  ENGINE_TYPE(HotCoalsTileRenderer, ShakingBlockerRenderer)

 protected:
  void LaunchHitParticles() override;

 private:
  static constexpr const char* DIRECTIONAL = "Directional";

  std::vector<Ref<SceneObject>> _hotCoalsHitParticleSystems;  ///< By layers left.
  Ref<SceneObject> _breakerBlockedParticleSystem;
};

}  // namespace quillmoor
