/*
 * Holds back the destruction of PetitFour drops until they come within reach of the actor on
 * screen. HandleOnTileCreated hangs a callback on the new drop; when the drop is about to go, the
 * callback queues it in currentTilesToDestroy, takes a lock on the lose condition and answers
 * false, which keeps the drop waiting. ActRoutine then compares queue and actor frame by frame,
 * and lets a drop go with FinishOneActionBeforeDestroy once it is near. _loseLocks counts the
 * locks taken, so each must be matched by one ReleaseLoseLock, whether the drop arrives, vanishes
 * or the actor is destroyed.
 */
#include "game/match3/actors/behaviours/DropperDestroyer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/actors/CharacterBehaviour.h"
#include "game/match3/actors/animation/SaelAnimControllers.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/hud/layout/BaseLayout.h"

namespace quillmoor {

ENGINE_DESCRIBE(DropperDestroyer) {
  ENGINE_FIELDS(animController, collectPrefab, xRadius, destroyerPositionReference);
  ENGINE_METHODS(OnSaelDestroy);
}

void DropperDestroyer::Awake() {
  if (!animController) animController = GetComponent<SaelDropperAnimController>();
}

void DropperDestroyer::InitComponent(Shared<AbstractCharacterSerializer> jsonData,
                                     int boardNumber) {
  AbstractBaseBehaviour::InitComponent(jsonData, boardNumber);
  Match3TurnDirector::OnTileCreated.Add(this, &Self::HandleOnTileCreated);
  Match3Logic::OnWinGame.Add(this, &Self::HandleOnWinGame);
}

// The two events are static and outlive the actor, so its handlers must come off here. Locks still
// held are returned too, or the lose condition would stay locked by an actor that no longer
// exists.
void DropperDestroyer::OnDestroy() {
  AbstractBaseBehaviour::OnDestroy();
  RemoveAll(this, Match3TurnDirector::OnTileCreated, Match3Logic::OnWinGame);
  while (_loseLocks > 0) ReleaseLoseLock();
}

// With an empty queue no act starts, and the call changes nothing.
void DropperDestroyer::DoAction() {
  if (!currentTilesToDestroy.empty()) ChangeStateToAction();
}

void DropperDestroyer::HandleOnTileCreated(Ref<AbstractTile> tile) {
  const auto drop = tile.As<DropTile>();
  if (!drop || drop->tileType != TileTypeAsset::Current()->GetTileByName("PetitFour")) return;
  // The callback may run long after this call, so it captures a Ref that tests false once the
  // actor is destroyed; a bare this would dangle.
  const Ref<DropperDestroyer> self = this;
  drop->AddActionBeforeDestroy([self](Ref<AbstractTile> item) {
    // A dropper that has gone lets the drop go at once.
    return !self || self->GetDrop(item.As<DropTile>());
  });
}

// The constant false tells the drop to wait; ActRoutine finishes that wait later.
bool DropperDestroyer::GetDrop(Ref<DropTile> drop) {
  AskForDestruction(drop);
  return false;
}

// A lock is counted only when a lose condition was there to take it, yet the drop is queued either
// way. During a running act no new one is started, because the loop in ActRoutine reads the queue
// again each frame and picks the drop up.
void DropperDestroyer::AskForDestruction(Ref<DropTile> drop) {
  if (!drop) return;
  if (Match3Manager::IsInstanceValid()) {
    if (const auto lose = Match3Manager::Instance()->LoseCondition()) {
      lose->Lock(this);
      ++_loseLocks;
    }
  }
  currentTilesToDestroy.push_back(drop);
  if (IsIdle()) ChangeStateToAction();
}

void DropperDestroyer::ReleaseLoseLock() {
  if (_loseLocks <= 0) return;
  // The count falls before the manager is looked up, so the loop in OnDestroy still ends when the
  // manager or its lose condition is already gone.
  --_loseLocks;
  if (!Match3Manager::IsInstanceValid()) return;
  if (const auto lose = Match3Manager::Instance()->LoseCondition()) lose->Unlock(this);
}

void DropperDestroyer::EnterActionState(const ValueMap& /*parameters*/) {
  StopHints();
  StartRoutine(ActRoutine());
}

Routine DropperDestroyer::ActRoutine() {
  if (animController) animController->SaelDoAction();
  // A drop that vanished some other way gives its lock back.
  for (std::size_t i = currentTilesToDestroy.size(); i-- > 0;) {
    if (!currentTilesToDestroy[i]) {
      currentTilesToDestroy.erase(currentTilesToDestroy.begin() + static_cast<std::ptrdiff_t>(i));
      ReleaseLoseLock();
    }
  }
  if (!animController) {
    // Without clips the act lasts a second.
    CallAfter(this, Seconds(1), [this] { OnSaelDestroy(); });
  }
  while (IsActing()) {
    // The reach is measured across the screen; a camera that the level lacks is the board's.
    const auto manager = Match3Manager::Current();
    const auto boardCamera = manager ? manager->gameCamera : nullptr;
    const auto layout = ZRGame::IsInstanceValid() ? ZRGame::Instance()->Layout() : nullptr;
    auto actorCamera = layout ? layout->firstPlaneCamera() : nullptr;
    auto dropCamera = ZRGame::IsInstanceValid() ? ZRGame::Instance()->ortographicCamera : nullptr;
    // An actor under the board is seen by the board's camera, as are the drops.
    if (!actorCamera || sceneObject->GetComponentInParent<Board>()) actorCamera = boardCamera;
    if (!dropCamera) dropCamera = boardCamera;
    const auto reference = destroyerPositionReference ? destroyerPositionReference : transform;
    // The reach is the actor's viewport x plus xRadius: an actor at 0.2 with a radius of 0.1 takes
    // a drop at 0.25 and leaves one at 0.35 waiting. There is no left bound. Without an actor
    // camera the reach is infinite, so drops are taken at once instead of holding the level
    // forever.
    const float reach = actorCamera
                            ? actorCamera->WorldToViewportPoint(reference->Position()).x + xRadius
                            : std::numeric_limits<float>::infinity();
    // Near drops are gathered first, because the second loop erases from currentTilesToDestroy and
    // would invalidate an iteration over it.
    std::vector<Ref<DropTile>> close;
    for (const auto& drop : currentTilesToDestroy) {
      if (!drop) continue;
      const float x =
          dropCamera ? dropCamera->WorldToViewportPoint(drop->transform->Position()).x : 0;
      if (x < reach) close.push_back(drop);
    }
    for (const auto& drop : close) {
      drop->SetPendingAction(true);
      if (collectPrefab) Instantiate(collectPrefab, drop->transform->Position());
      SendSpecificTileToUI::AddTileToExcludeListSendToUI(drop);
      drop->SetPendingAction(false);
      std::erase(currentTilesToDestroy, drop);
      ReleaseLoseLock();
      // This comes last, when the drop has left the queue and its lock is returned, so whatever
      // the destruction sets off finds the bookkeeping settled.
      drop->FinishOneActionBeforeDestroy();
    }
    co_await NextFrame();
  }
}

// Drops still queued when the clip ends, for instance those not yet in reach, get a further act.
void DropperDestroyer::OnSaelDestroy() {
  ChangeStateToIdle();
  if (!currentTilesToDestroy.empty()) ChangeStateToAction();
}

void DropperDestroyer::HandleOnWinGame() {
  if (animController) animController->SaelDoWin();
}

void DropperDestroyer::ExitActionState(Shared<FSMState> /*nextState*/) {
  if (characterBehaviour) characterBehaviour->RaiseOnCharacterDone();
}

}  // namespace quillmoor
