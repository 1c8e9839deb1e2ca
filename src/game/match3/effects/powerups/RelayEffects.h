#pragma once

#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

class AbstractZRDestroyEffect_ColorBomb;

/// Makes its target act as if a colour bomb had been swapped into it.
class ColorBombEmulationEffect : public ZRDestroyEffect {
  ENGINE_TYPE(ColorBombEmulationEffect, ZRDestroyEffect)

 public:
  Ref<AbstractZRDestroyEffect_ColorBomb> combinedWithNormal;
  Ref<AbstractZRDestroyEffect_ColorBomb> combinedWithColorBomb;
  Ref<AbstractZRDestroyEffect_ColorBomb> combinedWithCrystalBomb;
  Ref<AbstractZRDestroyEffect_ColorBomb> combinedWithBomb;
  Ref<AbstractZRDestroyEffect_ColorBomb> combinedWithDirectional;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
};

/// Drops a bomb on its target, which a moment later acts as if that had been swapped into it.
class Q7T7_Bomb_DestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(Q7T7_Bomb_DestroyEffect, ZRDestroyEffect)

 public:
  Ref<SceneObject> FX_Q7T7_Prefab;
  Ref<DestroyEffect> combinedWithNormal;
  Ref<DestroyEffect> combinedWithColorBomb;
  Ref<DestroyEffect> combinedWithCrystalBomb;
  Ref<DestroyEffect> combinedWithBomb;
  Ref<DestroyEffect> combinedWithDirectional;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
};

}  // namespace quillmoor
