#pragma once

#include "game/match3/legacy/growers/RegrowingLayersRenderer.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// Quicksand with a tile sunk in it: each hit takes a layer, and the hit after the last frees the
/// tile, which takes the quicksand's cell. Until then the sunk tile is shown but cannot be touched.
class QuickSandBlockerTile : public BlockerTile {
  ENGINE_TYPE(QuickSandBlockerTile, BlockerTile)

 public:
  /// At every hit.
  static inline Event<Ref<QuickSandBlockerTile>> OnQuickSandTileDestroyed;

  Ref<SceneObject> cagedBlockerTile;  ///< The template of the tile to sink.
  int cagedBlockerLayers = 1;
  Ref<AbstractTile> toSpawnTile;
  Ref<AbstractTile> spawnedTile;
  bool originalIsDestructible = true;
  bool originalCantBeTarget = false;

  void InitComponent() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void RegenTile() override;

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers}); }
  /// Its last layer going does not destroy it: the next hit does.
  void HittingTile() override;

 private:
  void CageTile();
  void FreeCagedTile();
};

/// Shows quicksand by its layers, a sprite for each count.
class QuickSandCageRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(QuickSandCageRenderer, AbstractBlockerRenderer)

 public:
  std::vector<Shared<Sprite>> layersSprites;  ///< The first for one layer.

  void Init(const ValueList& parameters) override;
  void HitBlocker() override;
  void RegenBlocker() override;
  void SilentChangeOfLayers(int layers) override;
  int layers() const { return _layers; }

 private:
  void ShowLayers();
};

/// Sand that drifts back over fixed bottom layers: its sand layers regrow, the bottom ones do not.
class QuickSandRenderer : public RegrowingLayersRenderer {
  ENGINE_TYPE(QuickSandRenderer, RegrowingLayersRenderer)

 public:
  std::vector<Shared<Sprite>> sandSprites;  ///< One for each count of sand layers, from 1.

  void Init(const ValueList& parameters) override;
  void HitBlocker() override;
  void RegenBlocker() override;

 protected:
  virtual void PlayHitParticle(bool regrowing);
  virtual void OnRegrown() {}
  void ShowGraphic() override;
};

/// The same, with a hit particle of its own for each layer.
class QuickSandRendererByLayers : public QuickSandRenderer {
  ENGINE_TYPE(QuickSandRendererByLayers, QuickSandRenderer)

 public:
  std::vector<Ref<SceneObject>> hitParticles;  ///< Bottom first.
  int currentHitParticle = 0;

  void Init(const ValueList& parameters) override;
  void SilentChangeOfLayers(int layers) override;

 protected:
  void PlayHitParticle(bool regrowing) override;
  void OnRegrown() override { ++currentHitParticle; }
};

}  // namespace quillmoor
