#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

class NivoraDirectionalDestroyEffect;
class ZRDestroyEffect_Bomb;

/// A line piece swapped with a bomb: three rows and three columns at once.
class ZRDestroyEffect_TripleCrossDirectional : public ZRDestroyEffect {
  ENGINE_TYPE(ZRDestroyEffect_TripleCrossDirectional, ZRDestroyEffect)

 public:
  /// The owner's cell, and the cell through which a line was launched.
  static inline Event<Ref<Match3BoardPiece>, Ref<Match3BoardPiece>> OnFakeDirectionalSpawned;

  float bombEffectExplosionSpreadTime = 1;
  Ref<ZRDestroyEffect_Bomb> bombEffect;
  Ref<NivoraDirectionalDestroyEffect> directionalEffect;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
  /// Removes `sender` first, when there is one.
  void LaunchDirectionals(Ref<DestroyEffect> sender);
  /// Lets a blast spread first, and fires the lines in place of its end.
  void LaunchBombEffect();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SpawnInitAndLaunchDirectionalEffect(Ref<Match3BoardPiece> piece, Direction direction);
  Routine EndWithTheLines();

  Value _uniqueIdentification;
  TileList _tilesHitByDirectionals;
  int _directionalEffectsCreated = 0;
};

}  // namespace quillmoor
