/*
 * Plays a hammer swing over the target tile and puts off the damage until the swing lands.
 * SpawnEffect creates the hammer and hangs the real work on its PickHitBoard event, which the
 * animation raises through OnPickHitBoard. The strike launches the base effect, then hits a
 * coverer and the cell, so the tile and its cell are captured beforehand.
 */
#include "game/match3/specials/powerups/effects/IcePickBoostPowerUpEffect.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/coverers/BoardCoverer.h"
#include "game/match3/obstacles/lantern/LanternTile.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/NormalTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

constexpr float kCrackFadeSeconds = 0.5f;

}  // namespace

ENGINE_DESCRIBE(IcePickHammerEffect) {
  ENGINE_FIELDS(ShockwaveAmp, ShockwaveWaves, ShockwaveVibrato, ShockwaveDuration, ShockwaveEase,
                CrackFadeAmount, _crack);
  ENGINE_METHODS(OnPickHitBoard, OnAnimationFinished);
}

ENGINE_DESCRIBE(IcePickBoostPowerUpEffect) { ENGINE_FIELDS(_icePickHammerEffectPrefab); }

void IcePickHammerEffect::OnPickHitBoard() {
  // Listeners go first, so the effect is launched before the crack fades and the shockwave starts.
  PickHitBoard();
  if (_crack) tween::Fade(_crack, CrackFadeAmount, kCrackFadeSeconds);
  EffectVisuals::Shockwave(transform->Position(), ShockwaveAmp, ShockwaveWaves, ShockwaveVibrato,
                           ShockwaveDuration, ShockwaveEase);
}

void IcePickBoostPowerUpEffect::SpawnEffect(Ref<AbstractTile> targetTile,
                                            Ref<SceneObject> effectPrefab, ValueList parameters) {
  // Looked up before the swing, since the strike comes later and HitCell needs the cell even if
  // its tile has changed by then.
  const Ref<Match3BoardPiece> piece = targetTile->BoardPiece();
  OnSpawnEffect();
  const auto hammerTemplate = Assets::Get<SceneObject>(_icePickHammerEffectPrefab.address);
  const auto hammer = Instantiate(hammerTemplate->GetComponent<IcePickHammerEffect>(),
                                  targetTile->transform->Position(), kNoRotation,
                                  Match3Manager::Instance()->fxPool);
  hammer->PickHitBoard.Add(this, [=, this] {
    Base::SpawnEffect(targetTile, effectPrefab, parameters);
    HitCoverer(targetTile);
    if (piece) HitCell(targetTile, piece);
  });
}

void IcePickBoostPowerUpEffect::HitCoverer(Ref<AbstractTile> tile) {
  const auto auxiliar = tile.As<AuxiliarTile>();
  const auto coverer = auxiliar ? auxiliar->boardCoverer : nullptr;
  if (!coverer) return;
  // With 5 hits remaining and 3 allowed, three hits follow at 0, 0.1 and 0.2 seconds; with none
  // remaining the loop does nothing.
  const int hits = std::min(coverer->HitsRemaining(), coverer->MaxHitsAllowedByBoost());
  for (int hit = 0; hit < hits; ++hit) {
    tween::DelayedCall(coverer, hit * BOARD_COVER_HIT_DELAY, [coverer] {
      coverer->HitCover(/*forceDestroy=*/false);
    }).Unscaled();
  }
}

void IcePickBoostPowerUpEffect::HitCell(Ref<AbstractTile> tile, Ref<Match3BoardPiece> piece) {
  const bool wasMoss = tile->tileType == TileTypeAsset::Current()->GetTileByName("Moss");
  // The type comes from the tile that was targeted, the test from what the cell holds now: a
  // normal tile found where the moss was is destroyed too.
  if (wasMoss && piece->Tile().Is<NormalTile>()) piece->Tile()->ForceTileDestroy();
  if (piece->IsCovered()) piece->BoardPieceHitByPowerUpEffect(this);
  if (const auto lantern = tile.As<LanternTile>()) lantern->ToggleEmitting(true);
  Obstacles::HitSplitterByBoost(tile);
}

}  // namespace quillmoor
