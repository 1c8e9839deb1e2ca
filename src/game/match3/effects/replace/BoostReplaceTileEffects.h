#pragma once

#include "game/match3/effects/replace/ReplaceTileDestroyEffect.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

/// The pre-level boosts, each of which leaves one kind of power piece.
class BoostReplaceTileDestroyEffect : public ReplaceTileDestroyEffect {
  ENGINE_TYPE(BoostReplaceTileDestroyEffect, ReplaceTileDestroyEffect)

 protected:
  void Awake() override;
  Routine LogicChain() override;
  virtual int TileType() const = 0;
};

/// Declares the boost `Name`, which leaves the power piece of the tile kind `kind`.
#define QUILLMOOR_BOOST_LEAVING(Name, kind)                       \
  class Name : public BoostReplaceTileDestroyEffect {             \
    ENGINE_TYPE(Name, BoostReplaceTileDestroyEffect)              \
                                                                  \
   protected:                                                     \
    int TileType() const override { return TileTypeAsset::kind; } \
  };

QUILLMOOR_BOOST_LEAVING(BoostReplaceTileWithBombDestroyEffect, BOMB)
QUILLMOOR_BOOST_LEAVING(BoostReplaceTileWithButterflyDestroyEffect, CRYSTALBOMB)
QUILLMOOR_BOOST_LEAVING(BoostReplaceTileWithRainbowDestroyEffect, COLORBOMB)

class BoostReplaceTileWithLineClearDestroyEffect : public BoostReplaceTileDestroyEffect {
  ENGINE_TYPE(BoostReplaceTileWithLineClearDestroyEffect, BoostReplaceTileDestroyEffect)

 protected:
  int TileType() const override;
};

}  // namespace quillmoor
