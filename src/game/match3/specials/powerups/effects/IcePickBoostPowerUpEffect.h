#pragma once

#include "engine/animation/Ease.h"
#include "game/match3/specials/powerups/effects/BoostPowerUpEffect.h"

namespace quillmoor {

/// The swing of the ice pick; its clip calls the two methods.
class IcePickHammerEffect : public Component {
  ENGINE_TYPE(IcePickHammerEffect, Component)

 public:
  Event<> PickHitBoard;

  float ShockwaveAmp = 0, ShockwaveWaves = 0, ShockwaveVibrato = 0, ShockwaveDuration = 0;
  Ease ShockwaveEase = Ease::OutQuad;
  float CrackFadeAmount = 0.2f;  ///< The alpha to which the crack fades.

  void OnPickHitBoard();
  void OnAnimationFinished() { Destroy(sceneObject); }

 private:
  Ref<SceneObject> _crack;
};

/// Holds its effect back until the pick strikes, and strikes obstacles harder than the effect does.
class IcePickBoostPowerUpEffect : public BoostPowerUpEffect {
  ENGINE_TYPE(IcePickBoostPowerUpEffect, BoostPowerUpEffect)

 public:
  static constexpr float BOARD_COVER_HIT_DELAY = 0.1f;

  void SpawnEffect(Ref<AbstractTile> targetTile, Ref<SceneObject> effectPrefab,
                   ValueList parameters) override;

 private:
  void HitCoverer(Ref<AbstractTile> tile);
  void HitCell(Ref<AbstractTile> tile, Ref<Match3BoardPiece> piece);

  AssetReference _icePickHammerEffectPrefab;  ///< Built at the first strike.
};

}  // namespace quillmoor
