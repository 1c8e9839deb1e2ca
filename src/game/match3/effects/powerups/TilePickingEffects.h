#pragma once

#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/common/SelfRemovingEffect.h"
#include "game/match3/effects/lines/CrossDirectionalDestroyEffect.h"

namespace quillmoor {

/// Destroys as many random tiles as the character says; never a power piece.
class DestroyRandomTilesDestroyEffect : public SelfRemovingEffect {
  ENGINE_TYPE(DestroyRandomTilesDestroyEffect, SelfRemovingEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
};

/// Destroys the commonest colour other than the character's: all of it, or so many at random.
class DestroyTilesByColorDestroyEffect : public SelfRemovingEffect {
  ENGINE_TYPE(DestroyTilesByColorDestroyEffect, SelfRemovingEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
};

/// Strikes one tile through all its layers. Obstacles with rules of their own keep them.
class DestroySpecificTileDestroyEffect : public DestroyEffect {
  ENGINE_TYPE(DestroySpecificTileDestroyEffect, DestroyEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
};

/// A cross clear that strips its target of all layers, when that is of the kind `tileID`.
class DestroySpecificTileCrossDirectionalDestroyEffect : public CrossDirectionalDestroyEffect {
  ENGINE_TYPE(DestroySpecificTileCrossDirectionalDestroyEffect, CrossDirectionalDestroyEffect)

 public:
  int tileID = 0;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
};

}  // namespace quillmoor
