#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/match3/board/BoardCoord.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"

namespace quillmoor {

class AuxiliarTile;
class NivoraDirectionalDestroyEffectBurst;
class NivoraDirectionalDestroyEffectProjectile;

/// A line clear: frost runs along the row or column, two volumes stretch out from the origin, and
/// whatever they reach shatters a moment later.
class NivoraDirectionalDestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(NivoraDirectionalDestroyEffect, ZRDestroyEffect)

 public:
  /// What was hit, the line's origin and its direction.
  static inline Event<Ref<AbstractTile>, Ref<Match3BoardPiece>, Direction> OnDelayedTileDestruction;
  static inline Event<Ref<Match3BoardPiece>, Ref<Match3BoardPiece>, Direction>
      OnDelayedBoardPieceDestruction;

  Ref<SceneObject> freezeEffectPrefab;
  float freezeDelay = 0.08f;    ///< Between the frost of two cells.
  float effectDuration = 0.3f;  ///< From the launch until the volumes stop.
  float tileDestructionDelay = 0.8f;
  float collidersMovementSpeed = 1;
  Ref<TilesTriggerListener> triggerListenerA;
  Ref<TilesTriggerListener> triggerListenerB;

  /// A launch parameter that gives all the lines of a combination one identity.
  static Value MakeIdentityMessage(std::string destroyType);

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
  /// The line of a line piece, drawn through another cell than the piece's own.
  void LaunchThrough(Ref<Match3BoardPiece> origin, Ref<AbstractTile> owner,
                     const ValueList& parameters);
  /// A line without a line piece. It leaves the tiles that it hits claimed.
  void FakeInitAndLaunch(BoardCoord position, Direction direction, const ValueList& parameters);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UniqueIdentificationDeserialization(const ValueList& parameters);
  void Launch(Ref<Match3BoardPiece> origin, Direction direction);
  void LockFullRowOrColumn();
  Routine SpawnGraphicEffect();
  void LaunchProjectileEffects();
  Routine ScaleColliders();
  Routine StopEffect();
  Routine DelayedOwnerTileDestruction();
  void DestroyOwnerOnFirstDelayedTileDestruction();

  void OnTileEnteredDirectionalTrigger(Ref<AbstractTile> tile);
  Routine StopAt(Ref<AuxiliarTile> stopper);
  Routine DelayedTileDestruction(Ref<AbstractTile> tile);
  void Shatter(Ref<AbstractTile> tile);
  Routine DelayedBoardPieceDestruction(Ref<Match3BoardPiece> piece);

  Ref<NivoraDirectionalDestroyEffectBurst> _graphicEffectPrefab;
  Ref<NivoraDirectionalDestroyEffectProjectile> _projectileEffectPrefab;
  Ref<SceneObject> _tileDestroyEffectPrefab;

  Direction _direction = Direction::Horizontal;
  Ref<Match3BoardPiece> _boardPiece;
  ClosedCells _toUnlockPieces;
  OrderedSet<Ref<Match3BoardPiece>> _boardPiecesChecked;  ///< Their walls are broken already.
  int _pendingHits = 0;
  bool _stopColliderMovement = false;
  bool _isFakeDirectional = false;
};

}  // namespace quillmoor
