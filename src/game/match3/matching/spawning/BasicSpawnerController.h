#pragma once

#include "game/match3/matching/spawning/TileSpawnRule.h"

namespace quillmoor {

/// The base of the components that bring special tiles onto the board during play.
class AbstractSpawnerController : public Component {
  ENGINE_TYPE(AbstractSpawnerController, Component)

 public:
  int ammountTilesToSpawn = 0;
  int maxTilesOnBoard = 0;
  Shared<TileSpawnRule> spawnRule;
};

/// Counts the target tiles of a drop goal, and lets the spawners make more as they go.
class BasicSpawnerController : public AbstractSpawnerController {
  ENGINE_TYPE(BasicSpawnerController, AbstractSpawnerController)

 public:
  Event<int> OnTargetTileDestroyed;  ///< With the tile's type.

  PieceList spawnersAllowed;  ///< Empty for all.

  /// The target tiles that are on the board.
  int GetSpawnedTilesCount() const { return static_cast<int>(_tilesOnBoard.size()); }
  void SendTileDestroyedEvent(int tileType) { OnTargetTileDestroyed(tileType); }

 protected:
  void Awake() override;

 private:
  bool IsTarget(Ref<AbstractTile> tile) const;
  void HandleOnLevelLoaded();
  void HandleOnSpawnedTile(Ref<AbstractTile> tile);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void TileDestroyed(Ref<AbstractTile> tile);
  void SetAllSpawnersSpecialSpawnRule();

  TileList _tilesOnBoard;
  int _spawnedTiles = 0;
  bool _canSpawn = false;
};

}  // namespace quillmoor
