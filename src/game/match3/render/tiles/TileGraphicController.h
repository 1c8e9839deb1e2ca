#pragma once

#include "engine/assets/Assets.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class MultiColorRendererController;
class TileSpriteRenderer;

struct TileParticleAndScales {
  Ref<ParticleSystem> particle;
  Vec3 originalScale = kOne;
};

/// Owns what a tile looks like: its renderer, its idle effect, and the effects of its being hit and
/// destroyed. A tile counts as broken while its hit effect shows.
class TileGraphicController : public Component {
  ENGINE_TYPE(TileGraphicController, Component)

 public:
  Ref<SceneObject> tileRendererPrefab;
  /// A look that most boards show late or never, such as a power piece's, in place of
  /// `tileRendererPrefab`: built when the first tile of its kind shows rather than with the board.
  AssetReference tileLook;
  Ref<SceneObject> tileIdleFXPrefab;
  Ref<SceneObject> tileHitByTriggerRendererPrefab;
  Ref<SceneObject> tileDestroyRendererPrefab;
  /// Replaces the renderer, hit and destroy templates by the tile's colour.
  Shared<MultiColorRendererController> rendererController;
  Ref<SceneObject> modelObject;  ///< What explosions push.
  bool shouldRenderGraphicsWhenCovered = false;

  Ref<AbstractTile> tile;
  Shared<Sprite> targetThumbnail;  ///< The tile's picture for goals and flights.
  Ref<SceneObject> tileRendererObject;
  Ref<SceneObject> tileIdleFX;
  Ref<SceneObject> tileHitByTriggerRenderer;
  Ref<SceneObject> secondTileHitByTriggerRenderer;
  Ref<SceneObject> tileDestroyRenderer;
  std::vector<TileParticleAndScales> tileParticlesAndScales;
  bool areGraphicsLoaded = false;

  /// Loads the graphics, unless they are loaded already.
  virtual void UpdateGraphics(int tileColor);
  /// Recolours the tile.
  void ForceUpdateGraphics(int tileColor);
  void SpawnTileRenderer();
  Ref<TileSpriteRenderer> GetRendererComponent() const;
  void SetThumbnail();

  virtual void ShowRenderer() { SetVisible(true); }
  virtual void HideRenderer() { SetVisible(false); }
  virtual void SetVisible(bool visible);
  /// For a cover that lies over the tile.
  void ToggleTileRenderGraphics(bool showSprite, bool showParticles);
  void DestroyTileRenderer();
  void TryDestroyCurrentRenderer(bool findIt);
  /// Forgets the renderer, which the caller has taken over.
  void NullifyTileRenderer() { tileRendererObject = nullptr; }

  /// Neither hit effect shows under fog.
  void SpawnHitByTriggerRenderer();
  void SpawnSpecialExtraHitByTriggerRenderer();
  /// Removes the hit effect or, when there is none, a blocker's second one.
  void DestroyHitByTriggerRenderer();
  void DestroyAndRestoreTriggerRenderer();

  virtual void SpawnDestroyRenderer();
  void DestroyDestroyRenderer();
  /// The tile will leave no destroy effect.
  void NullifyDestroyRendererPrefab() { tileDestroyRendererPrefab = nullptr; }

  bool IsTileRendererInstantiated() const { return bool(tileRendererObject); }
  bool IsTileHitByTriggerRendererInstantiated() const { return bool(tileHitByTriggerRenderer); }
  bool IsTileDestroyRendererInstantiated() const { return bool(tileDestroyRenderer); }

  /// Pushes the model away from `center`; it is back in place after `duration` seconds.
  void AddExplosionForce(Vec3 center, float intensity, float radius, float duration);

 protected:
  void Awake() override;

 private:
  Ref<SceneObject> SpawnUnderModel(Ref<SceneObject> prefab);
  bool CanShowHitEffect() const;
  bool SpawnPooledDestroyRenderer();
  void FindTileParticlesAndScale();
};

}  // namespace quillmoor
