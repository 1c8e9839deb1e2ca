#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// The two sparks that go with one layer of a charger.
struct DoubleParticle {
  ENGINE_STRUCT(DoubleParticle)

  Ref<SceneObject> particleLeft;
  Ref<SceneObject> particleRight;
};

/// A charger blocker: a sprite for each count of layers and a pair of sparks a layer, shown once
/// it has appeared.
class ZRGizmetChargerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(ZRGizmetChargerRenderer, AbstractBlockerRenderer)

 public:
  std::vector<Shared<Sprite>> texLayerGraphics;  ///< Entry n - 1 is the look with n layers.
  std::vector<DoubleParticle> particleLayers;    ///< Bottom first.
  int layers = 0;
  bool hasAppearanceFinished = false;

  /// The first parameter is the number of layers.
  void Init(const ValueList& parameters) override;
  /// The hit that takes the last layer changes nothing: the tile goes with it.
  void HitBlocker() override;
  void RegenBlocker() override;
  void SilentChangeOfLayers(int count) override;
  void ExecuteAppearEffect() override;

 protected:
  void Awake() override;
  void UpdateSortingOrder() override;

 private:
  void ShowGraphics();
};

/// A blocker whose picture never changes, whatever happens to it.
class InmortalBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(InmortalBlockerRenderer, AbstractBlockerRenderer)

 public:
  void Init(const ValueList&) override {}
  void HitBlocker() override {}
};

}  // namespace quillmoor
