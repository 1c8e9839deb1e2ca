#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/common/SelfRemovingEffect.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

class ColorBombTile;

/// The classic colour bombs: the piece charges, then sends a trail to each of its targets.
class TrailingColorBombEffect : public AbsorbingEffect {
  ENGINE_TYPE(TrailingColorBombEffect, AbsorbingEffect)

 public:
  Ref<SceneObject> trailPrefab;
  float trailTravelTime = 0;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  virtual Routine LogicChain() = 0;
  /// All trails leave at once; it ends when they have arrived.
  Routine SpawnTrailsAndSetInMotion(TileList targets);

  Ref<ColorBombTile> _colorBomb;
  Ref<AbstractTile> _partner;
};

/// Destroys one colour.
class ColorBombDestroyEffect : public TrailingColorBombEffect {
  ENGINE_TYPE(ColorBombDestroyEffect, TrailingColorBombEffect)

 protected:
  Routine LogicChain() override;
};

/// Destroys the whole board, column by column.
class ColorBombColorBombDestroyEffect : public TrailingColorBombEffect {
  ENGINE_TYPE(ColorBombColorBombDestroyEffect, TrailingColorBombEffect)

 public:
  static inline Event<> OnCBombCBombDestroyed;  ///< For every trail.

  float timeBetweenTrailsLaunch = 0;

  /// Reserves the tiles that it returns.
  static TileList GetAllDestructibleTiles();

 protected:
  Routine LogicChain() override;
};

/// Turns one colour into power pieces of the partner's kind, and sets them off in turn.
class ConvertingColorBombEffect : public TrailingColorBombEffect {
  ENGINE_TYPE(ConvertingColorBombEffect, TrailingColorBombEffect)

 public:
  float timeBetweenDestructions = 0;

 protected:
  Routine LogicChain() override;
  virtual int NextTileType() const = 0;

 private:
  /// Nothing for a tile that is gone or only heals.
  Ref<AbstractTile> Convert(Ref<AbstractTile> tile);
};

class ColorBombBombDestroyEffect : public ConvertingColorBombEffect {
  ENGINE_TYPE(ColorBombBombDestroyEffect, ConvertingColorBombEffect)

 protected:
  int NextTileType() const override { return TileTypeAsset::BOMB; }
};

class ColorBombCrystalBombDestroyEffect : public ConvertingColorBombEffect {
  ENGINE_TYPE(ColorBombCrystalBombDestroyEffect, ConvertingColorBombEffect)

 protected:
  int NextTileType() const override { return TileTypeAsset::CRYSTALBOMB; }
};

class ColorBombDirectionalDestroyEffect : public ConvertingColorBombEffect {
  ENGINE_TYPE(ColorBombDirectionalDestroyEffect, ConvertingColorBombEffect)

 protected:
  int NextTileType() const override;
};

}  // namespace quillmoor
