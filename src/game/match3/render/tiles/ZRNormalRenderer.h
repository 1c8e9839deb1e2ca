#pragma once

#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

/// Draws a plain tile, which may be a super charger and may appear with a burst.
class ZRNormalRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(ZRNormalRenderer, TileSpriteRenderer)

 public:
  Ref<SceneObject> appearParticlesPrefab;
  Ref<SceneObject> superChargerVisual;
  std::optional<bool> isSuperCharger;

  /// Takes the tile and, optionally, whether it is a super charger.
  void Init(const ValueList& parameters) override;
  void ExecuteAppearEffect() override;
  void ActivateMeshRenderers();
  void DeactivateMeshRenderers();

 private:
  std::vector<Ref<MeshRenderer>> _meshRenderers;
};

/// Draws a broken tile, until it heals.
class BrokenTileRenderer : public ZRNormalRenderer {
  ENGINE_TYPE(BrokenTileRenderer, ZRNormalRenderer)

 public:
  Shared<Sprite> brokenTileHealedSprite;
  int brokenTileRendererColor = 0;

  void TileRendererHitByTriggerTile();
};

/// Draws a power piece, which fades in out of a burst.
class ZRTriggerRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(ZRTriggerRenderer, TileSpriteRenderer)

 public:
  Ref<SceneObject> appearParticlesPrefab;

  void Init(const ValueList& parameters) override { InitEffectsControllers(parameters); }
  void ExecuteAppearEffect() override;
};

}  // namespace quillmoor
