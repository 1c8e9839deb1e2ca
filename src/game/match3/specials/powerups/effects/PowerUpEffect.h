#pragma once

#include "engine/assets/Assets.h"
#include "game/match3/effects/powerups/AbstractPowerUpAction.h"
#include "game/match3/specials/targeting/AISearchResult.h"

namespace quillmoor {

enum class AutoTargetingType {
  None,
  RandomlyTargetingNormalTiles,
  ThirtyPercentChanceSpawnNextToTriggerTiles,
  ChanceToSpawnTogether,
  TargetSpecificTiles,
};

/// The board's side of a power-up: launches a destroy effect on a tile that the player taps or the
/// targeting service picks. Each activation completes once, when the latest effect has finished.
class PowerUpEffect : public AbstractPowerUpAction {
  ENGINE_TYPE(PowerUpEffect, AbstractPowerUpAction)

 public:
  static constexpr int PERCENTAGE_OF_SPAWNING_NEXT_TO_TRIGGER_TILE = 30;

  static inline Event<> OnHandleTap;  ///< A tap was accepted.
  Event<> OnSpawnEffect;

  AssetReference effect;  ///< Built ahead or at the first activation: a level builds what it uses.
  AutoTargetingType targetingType = AutoTargetingType::None;
  bool isInstant = false;           ///< Spawns on activation instead of on a tap.
  bool needsInstantiation = false;  ///< The same, for an effect that can then be cancelled.
  bool needsInstantiationOnTileTap = false;
  bool tappedTileNeedsColor = false;
  float effectRotation = 0;       ///< The one parameter of an effect spawned by a tap.
  int chanceToSpawnTogether = 0;  ///< Percent.

  void Activate() override;
  void Deactivate() override;
  /// `selection` is the object under the finger.
  virtual void HandleTap(Ref<SceneObject> selection);
  virtual void SpawnEffect(Ref<AbstractTile> targetTile, Ref<SceneObject> effectPrefab,
                           ValueList parameters);

  Ref<DestroyEffect> destroyEffect() const { return _destroyEffect; }
  /// The template of `effect`, built at the first call; empty when there is none.
  Ref<SceneObject> EffectTemplate();
  /// Has that template built in quiet frames before the first call.
  void BuildEffectAhead() const;

 protected:
  void ListenToTaps(bool listen);
  AISearchTarget FindTarget();
  /// For an activation that has found nothing to hit.
  void SkipSpawn();
  /// The latest effect has finished and its activations have been completed.
  virtual void OnLatestEffectFinished() {}

  /// Spawns that were put off. Nothing completes before they have happened.
  int _delayedSpawns = 0;

 private:
  void OnAutoTargeting();
  bool AcceptsTap(Ref<Match3BoardPiece> piece, Ref<SceneObject> selection) const;
  void HandleOnEffectFinished(Ref<DestroyEffect> finished);
  void ListenToEffects();
  void CompleteOne();
  void CompleteIfIdle();

  std::string _powerUpSoundEffect;
  std::vector<AISearchTarget> _spawnedTiles;
  Ref<DestroyEffect> _destroyEffect;
  Ref<SceneObject> _effectTemplate;  ///< Asked for again once the template has been let go of.
  int _openActivations = 0;
};

}  // namespace quillmoor
