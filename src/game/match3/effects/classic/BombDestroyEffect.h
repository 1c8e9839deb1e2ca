#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/common/SelfRemovingEffect.h"

namespace quillmoor {

/// The classic blast: a square grows from the owner, and what it has broken goes all at once.
class AreaDestroyEffect : public SelfRemovingEffect {
  ENGINE_TYPE(AreaDestroyEffect, SelfRemovingEffect)

 public:
  Ref<Transform> triggerTransform;
  float explosionSpreadTime = 0.2f;
  float delayAfterExplosionSpread = 0.2f;

  /// Grows a unit volume from about one cell to `rings` of neighbours.
  static Routine Spread(Ref<Transform> volume, int rings, float seconds);

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) override {
    StartRoutine(LogicChain(owner));
  }

 protected:
  /// Ends when the square has grown and paused.
  Routine Explode(Ref<AbstractTile> owner, int rings);
  virtual Routine LogicChain(Ref<AbstractTile> owner) = 0;

  TileList tilesToDestroy;
};

class BombDestroyEffect : public AreaDestroyEffect {
  ENGINE_TYPE(BombDestroyEffect, AreaDestroyEffect)

 protected:
  Routine LogicChain(Ref<AbstractTile> owner) override;
};

/// Two bombs; their combination takes care of the two pieces.
class BombBombDestroyEffect : public AreaDestroyEffect {
  ENGINE_TYPE(BombBombDestroyEffect, AreaDestroyEffect)

 protected:
  Routine LogicChain(Ref<AbstractTile> owner) override;
};

/// A volume that is only placed and sized. Its maker listens to it and removes it.
class ShieldEffect : public DestroyEffect {
  ENGINE_TYPE(ShieldEffect, DestroyEffect)

 public:
  Ref<Transform> shieldTrigger;
  float numNeighborLayersToExplode = 1;
  Ref<AbstractTile> effectOwner;

  void InitAndLaunchEffect(Ref<AbstractTile>, const ValueList&) override {}
  void InitEffect(Ref<AbstractTile> owner, Vec3 position);
};

}  // namespace quillmoor
