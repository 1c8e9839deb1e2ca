/*
 * Flies a copy of a tile to a point and ends it there, putting a real tile on a cell if it carries
 * one; a separate component plays an animation on a tapped tile. Initialize has to set the target,
 * speed and waiting mode before Start, which subscribes if needed and begins the flight. Update
 * moves the copy until PlacementEnded either deploys at once or asks for a stable-board check and
 * waits for the event. Both ways end in DestroyCopyAndDeploy, which acts once per copy.
 */
#include "game/match3/legacy/fake/GraphicFakeTiles.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractGraphicFakeTile) {
  ENGINE_FIELDS(boardPiece, myTileToSpawn, worldTargetPosition, waitForStableBoardToEnd,
                isReadyToDeploy, placingSpeed);
  ENGINE_METHODS(LaunchGraphicFakeTile, HandleOnFinishStableBoardProccessing);
}
ENGINE_DESCRIBE(SpawnerGraphicFakeTile) {}
ENGINE_DESCRIBE(StealerGraphicFakeTile) {}
ENGINE_DESCRIBE(LaunchAnimOnTileTap) { ENGINE_FIELDS(tappedTriggerName); }

namespace {

Ref<Match3Logic> Logic() { return Match3Manager::CurrentLogic(); }

}  // namespace

// The flying copy.

void AbstractGraphicFakeTile::Awake() {
  isReadyToDeploy = false;
  sceneObject->SetLayer("Foreground");
}

void AbstractGraphicFakeTile::Start() {
  // The waiting mode is read only here for subscribing, so turning it on after Start would leave
  // the copy without its listener.
  if (waitForStableBoardToEnd && !std::exchange(_listening, true)) {
    Match3Logic::OnStableBoard.Add(this,
                                   &AbstractGraphicFakeTile::HandleOnFinishStableBoardProccessing);
  }
  LaunchGraphicFakeTile();
}

void AbstractGraphicFakeTile::OnDestroy() {
  Match3Logic::OnStableBoard.Remove(this,
                                    &AbstractGraphicFakeTile::HandleOnFinishStableBoardProccessing);
}

void AbstractGraphicFakeTile::Update() {
  if (!_flying) return;
  const Vec3 position = transform->Position();
  const Vec3 toTarget = worldTargetPosition - position;
  const float step = placingSpeed * Time::DeltaTime();
  const float distance = glm::length(toTarget);
  // At speed 10 and a frame of 0.02 s the step is 0.2: from 0.5 away the copy moves to 0.3 away,
  // and from 0.15 it lands exactly on the target. Landing this way prevents overshoot and keeps a
  // zero distance out of the division.
  transform->SetPosition(distance <= step ? worldTargetPosition
                                          : position + toTarget / distance * step);
  const Vec3 left = worldTargetPosition - transform->Position();
  // This compares a squared distance, so arrival means within about 0.07 units: 0.05 left gives
  // 0.0025 and ends the flight, 0.1 gives 0.01 and flies on.
  if (glm::dot(left, left) < 0.005f) {
    _flying = false;
    PlacementEnded();
  }
}

void AbstractGraphicFakeTile::PlacementEnded() {
  // Set before the check below, because the stable-board handler ignores a copy that is not ready.
  isReadyToDeploy = true;
  if (!waitForStableBoardToEnd) {
    DestroyCopyAndDeploy(myTileToSpawn);
    return;
  }
  // The board may already have settled while the copy flew, so the copy asks for a new check
  // instead of relying on a later one.
  if (const auto logic = Logic()) logic->TryCheckStableBoard();
}

void AbstractGraphicFakeTile::HandleOnFinishStableBoardProccessing() {
  const auto logic = Logic();
  // The event can come while the copy is still flying, so both its readiness and the board's
  // present state are tested.
  if (isReadyToDeploy && logic && logic->IsBoardStable()) DestroyCopyAndDeploy(myTileToSpawn);
}

