#pragma once

#include "game/match3/matching/ShapeCheckers.h"

namespace quillmoor {

class AssetPossibleCombinations;

/// Leaves a power piece behind every match whose shape earns one.
class TriggerTilesSpawner : public Component {
  ENGINE_TYPE(TriggerTilesSpawner, Component)

 public:
  /// With the new piece and whether the player's own move made it.
  static inline Event<Ref<AbstractTile>, bool> OnTriggerTileCreation;

  Shared<AssetPossibleCombinations> assetPossibleCombinations;

  void InitComponent();
  /// Judges a match's shape and remembers the piece it earns.
  std::optional<SpawnAction> CheckForSpawnPatterns(const Match& match);
  /// Makes the piece that was waiting for this tile's place.
  void TileDestroyed(Ref<AbstractTile> tile);
  virtual void SpawnTile(const SpawnAction& action);

 protected:
  // For a spawner that animates the making of its pieces; here they do nothing.
  virtual void HandleOnStableBoard() {}
  /// With the tiles of each pending piece's match, oldest first.
  virtual void PrepareTilesForTriggerCreation(const TileList& match) {}
  virtual void SpawnFakeTilesAndAnimate(const SpawnAction& action) {}

 private:
  void HandleOnDestroyMatch(Shared<Match> match);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);

  std::vector<Shared<AbstractActionForCombinations>> _possibleCombinationsSpawners;
  std::vector<SpawnAction> _spawnActions;
};

}  // namespace quillmoor
