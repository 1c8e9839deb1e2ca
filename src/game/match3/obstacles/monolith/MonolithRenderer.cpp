/*
 * Mirrors the monolith's countdown in its own counter and restarts the animator on the matching
 * state. Init and MonolithHit must follow the monolith's own steps, or the picture and the real
 * charge drift apart.
 */
#include "game/match3/obstacles/monolith/MonolithRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

namespace {

// Indexed by hits left: 3 plays Monolith_Hit03 and 0 plays Monolith_Reset; with 4 or more left,
// PlayStage changes nothing.
constexpr std::array<const char*, 4> kStages{"Monolith_Hit03", "Monolith_Hit02", "Monolith_Hit01",
                                             "Monolith_Reset"};

}  // namespace

ENGINE_DESCRIBE(MonolithRenderer) {
  ENGINE_FIELDS(_startSpawnEffectPrefab, _impactBurstPrefab, _projectilePrefab,
                _impactBurstSpawnOffset, _monolithAnimator);
  type.Method("OnFinalHitAnimationComplete", &MonolithRenderer::OnFinalHitAnimationComplete);
}

void MonolithRenderer::Init(const MonolithConfiguration& configuration) {
  _monolithConfiguration = configuration;
  _monolithCurrentHits = configuration.hitsToSpawn - configuration.startingHits;
  PlayStage();
}

void MonolithRenderer::MonolithHit(int) {
  --_monolithCurrentHits;
  PlayStage();
  // Refilled after playing, so the reset stage is seen first and OnFinalHitAnimationComplete then
  // plays the stage for a full count.
  if (_monolithCurrentHits < 1) _monolithCurrentHits = _monolithConfiguration.hitsToSpawn;
}

void MonolithRenderer::PlayStage() {
  if (!_monolithAnimator || _monolithCurrentHits < 0 ||
      _monolithCurrentHits >= std::ssize(kStages)) {
    return;
  }
  _monolithAnimator->Play(kStages[_monolithCurrentHits], 0, 0.f);
}

}  // namespace quillmoor
