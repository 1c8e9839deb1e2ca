#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// One look of a cage: the objects in front of and behind the held tile, by layer.
class CageBlockerRendererLayerData : public Component {
  ENGINE_TYPE(CageBlockerRendererLayerData, Component)

 public:
  std::vector<Ref<SceneObject>> foregroundRenderersArray;
  std::vector<Ref<SceneObject>> backgroundRenderersArray;
};

/// Draws the layers around a held tile, and shakes or bounces with that tile when hit.
class CageBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(CageBlockerRenderer, AbstractBlockerRenderer)

 public:
  Ref<CageBlockerRendererLayerData> genericPiecesCageLayerData;
  Ref<CageBlockerRendererLayerData> triggerPiecesCageLayerData;
  Ref<CageBlockerRendererLayerData> cherryTilePiecesCageLayerData;
  bool swapsRenderers = false;  ///< Shows only the top layer instead of all that are left.

  void Init(const ValueList& parameters) override;
  void ExecuteAppearEffect() override;
  void RegenBlocker() override { SilentChangeOfLayers(_layers + 1); }
  void SilentChangeOfLayers(int layers) override;

 protected:
  void Awake() override;
  void DoLoseLayerEffect() override;
  void DoDestroyEffect() override;

 private:
  /// Bounces the cage up and back, and the tile it holds with it.
  void BounceWithHeldTile(Ref<TileSpriteRenderer> held, float height, float seconds);
  Ref<CageBlockerRendererLayerData> LookFor(int heldKind) const;
  void SetGraphicToShow();
  Ref<TileSpriteRenderer> GetInnerTileRenderer() const;

  Ref<CageBlockerRendererLayerData> _activeCageLayerData;
  std::vector<Ref<SceneObject>> _layerHitParticleSystems;  ///< By layers left, from 1.
  float _hitBounceDownIntensity = 0.1f;
  float _hitBounceDownDuration = 0.3f;
  float _hitBounceUpIntensity = 0.1f;
  float _hitBounceUpDuration = 0.3f;
  float _shakeAmount = 0.05f;
  int _shakeVibrato = 10;
  float _shakeDuration = 0.5f;
  float _shakeRandomness = 180;
  bool _willSpawnTile = true;  ///< Without a tile, the first front object is left as it is.
};

}  // namespace quillmoor
