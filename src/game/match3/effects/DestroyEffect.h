#pragma once

#include "engine/tween/Sequence.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class DestroyEffectShake;

/// The base of everything that a power piece, a combination, a boost or a mechanic does to the
/// board. While an effect lives the board is not shuffled; it ends by destroying its own object.
class DestroyEffect : public Component {
  ENGINE_TYPE(DestroyEffect, Component)

 public:
  using EffectEvent = Event<Ref<DestroyEffect>>;

  static inline EffectEvent OnDestroyEffectCreated;  ///< Before it is launched.
  static inline EffectEvent OnDestroyEffectCanceled;
  static inline EffectEvent OnDestroyEffectManualPartEnded;
  /// Once for every effect, as its object is destroyed.
  static inline EffectEvent OnDestroyEffectFinished;
  static inline Event<Ref<DestroyEffect>, const std::string&> OnDestroyEffectSFXRequested;
  /// Just before an effect destroys the tiles it has collected; with its owner.
  static inline Event<const TileList&, Ref<AbstractTile>> OnTileListDestroyedByEffect;

  EffectEvent OnEffectFinished;  ///< Raised by the subclass when its work is done.
  Event<Ref<AbstractTile>> OnBeforeDestroyTile, OnAfterDestroyTile, OnBeforeHitTile, OnAfterHitTile;

  int destroyColor = 0;  ///< Handed on to the power pieces that the effect catches.

  /// Copies a template, given as its object or its effect, and launches the copy. Throws when
  /// there is no template or it has no effect.
  static Ref<DestroyEffect> LaunchFrom(Ref<SceneNode> effectTemplate, Ref<AbstractTile> owner,
                                       const ValueList& parameters = {});

  /// Called once, right after the effect is made.
  virtual void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) = 0;

  Ref<AbstractTile> ownerTile() const { return _ownerTile; }
  /// Also remembers the tile's piece, which outlasts the tile.
  void SetOwnerTile(Ref<AbstractTile> tile);
  Ref<Match3BoardPiece> ownerBoardPiece() const { return _ownerBoardPiece; }

  /// The effect gives up before it has acted.
  void CancelDestroyEffect() { OnDestroyEffectCanceled(this); }
  /// The player has done their part; the rest runs by itself.
  void EndDestroyEffectManualPart() { OnDestroyEffectManualPartEnded(this); }

  virtual void PlayDestroySound() { OnDestroyEffectSFXRequested(this, _destroyAudioKey); }
  void Shake();
  void DisableShake() { _shakeEnabled = false; }
  /// Rattles the owner's model from side to side until the tile is gone.
  tween::Sequence VibrateTile(float tweenTime, float offset);

  Ref<SceneObject> SpawnTrail(Ref<SceneObject> trailTemplate);
  /// Follows the destination while it exists. Start it on a host that outlives the effect if the
  /// flight must.
  virtual Routine MoveTrailToAndDestroy(Ref<SceneObject> trail, Ref<Transform> destination,
                                        float duration);

 protected:
  void Awake() override;
  void OnDestroy() override;

  /// How most launches begin: takes the owner with its colour and place, and joins the level's
  /// effects. The owner may be empty.
  void AttachTo(Ref<AbstractTile> owner);
  /// The parent of the level's effects; empty outside a level.
  static Ref<Transform> FxPool();
  /// For the handler of a trigger volume: breaks the tile and, if it is on the board in play and in
  /// view, adds it once to `caught`, passing the effect's colour to a power piece.
  bool CatchTile(Ref<AbstractTile> tile, TileList& caught);

  std::string _destroyAudioKey;
  Ref<DestroyEffectShake> _destroyShake;
  float _stabiltyCooldownTimer = 3;      ///< Seconds for which the board cannot turn stable.
  std::vector<Ref<SceneObject>> trails;  ///< An entry is emptied when its trail arrives.

 private:
  Ref<Match3BoardPiece> _ownerBoardPiece;
  Ref<AbstractTile> _ownerTile;
  bool _shakeEnabled = true;
};

}  // namespace quillmoor
