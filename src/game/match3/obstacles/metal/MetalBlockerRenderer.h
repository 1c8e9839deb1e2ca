#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// One of a renderer's interchangeable sets of sprites, by layer.
struct MultipleLayerSprites {
  ENGINE_STRUCT(MultipleLayerSprites)

  std::vector<Shared<Sprite>> layerSprites;
};

/// Draws a blocker as a stack of objects, one for each layer left.
class MetalBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(MetalBlockerRenderer, AbstractBlockerRenderer)

 public:
  std::vector<Ref<SceneObject>> texLayerGraphics;  ///< From the bottom up.
  std::vector<MultipleLayerSprites> multipleLayerSprites;

  void Init(const ValueList& parameters) override;
  void ExecuteAppearEffect() override;
  void RegenBlocker() override { SilentChangeOfLayers(_layers + 1); }
  void SilentChangeOfLayers(int layers) override;

 protected:
  void Awake() override;
  void DoLoseLayerEffect() override;
  void UpdateSortingOrder() override;
  void SetGraphicToShow();

 private:
  void MixSpriteOptions();

  std::vector<Ref<SpriteRenderer>> allRelevantSpriteRenderers;
};

/// A stack that shakes at every hit, and whose particles depend on the layers left.
class ShakingBlockerRenderer : public MetalBlockerRenderer {
  ENGINE_TYPE(ShakingBlockerRenderer, MetalBlockerRenderer)

 public:
  void HitBlocker() override;

 protected:
  void DoLoseLayerEffect() override;
  virtual void LaunchHitParticles() = 0;

 private:
  float _shakeAmount = 0.05f;
  int _shakeVibrato = 10;
  float _shakeDuration = 0.5f;
  float _shakeRandomness = 180;
};

}  // namespace quillmoor
