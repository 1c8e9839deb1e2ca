/*
 * Answers one hit with three reactions that run side by side, each after its own delay: a swing of
 * the bell, a note sent to the goal's icon and a particle effect. The side of the swing comes from
 * the neighbouring cell that is losing its tile. When the note lands, NoteHitObjective tells
 * listeners so.
 */
#include "game/match3/obstacles/bell/BellBlockerRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/obstacles/bell/WinCollectBellNotes.h"
#include "game/match3/obstacles/blockers/GoalProjectiles.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

namespace {

constexpr const char* BELL_ANIMATION_ROCK_RIGHT = "QM_BellFX";
constexpr const char* BELL_ANIMATION_ROCK_LEFT = "QM_BellFX_02";
constexpr int BELL_LEFT_NEIGHBOR = 6;
constexpr int BELL_RIGHT_NEIGHBOR = 2;

// A power tile also counts while it is being combined, even if it is neither matched nor being
// destroyed. A missing cell or an empty one does not count.
bool IsLosingItsTile(Ref<Match3BoardPiece> piece) {
  const auto tile = piece ? piece->Tile() : nullptr;
  if (!tile) return false;
  const auto power = tile.As<TriggerTile>();
  return tile->IsMatched() || tile->isDestroying || (power && power->isTriggerCombined);
}

}  // namespace

ENGINE_DESCRIBE(BellBlockerRenderer) {
  ENGINE_FIELDS(_hitAudio, _winCollectDelay, _ringSpeedDelay, _ringEffectTimeDelay, _hitBellEffect,
                _hitBellAnimator, _fakeBellPrefab, _noteHitHudEffect);
}

void BellBlockerRenderer::HitBell() {
  if (!_hitAudio.empty()) FakeProjectile::PlayAudioEvent(_hitAudio);
  // ChooseCorrectBellAnimation reads the cell's neighbours unchecked, so the swing needs a tile on
  // the board; the note and the effect do not.
  if (_hitBellAnimator && ownerTile && ownerTile->BoardPiece()) {
    ChooseCorrectBellAnimation();
    const bool isFromLeft = _bellAnimationDirection == BellAnimationDirection::HitFromLeft;
    StartRoutine(
        RingAnimationStart(isFromLeft ? BELL_ANIMATION_ROCK_RIGHT : BELL_ANIMATION_ROCK_LEFT));
  }
  StartRoutine(SendNoteToObjective());
  CallAfter(this, Seconds(_ringEffectTimeDelay), [this] { LaunchParticle(_hitBellEffect); });
}

void BellBlockerRenderer::ChooseCorrectBellAnimation() {
  using enum BellAnimationDirection;
  const auto& neighbors = ownerTile->BoardPiece()->neighbors;
  if (IsLosingItsTile(neighbors[BELL_LEFT_NEIGHBOR])) {
    _bellAnimationDirection = HitFromLeft;
  } else if (IsLosingItsTile(neighbors[BELL_RIGHT_NEIGHBOR])) {
    _bellAnimationDirection = HitFromRight;
  } else {
    // With neither side losing a tile, the swing alternates: the field starts as HitFromLeft, so a
    // first such hit becomes HitFromRight and plays QM_BellFX_02.
    _bellAnimationDirection = _bellAnimationDirection == HitFromLeft ? HitFromRight : HitFromLeft;
  }
}

Routine BellBlockerRenderer::RingAnimationStart(std::string state) {
  co_await Seconds(_ringSpeedDelay);
  _hitBellAnimator->Play(state, 0, 0.f);
  co_await Seconds(_hitBellAnimator->GetStateLength(state));
  OnBellFinishedRinging();
}

Routine BellBlockerRenderer::SendNoteToObjective() {
  co_await Seconds(_winCollectDelay);
  const auto icon = GoalProjectiles::FindGoalIcon([](const ObjectiveInfoView& view) {
    return view.objectiveWinCondition.Is<WinCollectBellNotes>();
  });
  // Without an icon no note flies, and NoteHitObjective is not raised for this hit.
  if (!icon) co_return;
  const auto note = GoalProjectiles::Launch(_fakeBellPrefab, transform->Position(), *icon);
  note.As<FakeProjectileBell>()->PlayFakeBellObjectiveLaunch();
  // The icon's position is copied into the callback, as this routine has ended by the time the
  // note arrives.
  note->GetOnFinishAction(Bind(this, [this, at = *icon](Ref<SceneObject>) {
    EffectVisuals::Burst(_noteHitHudEffect, at);
    NoteHitObjective();
  }));
}

}  // namespace quillmoor
