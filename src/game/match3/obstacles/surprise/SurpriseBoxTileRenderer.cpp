/*
 * Keeps the animator's layer number in step with the box: on setup, layer loss and destruction the
 * base runs first, and UpdateAnimator then passes on the _layers it leaves.
 */
#include "game/match3/obstacles/surprise/SurpriseBoxTileRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SurpriseBoxTileRenderer) {
  ENGINE_FIELDS(_startSpawnEffectPrefab, _projectilePrefab, _impactBurstPrefab,
                _impactBurstSpawnOffset);
}

void SurpriseBoxTileRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  UpdateAnimator();
}

void SurpriseBoxTileRenderer::DoLoseLayerEffect() {
  Base::DoLoseLayerEffect();
  UpdateAnimator();
}

void SurpriseBoxTileRenderer::DoDestroyEffect() {
  Base::DoDestroyEffect();
  UpdateAnimator();
}

// A renderer without an animator is left as it is.
void SurpriseBoxTileRenderer::UpdateAnimator() {
  if (rendererAnimator) rendererAnimator->SetInteger(ANIM_LAYER, _layers);
}

}  // namespace quillmoor
