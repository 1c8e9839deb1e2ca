#pragma once

#include "game/match3/board/BoardCoord.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"

namespace quillmoor {

/// A bomb's blast: a volume grows from the piece, and what it has touched goes all at once.
class ZRDestroyEffect_Bomb : public ZRDestroyEffect {
  ENGINE_TYPE(ZRDestroyEffect_Bomb, ZRDestroyEffect)

 public:
  /// The tile that is about to be destroyed, and the bomb.
  static inline Event<Ref<AbstractTile>, Ref<AbstractTile>> PreDestroyEffectedTile;

  float tileFreezeDelay = 0.3f;  ///< From the launch to the growth.
  float explosionSpreadTime = 0.2f;
  float delayAfterExplosionSpread = 0.2f;
  float shakeDelay = 0.5f;
  Ref<TilesTriggerListener> triggerListener;
  Ref<SceneObject> graphicEffectPrefab;
  Ref<SceneObject> affectedTileEffectPrefab;
  PieceList boardPiecesToHit;  ///< Complete for as long as they are being hit.

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
  /// A colourless blast around a tile that it neither takes nor protects.
  void FakeInitAndLaunch(BoardCoord position);

 protected:
  void Awake() override;
  virtual void OnTileEnteredBombTrigger(Ref<AbstractTile> tile);
  /// Holds the neighbours in place until the volume reaches them.
  virtual void PreLoadAffectedTiles();
  virtual void DestroyAnyBoardSeamTiles(WallPiecesManager& walls, BoardCoord cell);

  static bool IsValidTarget(Ref<AbstractTile> tile);
  bool CanTake(Ref<AbstractTile> tile) const;
  void Take(Ref<AbstractTile> tile);

  TileList _tilesToDestroy;
  HeldTiles _toResetGravityTiles;

 private:
  void Launch();
  Routine ScaleCollider();
  void OnBombDestroyEffectFinished();
  void RemoveOwner();
  void DestroyAffectedTiles();
  void DestroyAffectedTile(Ref<AbstractTile> tile);
};

/// Two bombs swapped together: one blast of a wider reach.
class ZRDestroyEffect_BombBomb : public ZRDestroyEffect {
  ENGINE_TYPE(ZRDestroyEffect_BombBomb, ZRDestroyEffect)

 public:
  Ref<ZRDestroyEffect_Bomb> bombEffect;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
