/*
 * Counts a frost crystal's stage up in NumLayers with each hit and takes the crystal off the board
 * once the count reaches frostCrystalLastLayerCount. HitTile leads to HittingTile, which passes
 * the hit to the renderer, plays the stage's sound and calls Destroy at the last stage.
 * TileDestroy counts as one more hit while stages are left; after that it spreads the carpet and
 * starts the burst. When the burst effect reports its end, DestroyFrostTile hands over to the base
 * class. Meanwhile _hasLaunchedDestroyEffect keeps further hits out.
 */
#include "game/match3/obstacles/frost/FrostCrystalTile.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"
#include "game/match3/obstacles/carpet/CarpetController.h"
#include "game/match3/render/tiles/TileGraphicController.h"

namespace quillmoor {

ENGINE_DESCRIBE(FrostCrystalTile) {
  ENGINE_FIELDS(_allLayersClearedDestroyEffect, _frostCrystalFirstHitAudio,
                _frostCrystalSecondHitAudio, _frostCrystalFinalHitAudio);
}

void FrostCrystalTile::HitTile() {
  if (_hasLaunchedDestroyEffect) return;
  _wasHit = true;
  ++NumLayers;
  SetCantBeTarget(false);
  HittingTile();
  OnWasBlockerHit(this);
}

void FrostCrystalTile::HittingTile() {
  if (NumLayers > frostCrystalLastLayerCount) return;
  if (const auto renderer = BlockerRenderer()) {
    renderer->SetDestroyedBy(destroyedBy());
    renderer->HitBlocker();
  }
  PlayStageSound();
  tileGraphicController->DestroyHitByTriggerRenderer();
  if (NumLayers == frostCrystalLastLayerCount) Destroy();
}

void FrostCrystalTile::PlayStageSound() const {
  const std::array sounds{&_frostCrystalFinalHitAudio, &_frostCrystalSecondHitAudio,
                          &_frostCrystalFirstHitAudio};
  // The hits left are the index into the sounds. With a last stage of 5, stage 3 leaves 2 and
  // plays the first-hit sound, stage 5 leaves 0 and plays the final one, and stages 1 and 2 are
  // silent.
  const int hitsLeft = frostCrystalLastLayerCount - NumLayers;
  if (hitsLeft < std::ssize(sounds) && !LevelAudioGate::IsLevelOver())
    AudioManager::Play(*sounds[hitsLeft]);
}

void FrostCrystalTile::TileDestroy(bool, bool, bool, bool) {
  if (_hasLaunchedDestroyEffect) return tileGraphicController->DestroyHitByTriggerRenderer();
  if (NumLayers < frostCrystalLastLayerCount) return HitTile();
  if (const auto carpet = CarpetController::Current())
    carpet->ForceSpreadCarpetToPiece(BoardPiece());
  if (!_allLayersClearedDestroyEffect) return DestroyFrostTile();
  Burst();
}

void FrostCrystalTile::Burst() {
  _hasLaunchedDestroyEffect = true;
  tileGraphicController->HideRenderer();
  const auto effect = EffectVisuals::Spawn(_allLayersClearedDestroyEffect, transform->Position())
                          ->GetComponent<DestroyEffect>();
  effect->OnEffectFinished.Add(this, &Self::DestroyFrostTile);
  effect->InitAndLaunchEffect(this, {});
}

void FrostCrystalTile::ForceTileDestroy(bool, bool, bool, bool) {
  if (_hasLaunchedDestroyEffect) return;
  // One short of the last stage, so that the single hit below makes the crystal full grown from
  // whatever stage it had.
  NumLayers = frostCrystalLastLayerCount - 1;
  HitTile();
}

void FrostCrystalTile::DestroyFrostTile() {
  NumLayers = 0;
  Base::TileDestroy(true, true, true, true);
}

}  // namespace quillmoor
