/*
 * Drives a tile's glow, swelling and freezing from input and board events. InitComponent
 * subscribes to them, and as they are shared by the whole board, handlers compare the tiles with
 * ownerTile. A finger down starts the glow, a swap sets _isSwitching so that lifting the finger no
 * longer ends it, and a bad swap or an unmatched new move clears both. On fast devices a swap also
 * finds the coming matches and gives their tiles a lasting glow: these unsubscribe, watch the
 * match each frame, and subscribe again if it falls through.
 */
#include "game/match3/render/tiles/effects/ZRNormal_EffectsController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/ZRDestroyEffect.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/moves/PossibleMatchesController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/render/tiles/ZRNormalRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/presentation/quality/QualityConfig.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {
namespace {

// A finger can start a glow only from these states. GlowBackward is among them, so a tile whose
// glow is just receding can be picked up again.
constexpr const char* kIdleStates[] = {"IdleNotGlowing",  "GlowBackward",  "Idle",
                                       "DiamondBombIdle", "ButterflyIdle", "RainbowIdle"};

/// Looking ahead searches the whole board at every swap, which only fast devices can afford.
bool CanLookAhead(Ref<AbstractTile> tile) {
  return tile->tileType != TileTypeAsset::COLORBOMB &&
         QualityConfig::GetDeviceLevel() > QualityConfig::DeviceLevel::Medium;
}

/// The possible moves of a tile in one direction.
PossibleMatchList MovesOf(Ref<AbstractTile> tile, TileMoveDirection direction) {
  PossibleMatchList moves;
  // The search covers more than this tile, so moves of other tiles or in other directions are
  // dropped afterwards.
  Match3Manager::Instance()->matchesController->FindPossibleMatches(moves, true);
  std::erase_if(moves, [=](const PossibleMatch& move) {
    return move.toMoveTile != tile || move.directionToMove != ToDirectionToMoveTile(direction);
  });
  return moves;
}

}  // namespace

ENGINE_DESCRIBE(ZRNormal_EffectsController) { ENGINE_FIELDS(scaleMultiplier, scaleAnimDuration); }

void ZRNormal_EffectsController::Awake() {
  _rendererAnimator = GetComponent<Animator>();
  // Trigger relies on this flag to know that the animator exists.
  _isNormalRenderer = _rendererAnimator && GetComponent<ZRNormalRenderer>();
}

void ZRNormal_EffectsController::InitComponent(Ref<AbstractTile> owner, bool, Direction) {
  // Initialising again, as after a cancelled glow, must not leave the handlers registered twice.
  if (ownerTile) Unsubscribe();
  ownerTile = owner;
  // Finger up returns the model to this scale, so it must not be read while the model is swollen.
  if (owner->tileModelTransform) _originalScale = owner->tileModelTransform->LocalScale();

  if (BraskInputManager::IsInstanceValid()) {
    const auto input = BraskInputManager::Instance();
    input->FingerDown.Add(this, [this](const InputFingerEventArgs& args) {
      HandleOnFingerDown(args.fingerEvent.Selection);
    });
    input->FingerUp.Add(this, &Self::HandleOnFingerUp);
  }
  BoardAnimations::OnUserStartedTilesSwitch.Add(this, &Self::HandleOnUserStartedTilesSwitch);
  BoardAnimations::OnUserStartedTileSwitchToBlankPiece.Add(
      this, &Self::HandleOnUserStartedTileSwitchToBlankPiece);
  BoardAnimations::OnUserTilesSwitchBad.Add(this, &Self::HandlerOnUserTilesSwitchBad);
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
  AbstractTile::OnBreakGemEvent.Add(this, [this](Ref<AbstractTile> tile) {
    if (tile == ownerTile) ActivateGemFreeze();
  });
  // Once set, the block stays: nothing in this class clears it.
  ZRDestroyEffect::OnTileScalePunchDisable.Add(
      this, [this](Ref<AbstractTile> tile) { _isBlockingScalePunch |= tile == ownerTile; });
}

void ZRNormal_EffectsController::Unsubscribe() {
  if (BraskInputManager::IsInstanceValid()) {
    RemoveAll(this, BraskInputManager::Instance()->FingerDown,
              BraskInputManager::Instance()->FingerUp);
  }
  RemoveAll(this, BoardAnimations::OnUserStartedTilesSwitch,
            BoardAnimations::OnUserStartedTileSwitchToBlankPiece,
            BoardAnimations::OnUserTilesSwitchBad, Match3TurnDirector::OnNewMove,
            AbstractTile::OnBreakGemEvent, ZRDestroyEffect::OnTileScalePunchDisable);
}

