#pragma once

#include "game/match3/levels/actions/TileSpawnInfo.h"
#include "game/match3/levels/document/CellInfo.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// An obstacle that loses at most one layer to a match or an effect, and may hold a tile that it
/// releases as it breaks.
class MatchAwareBlockerTile : public BlockerTile {
  ENGINE_TYPE(MatchAwareBlockerTile, BlockerTile)

 public:
  TileSpawnData spawnData;  ///< The tile it holds.
  bool hasSpawnData = false;
  TileInfo NestedTileConfig;  ///< Its properties go to a held tile that has no colour.

  void InitComponent() override;
  int GetFinalTileType() const override { return hasSpawnData ? spawnData.toSpawnType : tileType; }
  bool ShouldBeDestroyedBy(const std::string& effectName) const override {
    return !WasDestroyedBy(effectName);
  }
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void ForceTileDestroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
                        bool useBulkFxSound = true) override;

  /// A hit that costs no layer.
  virtual void ForceToggleHit(bool) {}
  virtual void SetNumLayersToZero() { NumLayers = 0; }
  /// For kinds that judge the colour of a rainbow's hit themselves.
  virtual void CollateralHitIfCorrectColor(Ref<AbstractTile> hitTile) {}

  Ref<AbstractTile> spawnedTile() const { return _spawnedTile; }
  /// Makes the held tile, on the blocker's cell or on none, unless it exists.
  void SpawnInnerTile(bool atCell);
  /// Shields the held tile while it is shown inside the blocker.
  void MakeSpawnedTileImmune();
  /// The held tile will be collected as the blocker breaks.
  void ForceSpawnedTileToDestory();

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers, hasSpawnData}); }
  void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                   Ref<AbstractTile> neighbor) override;
  void HandleOnNeighborTileForcesEventLaunch(Listener, Ref<Match3BoardPiece>,
                                             Ref<AbstractTile>) override {}
  int EventualColor() const override { return spawnData.toSpawnColor; }
  /// Replaces a held tile that this kind cannot hold.
  virtual void ValidateSpawnData() {}

  bool HoldsOneOf(std::initializer_list<std::string_view> kindNames) const;
  void Hold(TileSpawnData tile);
  void HoldPlainTile();

  Ref<AbstractTile> _spawnedTile;
  bool _willAutoCollectSpawnedTile = false;
  Vec3 _spawnedTileOriginalSpawnedTileScale = kOne;

 private:
  void HoldRandomTile();
  void ApplyNestedTileConfig(Ref<AbstractTile> tile) const;
  void MakeSpawnedTileNonImmuneAndAttachToBoard(bool destroyAtEnd);

  std::map<int, std::set<int>> _matchesByColorHitHistory;
  bool _spawnedTileOriginalAffectsGravity = false;
  bool _useEffect = true;
};

}  // namespace quillmoor
