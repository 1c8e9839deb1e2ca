#pragma once

#include "engine/animation/Ease.h"
#include "engine/containers/OrderedSet.h"
#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

/// What a frost crystal leaves: four arms that lay carpet along its row and column.
class FrostCrystalCrossDirectionalDestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(FrostCrystalCrossDirectionalDestroyEffect, ZRDestroyEffect)

 public:
  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
  void OnSnowflakeHit();
  static bool IsValidTargetBoardPiece(Ref<Match3BoardPiece> piece);

 protected:
  void Awake() override;

 private:
  Routine LogicChain();
  Routine HitBoardPiece(Ref<Match3BoardPiece> piece);

  Ref<TilesTriggerListener> _tileTriggerListenerRight;
  Ref<TilesTriggerListener> _tileTriggerListenerLeft;
  Ref<TilesTriggerListener> _tileTriggerListenerUp;
  Ref<TilesTriggerListener> _tileTriggerListenerDown;
  float _scaleSpeed = 33;
  float _duration = 2.5f;     ///< From the launch until the arms stop.
  float _breakDelay = 1.55f;  ///< From the launch until they start.
  float _destructionDelay = 0;
  float _shockwaveAmp = 10;
  float _shockwaveWaves = 5;
  float _shockwaveVibrato = 20;
  float _shockwaveDuration = 0.5f;
  Ease _shockwaveEase = Ease::OutQuad;

  OrderedSet<Ref<Match3BoardPiece>> _boardPiecesToHit;  ///< Reached, and still waiting.
};

}  // namespace quillmoor
