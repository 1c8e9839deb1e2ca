/*
 * Runs the life of a board effect. LaunchFrom copies a template, Awake registers the copy with the
 * level, and InitAndLaunchEffect, left to the subclass, starts the work. The shuffle block and the
 * stability cooldown are taken in Awake in the effect's name and given back in OnDestroy, so the
 * two must stay paired and an override of either must call the base. Outside a level the
 * registration is skipped, but the created and finished events are still raised.
 */
#include "game/match3/effects/DestroyEffect.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/screen/DestroyEffectShake.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(DestroyEffect) {
  ENGINE_FIELDS(_destroyAudioKey, _destroyShake, _stabiltyCooldownTimer);
  ENGINE_METHODS(PlayDestroySound, Shake);
}

Ref<DestroyEffect> DestroyEffect::LaunchFrom(Ref<SceneNode> effectTemplate, Ref<AbstractTile> owner,
                                             const ValueList& parameters) {
  const auto original = effectTemplate ? effectTemplate->GetComponent<DestroyEffect>() : nullptr;
  if (!original) {
    throw std::invalid_argument(fmt::format(
        "\"{}\" is no destroy effect", effectTemplate ? effectTemplate->Name() : "(no template)"));
  }
  const Ref<DestroyEffect> effect = Instantiate(original);
  effect->InitAndLaunchEffect(owner, parameters);
  return effect;
}

void DestroyEffect::Awake() {
  OnDestroyEffectCreated(this);
  if (!Match3Manager::IsInstanceValid()) return;
  const auto manager = Match3Manager::Instance();
  manager->boardShuffleController->BlockShuffle(this);
  manager->logic->SetStabilityCooldownTimer(_stabiltyCooldownTimer, this);
  // Comes last, so that the check already finds the shuffle blocked and the cooldown set.
  manager->logic->TryCheckStableBoard();
}

void DestroyEffect::OnDestroy() {
  if (Match3Manager::IsInstanceValid()) {
    const auto manager = Match3Manager::Instance();
    // The parts are tested one by one, so that one which is already gone stops neither the other
    // release nor the finished event.
    if (manager->boardShuffleController) manager->boardShuffleController->UnblockShuffle(this);
    // The cooldown covers the effect's wind-up; once the effect is gone it holds nothing back.
    if (manager->logic) manager->logic->ReleaseStabilityCooldown(this);
  }
  OnDestroyEffectFinished(this);
}

void DestroyEffect::SetOwnerTile(Ref<AbstractTile> tile) {
  _ownerTile = tile;
  // An unreadable tile still replaces the owner, but the piece remembered before it stays.
  if (tile.IsReadable()) _ownerBoardPiece = tile->BoardPiece();
}

Ref<Transform> DestroyEffect::FxPool() {
  return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->fxPool : nullptr;
}

void DestroyEffect::AttachTo(Ref<AbstractTile> owner) {
  SetOwnerTile(owner);
  transform->SetParent(FxPool());
  if (!owner.IsReadable()) return;
  destroyColor = owner->tileColor;
  transform->SetPosition(owner->transform->Position());
}

bool DestroyEffect::CatchTile(Ref<AbstractTile> tile, TileList& caught) {
  if (tile->board != Match3Manager::Instance()->gameBoard() || tile->outOfCamera) return false;
  // A tile whose BreakGem returns false is not caught. The method returns true only for a tile
  // that is new to the list, so a handler can act on it once.
  if (!tile->BreakGem() || std::ranges::count(caught, tile) > 0) return false;
  if (const auto powerPiece = tile.As<TriggerTile>()) powerPiece->destroyColor = destroyColor;
  caught.push_back(tile);
  return true;
}

void DestroyEffect::Shake() {
  if (_destroyShake && _shakeEnabled) _destroyShake->Shake();
}

tween::Sequence DestroyEffect::VibrateTile(float tweenTime, float offset) {
  if (!_ownerTile || !_ownerTile->tileModelTransform) return {};
  const Ref<Transform> model = _ownerTile->tileModelTransform;
  const float start = model->LocalPosition().x;
  const tween::Sequence vibration(model);
  // With a start of 0 and an offset of 0.1 the model moves to 0.1, 0, -0.1 and 0. Ending where it
  // began lets the loop repeat without a jump.
  for (const float x : {start + offset, start, start - offset, start}) {
    vibration.Append(tween::LocalMoveX(model, x, tweenTime));
  }
  vibration.Loops(-1);
  return vibration;
}

Ref<SceneObject> DestroyEffect::SpawnTrail(Ref<SceneObject> trailTemplate) {
  return trails.emplace_back(
      Instantiate(trailTemplate, transform->Position(), kNoRotation, FxPool()));
}

Routine DestroyEffect::MoveTrailToAndDestroy(Ref<SceneObject> trail, Ref<Transform> destination,
                                             float duration) {
  const Vec3 start = trail->transform->Position();
  Vec3 target{};
  for (float progress = 0; trail;) {
    // A destination that disappears leaves its last position as the goal; one that is missing from
    // the start leaves the origin.
    if (destination) target = destination->Position();
    trail->transform->SetPosition(glm::mix(start, target, progress));
    if (progress >= 1) break;
    // With frames of 0.1 s and a duration of 0.5 s, progress grows by 0.2 a frame. The cap at 1
    // makes the last step land exactly on the target, and a duration of zero or less arrives on
    // the next frame.
    progress = duration > 0 ? std::min(progress + Time::DeltaTime() / duration, 1.f) : 1;
    co_await NextFrame();
  }
  // The entry is emptied and not erased, so the other trails keep their indexes.
  std::ranges::replace(trails, trail, Ref<SceneObject>());
  Destroy(trail);
}

}  // namespace quillmoor