void AbstractGraphicFakeTile::DestroyCopyAndDeploy(Ref<AbstractTile> tileToSpawn) {
  // Once only: the stable board may be raised again before the copy is collected.
  if (std::exchange(_ended, true)) return;
  Match3Logic::OnStableBoard.Remove(this,
                                    &AbstractGraphicFakeTile::HandleOnFinishStableBoardProccessing);
  // Read before spawning, since the spawn can change which tile the cell holds.
  const auto old = boardPiece ? boardPiece->Tile() : nullptr;
  Ref<AbstractTile> spawned;
  const auto renderer = Match3Manager::CurrentBoardRenderer();
  // A stealer copy has neither tile nor cell, so nothing is spawned and the event below reports
  // none.
  if (tileToSpawn && boardPiece && renderer) {
    spawned = renderer->SpawnSpecificTileAt(boardPiece->BoardPosition, tileToSpawn->tileType, 0);
  }
  if (old && old != spawned) old->sceneObject->SetActive(false);
  OnFakeTileEnded(this, spawned);
  Destroy(sceneObject);
}

void SpawnerGraphicFakeTile::Initialize(Ref<AbstractTile> tileToSpawn,
                                        Ref<AbstractBoardPiece> piece, float speed,
                                        bool waitForStableBoard) {
  myTileToSpawn = tileToSpawn;
  boardPiece = piece;
  placingSpeed = speed;
  waitForStableBoardToEnd = waitForStableBoard;
  // Without a cell the target is the copy's own position, so the flight ends on its first update.
  worldTargetPosition = piece ? piece->transform->Position() : transform->Position();
}

void StealerGraphicFakeTile::Initialize(float x, float y, float z, float speed,
                                        bool waitForStableBoard) {
  myTileToSpawn = nullptr;
  boardPiece = nullptr;
  worldTargetPosition = {x, y, z};
  placingSpeed = speed;
  waitForStableBoardToEnd = waitForStableBoard;
}

// The tap animation.

void LaunchAnimOnTileTap::Awake() {
  isAnimating = false;
  if (BraskInputManager::IsInstanceValid())
    BraskInputManager::Instance()->Tap.Add(this, &LaunchAnimOnTileTap::HandleOnTap);
}

void LaunchAnimOnTileTap::OnDestroy() {
  if (BraskInputManager::IsInstanceValid())
    BraskInputManager::Instance()->Tap.Remove(this, &LaunchAnimOnTileTap::HandleOnTap);
}

void LaunchAnimOnTileTap::Start() {
  if (const auto renderer = GetComponentInParent<AbstractTileRenderer>(Inactive::Include))
    ownerTile = renderer->ownerTile;
}

Ref<Animator> LaunchAnimOnTileTap::FindAnimator() {
  if (!_animator) _animator = GetComponentInChildren<Animator>(Inactive::Include);
  return _animator;
}

void LaunchAnimOnTileTap::HandleOnTap(const InputEventArgs& args) {
  if (!ownerTile || !args.gesture.Selection) return;
  // Taps during a running animation are dropped, not queued.
  if (args.gesture.Selection != ownerTile->sceneObject || isAnimating) return;
  const auto animator = FindAnimator();
  if (!animator) return;
  isAnimating = true;
  animator->SetTrigger(tappedTriggerName);
  StartRoutine(WaitForAnimEnd());
}

Routine LaunchAnimOnTileTap::WaitForAnimEnd() {
  // Gives the trigger a frame to take effect before the state is read.
  co_await NextFrame();
  const auto animator = FindAnimator();
  const int entered = animator ? animator->GetCurrentStateInfo(0).shortNameHash : 0;
  // The animation counts as over when layer 0 leaves the state read above, so taps stay blocked
  // until the animator moves on. With no animator the loop is skipped and the block is lifted at
  // once.
  while (animator && animator->GetCurrentStateInfo(0).shortNameHash == entered)
    co_await NextFrame();
  isAnimating = false;
}

}  // namespace quillmoor
