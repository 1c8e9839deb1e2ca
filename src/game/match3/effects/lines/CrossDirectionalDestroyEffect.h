#pragma once

#include "engine/animation/Ease.h"
#include "engine/containers/OrderedSet.h"
#include "game/match3/board/BoardTypes.h"
#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

/// Clears a row and a column: two volumes stretch out from the owner, and after `breakDelay`
/// everything that they have touched goes at once.
class CrossDirectionalDestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(CrossDirectionalDestroyEffect, ZRDestroyEffect)

 public:
  static constexpr const char* CROSS_DIRECTIONAL_EFFECT_NAME = "CrossClearBoost";
  /// The tile, the owner's cell, and always `Direction::Cross`.
  static inline Event<Ref<AbstractTile>, Ref<Match3BoardPiece>, Direction>
      OnAffectedTileDestruction;

  Ref<TilesTriggerListener> triggerListenerH;
  Ref<TilesTriggerListener> triggerListenerV;
  float scaleSpeed = 15.5f;
  float duration = 1;
  float breakDelay = 1.7f;  ///< Nothing breaks unless it is shorter than `duration`.
  float ShockwaveAmp = 0;
  float ShockwaveWaves = 0;
  float ShockwaveVibrato = 0;
  float ShockwaveDuration = 0;
  Ease ShockwaveEase = Ease::OutQuad;
  Ref<Match3BoardPiece> boardPieceToHit;  ///< The cell that is being hit at this moment.

  void InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) override;
  void OnSnowflakeHit();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnTileEnteredDirectionalTrigger(Ref<AbstractTile> tile);
  void DestroyAffectedTiles();
  void HitBoardPieces();

  OrderedSet<Ref<AbstractTile>> _tilesToDestroy;
  OrderedSet<Ref<Match3BoardPiece>> _boardPiecesToHitHorizontal, _boardPiecesToHitVertical;
};

}  // namespace quillmoor
