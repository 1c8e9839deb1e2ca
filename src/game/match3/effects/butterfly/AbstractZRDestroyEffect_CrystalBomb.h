#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

class CrystalBombTile;

/// A crystal bomb's attack: a gust on its own cell, then a flight to each of the targets that the
/// piece chooses. Swapped with a bomb or a line piece, it sets that piece off where it lands.
class AbstractZRDestroyEffect_CrystalBomb : public ZRDestroyEffect {
  ENGINE_TYPE(AbstractZRDestroyEffect_CrystalBomb, ZRDestroyEffect)

 public:
  /// The target and the crystal bomb.
  static inline Event<Ref<AbstractTile>, Ref<AbstractTile>> OnCrystalBombDestroyTile;

  Ref<ZRDestroyEffect> bombEffect;
  Ref<SceneObject> absorbParticlesPrefab;
  Ref<SceneObject> releaseParticlesPrefab;
  Ref<SceneObject> impactParticlesPrefab;
  float absorbTime = 0.5f;
  Ref<SceneObject> trailPrefab;
  Ref<SceneObject> targetLockPrefab;
  int trailsToLaunch = 1;
  float timeDelayBetweenMagnets = 0;

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Awake() override;
  /// Flies the trail to the target, and calls `HitTarget` when it is there.
  virtual Routine MoveTrailAndDoLogic(Ref<Match3BoardPiece> target, Ref<SceneObject> targetLock,
                                      Ref<SceneObject> trail) = 0;

  Ref<SceneObject> SpawnTargetLockedGraphic(Ref<Match3BoardPiece> target);
  void HitTarget(Ref<Match3BoardPiece> target);

  Vec3 _toInstantiatePosition{};

 private:
  Routine LogicChain();
  Routine TakeOff();
  Routine AttackNextTarget();
  /// Asks the piece for a target and locks it. Nothing when it names none that is valid.
  Ref<Match3BoardPiece> LockTarget();
  void AttackTarget(Ref<Match3BoardPiece> piece);
  void HandleOnTileChange(Ref<Match3BoardPiece> piece, Ref<AbstractTile> newTile,
                          Ref<AbstractTile> oldTile);
  void StopWatching(Ref<Match3BoardPiece> piece);
  void DestroyTileLogic(Ref<Match3BoardPiece> piece);
  void DestroyLayeredBoardPiece(Ref<Match3BoardPiece> piece);
  void FirePartnerAt(Ref<Match3BoardPiece> piece);
  void SpawnInitAndLaunchCombinedEffect(Ref<Match3BoardPiece> piece);
  void OnCrystalBombDestroyEffectFinished();

  bool _shouldBaseCreateTargetLock = false;
  Ref<SceneObject> _fakeButterflySprite;  ///< Stands in for the piece until the first flight.

  Ref<CrystalBombTile> _crystalBomb;  ///< Still answers for targets after it has left the board.
  Ref<AbstractTile> _theOtherTile;
  Ref<SceneObject> _futureEffect;  ///< The partner's.
  OrderedSet<Ref<Match3BoardPiece>> _previousTargets;
  PieceList _affectedBoardPieces;
  TileList _lockedTiles;
  int _targetsBeingAttacked = 0;
  bool _bypassICraftedSpecialStoppers = false;
};

}  // namespace quillmoor
