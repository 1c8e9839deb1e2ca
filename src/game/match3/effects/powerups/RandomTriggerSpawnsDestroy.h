#pragma once

#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

struct ToSpawnTilesAndWeights {
  ENGINE_STRUCT(ToSpawnTilesAndWeights)

  int tileType = 0;
  float weight = 0;
};

/// Turns the tapped tile, and some more at random, into power pieces.
class RandomTriggerSpawnsDestroy : public ZRDestroyEffect {
  ENGINE_TYPE(RandomTriggerSpawnsDestroy, ZRDestroyEffect)

 public:
  std::vector<ToSpawnTilesAndWeights> typesAndWeights;  ///< Never empty.
  bool useReplacedColor = false;
  int numberOfSpawns = 3;

  /// Without a valid owner it waits for a tap.
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 private:
  void HandleTap(Ref<SceneObject> selection);
  void SpawnAround(Ref<AbstractTile> tapped);
  void Turn(Ref<AbstractTile> tile);
  int PickTileType() const;
};

}  // namespace quillmoor
