#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/DestroyEffect.h"

namespace quillmoor {

/// An effect that removes its own object when it raises `OnEffectFinished`.
class SelfRemovingEffect : public DestroyEffect {
  ENGINE_TYPE(SelfRemovingEffect, DestroyEffect)

 protected:
  void Awake() override;
  /// Sends a trail from the effect to a tile. The flight outlives the effect.
  RoutineHandle FlyTrail(Ref<SceneObject> prefab, Ref<AbstractTile> target, float seconds);
  /// Destroys those of the tiles that can still be destroyed, and empties the list.
  static void DestroyCollected(TileList& tiles);
  static void DestroyWithCollateralHits(Ref<AbstractTile> tile);
};

/// An effect whose owner first trembles and draws in energy.
class AbsorbingEffect : public SelfRemovingEffect {
  ENGINE_TYPE(AbsorbingEffect, SelfRemovingEffect)

 public:
  Ref<SceneObject> absorbingEnergyParticlesPrefab;
  Ref<SceneObject> explosionParticlesPrefab;

 protected:
  /// Ends at once unless both templates are set.
  Routine SpawnAndLaunchAnimation();
};

}  // namespace quillmoor
