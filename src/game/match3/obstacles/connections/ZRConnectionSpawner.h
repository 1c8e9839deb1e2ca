#pragma once

#include "game/match3/levels/spawners/SpecificTileSpawnerController.h"

namespace quillmoor {

class ZRConnectionTile;

/// Keeps connection pieces coming, and at each still board takes every group of at least
/// `minTilesToDestroy` linked pieces off it, from the bottom row up.
class ZRConnectionSpawner : public SpecificTileSpawnerController {
  ENGINE_TYPE(ZRConnectionSpawner, SpecificTileSpawnerController)

 public:
  struct TileAndBoard {
    Ref<ZRConnectionTile> tile;
    Ref<Match3BoardPiece> piece;
  };

  bool allowDiagonals = false;
  int minTilesToDestroy = 4;
  bool canConnectTiles = true;                         ///< While false, collected groups wait.
  std::vector<Ref<ZRConnectionTile>> connectionTiles;  ///< In play, oldest first.

  Event<const std::vector<Ref<ZRConnectionTile>>&> OnTilesConnected;
  Event<> OnTilesCollected;

  void InitComponentPreLevel() override;
  void InitComponent() override;
  static bool ContainsTile(const std::vector<TileAndBoard>& tiles, Ref<AbstractTile> tile);
  static void LockTile(const TileAndBoard& entry, bool lockTile);

 protected:
  void OnDestroy() override;

 private:
  void HandleOnCreated(Ref<ZRConnectionTile> tile);
  void HandleOnDestroyed(Ref<ZRConnectionTile> tile);
  void HandleOnStableBoard() { StartRoutine(CheckTilesGroup()); }
  Routine CheckTilesGroup();
  void DestroyTilesGroup(std::vector<TileAndBoard> tiles);
  Routine DoExitAnim(std::vector<TileAndBoard> tiles);

  /// Taken by a removal under way, so that no later check collects them again.
  std::set<Ref<ZRConnectionTile>> _leaving;
};

}  // namespace quillmoor
