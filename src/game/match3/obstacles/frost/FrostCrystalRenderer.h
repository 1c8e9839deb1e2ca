#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// Draws a frost crystal by its stage. The number of sprites decides when the crystal bursts.
class FrostCrystalRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(FrostCrystalRenderer, AbstractBlockerRenderer)

 public:
  void Init(const ValueList& parameters) override;
  void HitBlocker() override;
  void SilentChangeOfLayers(int layers) override;

 private:
  Ref<SceneObject> HitParticles() const;

  std::vector<Shared<Sprite>> _layerSprites;  ///< By stage, from 1.
  Ref<SpriteRenderer> _frostCrystalBaseGlowSpriteRenderer;
  float _frostCrystalBaseGlowFadeTime = 3;
  Ref<SceneObject> _firstTimeFrostCrystalHitPrefab;
  Ref<SceneObject> _secondTimeFrostCrystalHitPrefab;
  Ref<SceneObject> _lastTimeFrostCrystalHitPrefab;
};

}  // namespace quillmoor
