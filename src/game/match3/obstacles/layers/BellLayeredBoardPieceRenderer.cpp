/*
 * Rings a bell when its layers are hit and frees the cell when they are gone. SetLayer passes a
 * visible hit to PlayBellHitEffect, which picks a swing direction from the neighbouring tiles and
 * starts two independent routines, one for the swing and one for the particles. The still sprite
 * and a swinging copy take turns on screen. DisableAllLayers sets _isBellDestroyed, after which
 * further layer changes and hits are ignored.
 */
#include "game/match3/obstacles/layers/BellLayeredBoardPieceRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(BellLayeredBoardPieceRenderer) {
  ENGINE_FIELDS(ringSpeedDelay, ringSpeedMultiplyer, ringEffectTimeDelay, hitBellEffect,
                hitBellAnimator);
}

void BellLayeredBoardPieceRenderer::InitComponent() {
  const auto parent = transform->Parent();
  _dynamicLayeredBoardPiece = parent ? parent->GetComponent<DynamicLayeredBoardPiece>() : nullptr;
  // Both components sit on the parent, the cell itself; without a parent or component the bell
  // still rings but leaves the cell's settings alone.
  if (_dynamicLayeredBoardPiece) {
    _dynamicLayeredBoardPiece->SetCanCarpetSpreadToBoardPiece(true);
    _dynamicLayeredBoardPiece->NeedsAnAuxiliarTile = true;
  }
  _stationaryObstacleBehavior =
      parent ? parent->GetComponent<StationaryObstacleBehavior>() : nullptr;
  if (_stationaryObstacleBehavior) _stationaryObstacleBehavior->byNeighborDestroy = true;
  Base::InitComponent();
}

void BellLayeredBoardPieceRenderer::SetLayer(int layer, bool showEffect) {
  if (_isBellDestroyed) return;
  if (showEffect) PlayBellHitEffect();
  Base::SetLayer(layer, showEffect);
}

void BellLayeredBoardPieceRenderer::PlayBellHitEffect() {
  if (_isBellDestroyed) return;
  if (hitBellAnimator) {
    if (!_actualBell) {
      // The swinging copy stands where the still bell is drawn.
      const Ref<Transform> at = spriteRenderer ? spriteRenderer->transform : transform;
      _actualBell = Instantiate(hitBellAnimator, at->Position(), at->Rotation());
      _actualBellAnimation = _actualBell->GetComponentInChildren<Animator>(Inactive::Include);
      // Runs the method again now that the copy exists, so the first hit swings the bell as well
      // as creating it.
      return PlayBellHitEffect();
    }
    // The bell swings away from the blow: a hit from the right rocks it to the left.
    const bool fromRight = ChooseCorrectBellAnimation() == BellAnimationDirection::HIT_FROM_RIGHT;
    StartRoutine(fromRight ? Ring(BELL_ANIMATION_ROCK_LEFT, RING_BELL_TO_LEFT)
                           : Ring(BELL_ANIMATION_ROCK_RIGHT, RING_BELL_TO_RIGHT));
  }
  if (hitBellEffect) StartRoutine(HitParticles());
}

// The strings are taken by value because the routine goes on after its caller has returned, when
// references to temporaries would dangle.
Routine BellLayeredBoardPieceRenderer::Ring(std::string state, std::string flag) {
  if (ringSpeedDelay > 0) co_await Seconds(ringSpeedDelay);
  if (!_actualBellAnimation) co_return;
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  _actualBellAnimation->Play(state, Animator::kAnyLayer, 0.f);
  _actualBellAnimation->SetFloat(RING_SPEED, ringSpeedMultiplyer);
  _actualBellAnimation->SetBool(flag, true);
  co_await EndOfFrame();
  // A normalizedTime of 1 means that the state has played through once. The animator is checked
  // again on each frame, since it may vanish during a wait.
  while (_actualBellAnimation && _actualBellAnimation->GetCurrentStateInfo(0).normalizedTime < 1)
    co_await NextFrame();
  if (_actualBellAnimation) _actualBellAnimation->SetBool(flag, false);
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
}

Routine BellLayeredBoardPieceRenderer::HitParticles() {
  co_await Seconds(ringEffectTimeDelay);
  const auto level = Match3Manager::Instance();
  const Vec3 at = spriteRenderer ? spriteRenderer->transform->Position() : transform->Position();
  const auto copy =
      Instantiate(hitBellEffect, at, kNoRotation, level ? level->fxPool : Ref<Transform>());
  if (const auto particles = copy->GetComponent<ParticleSystem>()) {
    // The copy lives for twice the system's duration, so particles born late can fade: a duration
    // of 1.5 gives 3 seconds.
    Destroy(copy, 2 * particles->duration);
    particles->Play();
  }
}

BellLayeredBoardPieceRenderer::BellAnimationDirection
BellLayeredBoardPieceRenderer::ChooseCorrectBellAnimation() {
  using enum BellAnimationDirection;
  // The neighbours are looked up at the first call only and kept from then on.
  if (!std::exchange(_neighboursFound, true) && _dynamicLayeredBoardPiece) {
    _bellBoardPieceLeft = _dynamicLayeredBoardPiece->neighbors[BELL_LEFT_NEIGHBOR];
    _bellBoardPieceRight = _dynamicLayeredBoardPiece->neighbors[BELL_RIGHT_NEIGHBOR];
  }
  if (_bellBoardPieceLeft && CheckTileDestroying(_bellBoardPieceLeft->Tile())) {
    _bellAnimationDirection = HIT_FROM_LEFT;
  } else if (_bellBoardPieceRight && CheckTileDestroying(_bellBoardPieceRight->Tile())) {
    _bellAnimationDirection = HIT_FROM_RIGHT;
  } else {
    // With no neighbour being destroyed, the side alternates. The field starts as HIT_FROM_LEFT,
    // so a first such hit counts as coming from the right. If both neighbours are being destroyed,
    // the left one wins.
    _bellAnimationDirection =
        _bellAnimationDirection == HIT_FROM_RIGHT ? HIT_FROM_LEFT : HIT_FROM_RIGHT;
  }
  return _bellAnimationDirection;
}

bool BellLayeredBoardPieceRenderer::CheckTileDestroying(Ref<AbstractTile> tile) {
  if (!tile) return false;
  const auto trigger = tile.As<TriggerTile>();
  return tile->IsMatched() || tile->isDestroying || (trigger && trigger->isTriggerCombined);
}

void BellLayeredBoardPieceRenderer::DisableAllLayers() {
  // Set first, so that a call to SetLayer or PlayBellHitEffect during the steps below does
  // nothing.
  _isBellDestroyed = true;
  StopAllRoutines();
  // Ring hides the still sprite while the copy swings, and stopping it midway skips the line that
  // shows the sprite again, so that is done here.
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  if (_actualBell) Destroy(std::exchange(_actualBell, nullptr));
  if (_stationaryObstacleBehavior)
    _stationaryObstacleBehavior->ClearAStationaryObstacleFromBoardPiece();
  if (_dynamicLayeredBoardPiece)
    _dynamicLayeredBoardPiece->RemoveDynamicAuxiliarTileFromDynamicLayeredBoardPiece();
  Base::DisableAllLayers();
}

}  // namespace quillmoor
