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

class BoostReplaceTileWithBombDestroyEffect : public BoostReplaceTileDestroyEffect {
  ENGINE_TYPE(BoostReplaceTileWithBombDestroyEffect, BoostReplaceTileDestroyEffect)

 protected:
  int TileType() const override { return TileTypeAsset::BOMB; }
};

class BoostReplaceTileWithButterflyDestroyEffect : public BoostReplaceTileDestroyEffect {
  ENGINE_TYPE(BoostReplaceTileWithButterflyDestroyEffect, BoostReplaceTileDestroyEffect)

 protected:
  int TileType() const override { return TileTypeAsset::CRYSTALBOMB; }
};

class BoostReplaceTileWithRainbowDestroyEffect : public BoostReplaceTileDestroyEffect {
  ENGINE_TYPE(BoostReplaceTileWithRainbowDestroyEffect, BoostReplaceTileDestroyEffect)

 protected:
  int TileType() const override { return TileTypeAsset::COLORBOMB; }
};

class BoostReplaceTileWithLineClearDestroyEffect : public BoostReplaceTileDestroyEffect {
  ENGINE_TYPE(BoostReplaceTileWithLineClearDestroyEffect, BoostReplaceTileDestroyEffect)

 protected:
  int TileType() const override;
};

}  // namespace quillmoor
