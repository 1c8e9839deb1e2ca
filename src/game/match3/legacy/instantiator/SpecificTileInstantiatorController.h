#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/board/CellRange.h"

namespace quillmoor {

/// A tile kind that the instantiator counts.
struct TileTypeListed {
  ENGINE_STRUCT(TileTypeListed)

  int type = 0;  ///< A row of the tile-kind table.
};

/// What to make, and the rectangle of cells it may be made in (both corners included).
struct SpawnTileInRange : CellRange {
  ENGINE_STRUCT(SpawnTileInRange)

  int tileType = 0;
  int tileColor = 0;
};

/// Keeps some kinds of tile on the board: whenever the board rests with too few of them, it turns
/// a random number of plain pieces, each inside its own rectangle, into tiles of chosen kinds.
class SpecificTileInstantiatorController : public AbstractBoardController {
  ENGINE_TYPE(SpecificTileInstantiatorController, AbstractBoardController)

 public:
  std::vector<TileTypeListed> tileTypesToCount;
  int minAmmountOfTilesBeforeSpawning = 0;  ///< Tiles are made when the count is at most this.
  int minTilesToSpawnRange = 1;
  int maxTilesToSpawnRange = 1;
  std::vector<SpawnTileInRange> tilesToSpawn;  ///< Entry i serves the i-th tile of a go.
  TileList reservedTiles;                      ///< Made here; never replaced again.

  void InitComponent() override;
  /// Makes tiles now.
  void LaunchLogic() { InstantiateTiles(); }
  /// The tiles of the counted kinds on the board.
  int CountTiles() const;
  /// The plain pieces inside the entry's rectangle that may be turned.
  TileList GetTilesToInstantiateOn(const SpawnTileInRange& entry) const;

 protected:
  void OnDestroy() override;

 private:
  void HandleOnStableBoard();
  void InstantiateTiles();

  bool _listening = false;
};

}  // namespace quillmoor
