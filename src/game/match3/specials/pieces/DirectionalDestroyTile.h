#pragma once

#include "game/match3/specials/pieces/PowerPiece.h"

namespace quillmoor {

/// Clears its row, its column or both. Its effect is given the line's angle, 0 or 90, as a float.
class DirectionalDestroyTile : public PowerPiece {
  ENGINE_TYPE(DirectionalDestroyTile, PowerPiece)

 public:
  static inline Event<Ref<DirectionalDestroyTile>> OnAnyDirectionalTileDestroyed;

  Direction direction = Direction::Horizontal;
  bool dontLaunchEffect = false;  ///< A line that reaches the piece finishes it without firing it.
  Ref<AbstractTile> lastNeighborTile;

  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;
  void TriggerTileAbility() override;

  void StartDirectionalDestroy();
  void SpawnEffect(float angle);

 protected:
  void Start() override;
};

class RowDestroyTile : public DirectionalDestroyTile {
  ENGINE_TYPE(RowDestroyTile, DirectionalDestroyTile)

 protected:
  void Awake() override;
};

class ColumnDestroyTile : public DirectionalDestroyTile {
  ENGINE_TYPE(ColumnDestroyTile, DirectionalDestroyTile)

 protected:
  void Awake() override;
};

}  // namespace quillmoor
