#pragma once

#include "engine/containers/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/effects/common/EffectTargets.h"

namespace quillmoor {

class TriggerTile;

/// The timeline of every colour bomb: the refill stops, the piece trembles and bursts, and a volume
/// grows over the board. A subclass decides what becomes of the tiles that the volume reaches.
class AbstractZRDestroyEffect_ColorBomb : public ZRDestroyEffect {
  ENGINE_TYPE(AbstractZRDestroyEffect_ColorBomb, ZRDestroyEffect)

 public:
  static inline Event<Ref<TriggerTile>> OnTriggerCreatedByDestroyEffect;
  /// Both carry the target and the colour bomb.
  static inline Event<Ref<AbstractTile>, Ref<AbstractTile>> OnTilePreLoadedForBomb;
  static inline Event<Ref<AbstractTile>, Ref<AbstractTile>> OnTileDestroyedByBomb;

  Ref<SceneObject> absorbingEnergyParticlesPrefab;
  Ref<SceneObject> explosionParticlesPrefab;
  Ref<SceneObject> graphicEffectPrefab;
  float graphicEffectPrefabDestroyDelay = 6;
  Ref<SceneObject> affectedTileGraphicPrefab;
  Ref<TilesTriggerListener> triggerListener;
  float effectOnTileDelay = 0.6f;  ///< From reaching a tile to acting on it.
  float colliderScaleSize = 20;
  float colliderScaleDuration = 0.4f;
  float colliderScaleDelay = 0;
  float vibrateTime = 0.02f;
  float shakeAmount = 0.05f;
  bool vibratesCB = true;
  bool blocksTilesGravity = false;
  float firstStageDuration = 1;
  bool sendGraphicEffectToFXPool = false;
  bool launchGraphicEffectEarly = false;
  float graphicLaunchDelay = 0;

  /// A first parameter of `true` takes the owner's own colour instead of its destroy colour.
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual void SetDestroyEffectType() { destroyEffectType = "ColorBomb"; }
  virtual void OnTileEnteredColorBombTrigger(Ref<AbstractTile> tile) = 0;
  virtual void OnBoardPieceEnteredColorBombTrigger(Ref<Match3BoardPiece> piece);
  /// By default, a free tile of the colour.
  virtual bool IsValidTarget(Ref<AbstractTile> tile, int color);
  virtual void LoadPreAffectedTiles();
  virtual void OnTriggerListenerFinishedScale() {}
  /// The effect ends once the volume has grown and this is false.
  virtual bool HasWorkLeft() const { return _tilesToDestroyCount > 0; }
  virtual void OnColorBombDestroyEffectFinished();
  /// Shows the explosion.
  virtual void PerformDestroyEffect();
  /// Where the charge and the main graphic are shown.
  virtual Vec3 GraphicPosition() const { return originOwnerTilePos; }

  /// Claims a valid target and keeps matches off it. False for any other tile.
  bool Claim(Ref<AbstractTile> tile);
  /// Grows the volume from nothing, then empties its callbacks and lets the refill go on.
  Routine GrowVolume(float seconds);
  void VibrateTargetTile(Ref<AbstractTile> tile);
  void StopVibration(Ref<AbstractTile> tile);
  void SpawnAffectedTileGraphic(Ref<AbstractTile> tile);
  void TryToCollateralHitBlockers(Ref<Match3BoardPiece> hitBoardPiece);

  Ref<Animator> graphicEffectAnimator;
  Vec3 originOwnerTilePos{};
  Vec3 originOwnerTileLocalPos{};
  int _tilesToDestroyCount = 0;  ///< Delayed hits that have not landed yet.

 private:
  Routine LogicChain();
  Routine SpawnAndLaunchAnimation();
  Routine DelayedSpawnGraphicEffect();
  void FinishSwappedPieces();
  void ResumeSpawning();

  OrderedMap<Ref<AbstractTile>, tween::Tween> vibrateSequences;
  ClosedCells piecesAllowLocked;
  bool _stopsSpawning = false;
};

}  // namespace quillmoor
