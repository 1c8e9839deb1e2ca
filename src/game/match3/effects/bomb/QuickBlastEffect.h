#pragma once

#include "engine/tween/Tween.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"

namespace quillmoor {

/// A blast without a fuse. It takes any destructible tile that its volume touches, even one that
/// is matched or reserved, and leaves its owner as it is until the end.
class QuickBlastEffect : public ZRDestroyEffect {
  ENGINE_TYPE(QuickBlastEffect, ZRDestroyEffect)

 public:
  float explosionSpreadTime = 0.2f;
  float delayAfterExplosionSpread = 0.2f;
  Ref<TilesTriggerListener> triggerListener;
  Ref<SceneObject> graphicEffectPrefab;
  Ref<SceneObject> affectedTileEffectPrefab;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Awake() override;
  /// The volume's final scale, in cells for each layer of neighbours.
  virtual float ReachPerLayer() const = 0;
  virtual void OnTileTaken(Ref<AbstractTile> tile) {}
  virtual void BeforeTilesGo(const TileList& tiles) {}
  virtual void BeforeTileGoes(Ref<AbstractTile> tile) {}

 private:
  Routine ScaleCollider();
  void OnTileEnteredBombTrigger(Ref<AbstractTile> tile);
  void OnBombDestroyEffectFinished();

  TileList _tilesToDestroy;
  HeldTiles _toResetGravityTiles;
};

/// Shakes a block of tiles and clears it; the cells are hit as the volume reaches them.
class ZRDestroyEffect_3x3Clear : public QuickBlastEffect {
  ENGINE_TYPE(ZRDestroyEffect_3x3Clear, QuickBlastEffect)

 public:
  float vibrateIterationDuration = 0.02f;
  float shakeAmount = 0.05f;

 protected:
  void Awake() override;
  float ReachPerLayer() const override { return 1; }
  void OnTileTaken(Ref<AbstractTile> tile) override;
  void BeforeTilesGo(const TileList& tiles) override;

 private:
  Routine VibrateDelayer(Ref<AbstractTile> tile);

  std::vector<tween::Tween> _vibrationSequences;
};

/// The power-up that blasts a diamond around the tapped tile.
class DestroyEffectPowerUpDiamondBomb : public QuickBlastEffect {
  ENGINE_TYPE(DestroyEffectPowerUpDiamondBomb, QuickBlastEffect)

 public:
  /// The tile that is about to be destroyed, and the owner.
  static inline Event<Ref<AbstractTile>, Ref<AbstractTile>> PreDestroyEffectedTile;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Awake() override;
  float ReachPerLayer() const override { return 1.3f; }
  void OnTileTaken(Ref<AbstractTile> tile) override;
  void BeforeTileGoes(Ref<AbstractTile> tile) override {
    PreDestroyEffectedTile(tile, ownerTile());
  }
};

}  // namespace quillmoor
