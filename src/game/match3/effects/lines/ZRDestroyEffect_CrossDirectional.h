/*
 * Declares a one-shot effect that is set up in InitAndLaunchEffect and then runs through
 * LogicChain, which calls the other two private methods for each line.
 */
#pragma once

#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

class NivoraDirectionalDestroyEffect;

/// Two line pieces swapped together: a line along the swap, then one across it.
class ZRDestroyEffect_CrossDirectional : public ZRDestroyEffect {
  ENGINE_TYPE(ZRDestroyEffect_CrossDirectional, ZRDestroyEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine LogicChain();
  Routine Announce(Ref<SceneObject> burstPrefab);
  void LaunchLineClear(Ref<AbstractTile> tile, bool horizontal);

  Ref<SceneObject> _smallBurstEffectPrefab;
  Ref<SceneObject> _largeBurstEffectPrefab;
  float _burstEffectDelay = 0.1f;
  Ref<NivoraDirectionalDestroyEffect> _directionalEffect;
  float _directionalEffectDelay = 0.1f;
  float _destroyDelay = 0.1f;

  // One message for both lines, so that they carry the same id.
  Value _uniqueIdentification;
  // May be null; the owner then stands in for the second line.
  Ref<AbstractTile> _otherTile;
  bool _shouldFireHorizontalFirst = true;
};

}  // namespace quillmoor
