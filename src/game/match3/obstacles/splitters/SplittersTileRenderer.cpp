/*
 * Switches a splitter's particle effects to suit its size. Both effect lists are indexed by layer,
 * from 0 for the smallest splitter. Init turns everything off, and the glow comes on only when the
 * tile asks for it later. A hit plays a burst from a copy of the listed effect, shakes what
 * remains and moves the glow down a size.
 */
#include "game/match3/obstacles/splitters/SplittersTileRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {

ENGINE_DESCRIBE(SplittersTileRenderer) {
  ENGINE_FIELDS(_splittersIdleParticleSystems, _splittersHitParticleSystems, _shakeAmount,
                _shakeVibrato, _shakeDuration, _shakeRandomness);
}

void SplittersTileRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  // Kept for SetSplitterParticleSystem, which the tile calls after a delay: 3 layers light the
  // glow at index 2.
  _splitterLayerToSet = _layers - 1;
  for (const auto& idle : _splittersIdleParticleSystems) {
    if (idle) idle->SetActive(false);
  }
  for (const auto& hit : _splittersHitParticleSystems) {
    if (hit) hit->SetActive(false);
  }
}

void SplittersTileRenderer::DynamicallyChangeParticleSystem(int layer) {
  _layers = layer;
  ToggleSplitterIdleEffect(layer);
}

void SplittersTileRenderer::ToggleSplitterIdleEffect(int layer) {
  // A negative layer leaves the glows as they are, while one past the end of the list turns them
  // all off.
  if (layer < 0) return;
  for (int i = 0; i < std::ssize(_splittersIdleParticleSystems); ++i) {
    if (_splittersIdleParticleSystems[i]) _splittersIdleParticleSystems[i]->SetActive(i == layer);
  }
}

void SplittersTileRenderer::SplitterHitExplosion(int layer) {
  for (const auto& hit : _splittersHitParticleSystems) {
    if (hit) hit->SetActive(false);
  }
  if (layer < 0 || layer >= std::ssize(_splittersHitParticleSystems)) return;
  const auto hit = _splittersHitParticleSystems[layer];
  if (!hit) return;
  // A copy, so that the burst outlives the splitter, which leaves at once.
  const auto copy = Instantiate(hit, hit->transform->Position(), hit->transform->Rotation(),
                                Match3Manager::Instance()->fxPool);
  // The source was switched off above, so the copy is switched on before it plays.
  copy->SetActive(true);
  if (const auto particles = copy->GetComponent<ParticleSystem>()) {
    Destroy(copy, 2 * particles->duration);
    particles->Play();
  }
}

void SplittersTileRenderer::HitBlocker() {
  // The count is lowered first because DoLoseLayerEffect reads it as the layers left.
  --_layers;
  DoLoseLayerEffect();
}

void SplittersTileRenderer::DoLoseLayerEffect() {
  const int left = _layers;
  // From 3 layers, a hit leaves 2: the burst at index 2 plays for the old size, and the glow at
  // index 1 is lit for the new one.
  if (IsActiveAndEnabled() && left >= 0 && left < std::ssize(_splittersHitParticleSystems)) {
    SplitterHitExplosion(left);
    if (left > 0) {
      // The shake ends with the splitter put back at its local origin, so no offset is left over.
      tween::ShakePosition(transform, _shakeDuration, _shakeAmount, _shakeVibrato, _shakeRandomness)
          .OnComplete([this] { transform->SetLocalPosition(kZero); });
    }
  }
  ToggleSplitterIdleEffect(left - 1);
}

}  // namespace quillmoor
