#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// A studded metal cover drawn as one object per layer, which sparkles once it has appeared and
/// throws off a break effect at every hit.
class MetalGemBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(MetalGemBlockerRenderer, AbstractBlockerRenderer)

 public:
  std::vector<Ref<SceneObject>> renderersArray;  ///< By layer, from the first.
  bool swapsRenderers = false;                   ///< Shows only the top layer instead of all left.
  bool useDestroyEffectOnLoseLayer = false;      ///< Breaks twice at every hit.
  Ref<SceneObject> particleIdle;
  /// One break effect, moved to where it is wanted at every hit.
  Ref<SceneObject> particleBreak;
  /// Break effects by the layers a hit leaves, copied when there is no single one.
  std::vector<Ref<SceneObject>> multiParticleBreak;
  int layers = 0;

  /// Takes the number of layers and the tile it covers.
  void Init(const ValueList& parameters) override;
  void ExecuteAppearEffect() override;
  void HitBlocker() override;
  void RegenBlocker() override;
  void SilentChangeOfLayers(int count) override;
  virtual void DestroyEffect();

 protected:
  void Awake() override;

 private:
  void SetGraphicToShow();
  std::vector<Ref<SpriteRenderer>> LayerSprites() const;
};

}  // namespace quillmoor
