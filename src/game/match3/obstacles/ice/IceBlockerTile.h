#pragma once

#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// Ice around a tile. Thick, it is a sheet that only hits wear down; from two layers down it is a
/// cage that shows its tile and is matched in its place.
class IceBlockerTile : public MatchAwareBlockerTile, public IGravityHintStopper {
  ENGINE_TYPE(IceBlockerTile, MatchAwareBlockerTile)

 public:
  static inline Event<Ref<IceBlockerTile>> OnIceBlockerTileHit;

  void InitComponent() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void RegenTile() override;
  bool CanCountForWinCondition() const override { return NumLayers < 1; }
  bool CanBeGroupRendered() const override { return IsSheet(); }
  bool WillStopGravityHint() override { return IsSheet(); }

  bool IsSheet() const { return NumLayers > kCageLayers; }
  void ForceChangeLayer(int layers);
  /// Takes a tile off the board to hold it.
  void ForceInnerTileToCage(Ref<AbstractTile> tile);
  Ref<AbstractTile> GetInnerTileInCage() const { return _spawnedTile; }

 protected:
  void Awake() override;
  void InitRenderer() override;
  void ValidateSpawnData() override;
  void HittingTile() override;

 private:
  static constexpr int kCageLayers = 2;

  void EnableIceSheetProperties();
  void RestoreOriginalProperties();
  void SetAbilities(bool falls, bool matches, bool matchesSquares, bool isHitByNeighbors);
  void SetupSpawnedTile();
  void SortHeldSprites();
  void UpdateTilesUnderCage();

  bool _originalCanBeTileMatched = false;
  bool _originalCanBeSquareMatched = false;
  bool _originalCanSpawnTriggers = false;
  bool _originalAffectsGravity = false;
};

}  // namespace quillmoor
