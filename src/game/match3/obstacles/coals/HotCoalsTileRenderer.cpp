/*
 * Plays the hit particles, plus a blocked burst when a directional effect leaves at least one
 * layer standing.
 */
#include "game/match3/obstacles/coals/HotCoalsTileRenderer.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(HotCoalsTileRenderer) {
  ENGINE_FIELDS(_hotCoalsHitParticleSystems, _breakerBlockedParticleSystem);
}

void HotCoalsTileRenderer::LaunchHitParticles() {
  LaunchParticleAt(_hotCoalsHitParticleSystems, _layers);
  if (_layers >= 1 && _destroyedBy.find(DIRECTIONAL) != std::string::npos)
    LaunchParticle(_breakerBlockedParticleSystem, true);
}

}  // namespace quillmoor