bool ZRNormal_EffectsController::Trigger(std::string_view name) {
  if (!_isNormalRenderer) return false;
  // The animator may be switched off while the tile rests, and has to run for the trigger to play.
  _rendererAnimator->SetEnabled(true);
  _rendererAnimator->SetTrigger(name);
  return true;
}

void ZRNormal_EffectsController::SetGlowing(bool glowing) {
  // The trigger is fired only when the state changes, so repeated calls do not restart the
  // animation.
  if (std::exchange(_isGlowing, glowing) != glowing)
    Trigger(glowing ? "GlowForward" : "GlowBackward");
}

void ZRNormal_EffectsController::ScaleModelTo(Vec3 scale) {
  // Only one tween may drive the model's scale, so the previous one is stopped first.
  _scaleTween.Kill();
  _scaleTween = tween::Scale(ownerTile->tileModelTransform, scale, scaleAnimDuration);
}

bool ZRNormal_EffectsController::IsIdle() const {
  if (!_rendererAnimator) return false;
  const AnimatorStateInfo state = _rendererAnimator->GetCurrentStateInfo();
  return std::ranges::any_of(kIdleStates, [&](const char* name) { return state.IsName(name); });
}

void ZRNormal_EffectsController::HandleOnFingerDown(Ref<SceneObject> selection) {
  if (!ownerTile || selection != ownerTile->sceneObject || _isGlowing || !IsIdle()) return;
  const auto input = Match3Manager::Instance()->tileSwitchInput;
  if (!input->IsEnabled() || !input->IsInputEnabled()) return;
  // With the default multiplier, a model of scale 1 grows to 1.1 in 0.25 seconds.
  ScaleModelTo(_originalScale * scaleMultiplier);
  SetGlowing(true);
}

void ZRNormal_EffectsController::HandleOnFingerUp() {
  // During a swap the glow stays on after the finger lifts; HandlerOnUserTilesSwitchBad or
  // HandleOnNewMove ends it.
  if (!_isGlowing || _isSwitching) return;
  ScaleModelTo(_originalScale);
  SetGlowing(false);
}

void ZRNormal_EffectsController::HandleOnUserStartedTilesSwitch(Ref<AbstractTile> tile1,
                                                                Ref<AbstractTile> tile2) {
  // Only the first tile of the swap takes the switching state and stops its swelling where it is.
  if (tile1 == ownerTile) {
    _isSwitching = true;
    _scaleTween.Kill();
  }
  if (!tile1 || !tile2 || (tile1 != ownerTile && tile2 != ownerTile)) return;
  if ((tile1->isTrigger && tile2->isTrigger) || !CanLookAhead(tile1) || !CanLookAhead(tile2))
    return;

  // The pair holds two directions rather than a place: row is the way tile1 moves and col the way
  // tile2 moves.
  const BoardCoord sides = tile1->BoardPiece()->GetTargetDirections(tile2->BoardPiece());
  PossibleMatchList moves = MovesOf(tile1, static_cast<TileMoveDirection>(sides.row));
  std::ranges::copy(MovesOf(tile2, static_cast<TileMoveDirection>(sides.col)),
                    std::back_inserter(moves));
  ActivateGlowsForTilesThatWillBeMatched(moves);
}

void ZRNormal_EffectsController::HandleOnUserStartedTileSwitchToBlankPiece(
    Ref<AbstractTile> tile, TileMoveDirection direction) {
  if (tile == ownerTile && CanLookAhead(tile)) {
    ActivateGlowsForTilesThatWillBeMatched(MovesOf(tile, direction));
  }
}

void ZRNormal_EffectsController::ActivateGlowsForTilesThatWillBeMatched(
    const PossibleMatchList& moves) {
  // Only a controller whose own tile moves into one of the matches lights them up. When both
  // swapped tiles do, the second pass finds the tiles glowing and changes nothing.
  if (std::ranges::count(moves, ownerTile, &PossibleMatch::toMoveTile) == 0) return;
  for (const PossibleMatch& move : moves) {
    for (const auto& tile : move.matcheableTiles) {
      const auto effects = tile->GetComponentInChildren<ZRNormal_EffectsController>();
      if (effects) effects->ActivateGlowPermanently(move.matcheableTiles);
    }
  }
}

