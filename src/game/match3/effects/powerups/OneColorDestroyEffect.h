/*
 * Declares an effect that spreads a trigger volume over the board and destroys tiles of one
 * colour, each after its own delay.
 */
#pragma once

#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"

namespace quillmoor {

/// The power-up that shakes and destroys every tile of its target's colour.
class OneColorDestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(OneColorDestroyEffect, ZRDestroyEffect)

 public:
  Ref<SceneObject> graphicEffectPrefab;
  Ref<SceneObject> affectedTileGraphicPrefab;
  Ref<TilesTriggerListener> triggerListener;
  float effectOnTileDelay = 0.6f;
  float colliderScaleDuration = 0.4f;
  float vibrateTime = 0.02f;
  float shakeAmount = 0.05f;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 private:
  Routine LogicChain();
  bool IsValidTarget(Ref<AbstractTile> tile) const;
  Routine DelayedTileDestruction(Ref<AbstractTile> tile);

  HeldTiles toResetGravityTiles;
  // Tiles that are shaking but not yet struck; the effect may end only when this is back at 0.
  int tilesToDestroyCount = 0;
};

}  // namespace quillmoor
