#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// Draws a splitter by its size, with a glow that runs while it waits and a burst as it splits.
class SplittersTileRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(SplittersTileRenderer, AbstractBlockerRenderer)

 public:
  void Init(const ValueList& parameters) override;
  void HitBlocker() override;
  void SetSplitterParticleSystem() { ToggleSplitterIdleEffect(_splitterLayerToSet); }
  void DynamicallyChangeParticleSystem(int layer);
  void SplitterHitExplosion(int layer);

 protected:
  void DoLoseLayerEffect() override;

 private:
  void ToggleSplitterIdleEffect(int layer);

  std::vector<Ref<SceneObject>> _splittersIdleParticleSystems;
  std::vector<Ref<SceneObject>> _splittersHitParticleSystems;
  float _shakeAmount = 0.05f;
  int _shakeVibrato = 10;
  float _shakeDuration = 0.5f;
  float _shakeRandomness = 180;
  int _splitterLayerToSet = 0;
};

}  // namespace quillmoor
