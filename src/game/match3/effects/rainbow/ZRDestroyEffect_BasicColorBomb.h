#pragma once

#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/rainbow/AbstractZRDestroyEffect_ColorBomb.h"

namespace quillmoor {

class NivoraRainbowDestroyEffectProjectile;

/// The lone colour bomb. It gathers its colour, shoots at each tile counter-clockwise from the
/// right, and bursts; a second growth of the volume then destroys what it gathered.
class ZRDestroyEffect_BasicColorBomb : public AbstractZRDestroyEffect_ColorBomb {
  ENGINE_TYPE(ZRDestroyEffect_BasicColorBomb, AbstractZRDestroyEffect_ColorBomb)

 public:
  static inline Event<Ref<DestroyEffect>, const TileList&> OnAbstractTilesCollectedForDestruction;
  static inline Event<Ref<DestroyEffect>> OnAbstractTilesCollectedForDestructionHaveBeenDestroyed;

 protected:
  void OnTileEnteredColorBombTrigger(Ref<AbstractTile> tile) override;
  void OnTriggerListenerFinishedScale() override;
  bool HasWorkLeft() const override;
  void OnColorBombDestroyEffectFinished() override;
  void PerformDestroyEffect() override;

 private:
  int AngleTo(Ref<AbstractTile> tile) const;
  Routine SendProjectilesToPositionsOverTime();
  void Shoot(Ref<AbstractTile> tile);
  Routine WindDownGraphic();
  Routine OnAllProjectilesReachedDestination();
  void OnTileEnteredColorBombSecondTrigger(Ref<AbstractTile> tile);

  float _timeBeforeStartShooting = 0.05f;
  float _timeInSecondsBetweenEachShotOfProjectile = 0.05f;
  float _timeInSecondsBetweenAllProjectilesReachingDestinationAndDestroy = 0.3f;
  Ref<NivoraRainbowDestroyEffectProjectile> _projectilePrefab;

  TileList _tilesToDestroy;
  std::multimap<int, Ref<AbstractTile>> _angleInDegreesFromBombToTile;
  std::vector<Ref<NivoraRainbowDestroyEffectProjectile>> _destroyEffectProjectiles;
};

}  // namespace quillmoor