void ZRNormal_EffectsController::ActivateGlowPermanently(const TileList& futureMatch) {
  if (_isGlowing) return;
  SetGlowing(true);
  // From here finger, swap and move events can no longer put the glow out; only the routine below
  // does.
  Unsubscribe();
  if (!futureMatch.empty()) StartRoutine(CancelPermaGlowIfNeeded(futureMatch));
}

// The list is taken by value because the routine outlives the caller's match list.
Routine ZRNormal_EffectsController::CancelPermaGlowIfNeeded(TileList futureMatch) {
  const auto stillHolds = [](Ref<AbstractTile> tile) {
    return tile && (tile->isTileSwitching || tile->CanBeMatched());
  };
  // The first check comes a frame later, and a single tile that is gone or can no longer be
  // matched ends the glow.
  do {
    co_await NextFrame();
  } while (std::ranges::all_of(futureMatch, stillHolds));

  SetGlowing(false);
  // The scale is dealt with before InitComponent, which records the model's current scale as the
  // original one.
  _scaleTween.Rewind();
  _scaleTween.Kill();
  // The tile stays on the board after all, and must answer the player again.
  if (!ownerTile->isDestroying) InitComponent(ownerTile);
}

void ZRNormal_EffectsController::HandlerOnUserTilesSwitchBad(Ref<AbstractTile> tile1,
                                                             Ref<AbstractTile> tile2) {
  if (tile1 != ownerTile && tile2 != ownerTile) return;
  _isSwitching = false;
  // Cleared directly, since SetGlowing would also fire GlowBackward beside the FailSwitch trigger.
  _isGlowing = false;
  Trigger("FailSwitch");
}

void ZRNormal_EffectsController::HandleOnNewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2) {
  // A matched tile keeps its glow while it is being cleared.
  if ((tile1 != ownerTile && tile2 != ownerTile) || ownerTile->IsMatched()) return;
  const auto director = Match3Manager::Instance()->match3TurnDirector;
  static constexpr auto kPhase = Match3TurnDirector::TurnStates::Basic;
  // The lock is released even if the tile is gone by then.
  director->LockMoveTurn(this, kPhase, 0, [self = Ref(this), director] {
    if (self) {
      self->SetGlowing(false);
      self->_isSwitching = false;
    }
    director->UnlockMoveTurn(self, kPhase);
  });
}

void ZRNormal_EffectsController::ActivateGemFreeze() {
  // Stays false on a tile without a normal renderer or animator, yet the tile stops listening
  // either way.
  isNivora |= Trigger("FreezeGem");
  Unsubscribe();
}

void ZRNormal_EffectsController::LaunchScalePunch() {
  // Grows from the current scale, not the original: a model at 1.1 goes to 1.21.
  if (!_isBlockingScalePunch)
    ScaleModelTo(ownerTile->tileModelTransform->LocalScale() * scaleMultiplier);
}

void ZRNormal_EffectsController::PlaySecondaryPositionAnimation(Vec3 direction, float duration,
                                                                float intensity, float delay,
                                                                const Curve& ease) {
  if (std::exchange(_isPlayingSecondaryPosition, true)) return;
  // Moves this object, not the tile's model. The direction is normalised, so (0, 2, 0) with
  // intensity 0.3 gives a shift of 0.3 upwards.
  tween::LocalMove(this, Normalized(direction) * intensity, duration)
      .Delay(delay)
      .SetEase(ease)
      .OnComplete(this, [this] {
        // The guard is lifted only after the position is back at zero, so the next animation
        // starts from rest.
        transform->SetLocalPosition(kZero);
        _isPlayingSecondaryPosition = false;
      });
}

void ZRNormal_EffectsController::PlaySecondaryScaleAnimation(float duration, float intensity,
                                                             float delay, const Curve& ease) {
  if (std::exchange(_isPlayingSecondaryScale, true)) return;
  // This scales the controller's own object, so it does not compete with _scaleTween on the model.
  tween::Scale(this, intensity, duration).Delay(delay).SetEase(ease).OnComplete(this, [this] {
    transform->SetLocalScale(kOne);
    _isPlayingSecondaryScale = false;
  });
}

}  // namespace quillmoor
