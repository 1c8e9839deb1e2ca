#pragma once

#include "game/match3/effects/replace/ReplaceTileDestroyEffect.h"

namespace quillmoor {

class AbstractPowerUpDestroyEffectProjectile;

/// The swirl around a character who casts. Its clip gives the two signals, and it goes at the
/// second.
class PowerUpDestroyEffectIceMagic : public Component {
  ENGINE_TYPE(PowerUpDestroyEffectIceMagic, Component)

 public:
  static inline Event<> OnReadyToSpawnSpecials;
  static inline Event<> OnIceMagicFinished;

  /// Beside the character's model; a mirrored one is turned the other way about the vertical.
  static Ref<PowerUpDestroyEffectIceMagic> Summon(Ref<PowerUpDestroyEffectIceMagic> prefab,
                                                  bool mirrored);

  bool IsReady() const { return _isReady; }
  void ReadyToSpawnSpecials();
  void IceMagicFinished();

 private:
  bool _isReady = false;
};

/// Replaces its target when the character's magic is ready; effects launched together share it.
class UlvettaPowerUpDestroyEffect : public ReplaceTileDestroyEffect {
  ENGINE_TYPE(UlvettaPowerUpDestroyEffect, ReplaceTileDestroyEffect)

 protected:
  Routine LogicChain() override;

 private:
  static inline Ref<PowerUpDestroyEffectIceMagic> _iceMagicEffect;
  Ref<PowerUpDestroyEffectIceMagic> _iceMagicEffectPrefab;
};

/// Replaces its target when what the character has thrown arrives.
class FlyingObjectPowerUpDestroyEffect : public ReplaceTileDestroyEffect {
  ENGINE_TYPE(FlyingObjectPowerUpDestroyEffect, ReplaceTileDestroyEffect)

 public:
  /// The last parameter is the offset of the throwing hand.
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  Routine LogicChain() override;

 private:
  Vec3 StartPoint() const;
  Routine Throw();

  static inline Ref<PowerUpDestroyEffectIceMagic> _iceMagicEffect;
  Ref<SceneObject> _explosionEffectPrefab;
  Ref<AbstractPowerUpDestroyEffectProjectile> _flyingObjectPrefab;
  Ref<PowerUpDestroyEffectIceMagic> _iceMagicEffectPrefab;
  float _flyingObjectSpawnDelay = 0.25f;
  bool _vibrateTargetTile = false;
  Vec3 _positionOffset{};
};

}  // namespace quillmoor
