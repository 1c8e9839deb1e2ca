/*
 * Holds the shared part of the steps and helpers of a composed behaviour: the busy flag, the wait
 * for a resting board and the clean-up of events. The behaviour calls DoAction and waits while
 * isDoingAction is true, so a step that never reaches FinishAction holds up the whole act.
 */
#include "game/match3/actors/veltrin/AbstractBaseBehaviourActor.h"

#include "engine/reflect/Describe.h"
#include "game/match3/actors/veltrin/VeltrinBaseBehaviour.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractBaseBehaviourActor) {
  ENGINE_FIELDS(waitForStableBoardToStart);
  ENGINE_METHODS(DoAction, FinishAction);
}
ENGINE_DESCRIBE(AbstractBaseBehaviourHelper) {}

void AbstractBaseBehaviourActor::Awake() { baseBehaviour = GetComponent<VeltrinBaseBehaviour>(); }
void AbstractBaseBehaviourActor::OnDestroy() { StopAllRoutines(); }

void AbstractBaseBehaviourActor::InitComponent(Shared<AbstractCharacterSerializer>, int) {}
void AbstractBaseBehaviourActor::DoAction() { isDoingAction = true; }
void AbstractBaseBehaviourActor::FinishAction() { isDoingAction = false; }

void AbstractBaseBehaviourActor::StartAct(Routine act) {
  // Raised before the routine starts, so that an act which finishes at once can lower it again and
  // is not left marked as busy.
  isDoingAction = true;
  StartRoutine(std::move(act));
}

void AbstractBaseBehaviourActor::RaiseThrowFakeTile(Ref<Match3BoardPiece> piece) {
  OnThrowFakeTile(this, piece);
}
void AbstractBaseBehaviourActor::RaiseThrowGraphic(Ref<Transform> graphic) {
  OnThrowGraphic(this, graphic);
}

bool AbstractBaseBehaviourActor::IsBoardStable() {
  // Without a manager or its logic the board counts as unstable, so a waiting step goes on
  // waiting.
  if (!Match3Manager::IsInstanceValid()) return false;
  const auto logic = Match3Manager::Instance()->logic;
  return logic && logic->IsBoardStable();
}

Routine AbstractBaseBehaviourActor::WaitForStableBoardIfNeeded() {
  if (!waitForStableBoardToStart) co_return;
  while (!IsBoardStable()) co_await NextFrame();
}

void AbstractBaseBehaviourHelper::Awake() { baseBehaviour = GetComponent<VeltrinBaseBehaviour>(); }

void AbstractBaseBehaviourHelper::OnDestroy() {
  // The events belong to the class and outlive the helper, so it leaves all six, whichever of them
  // its kind has joined.
  RemoveAll(
      this, VeltrinBaseBehaviour::OnTileSpawnNeeded, VeltrinBaseBehaviour::OnTileDestructionNeeded,
      VeltrinBaseBehaviour::OnBoardPieceRemovalNeeded, VeltrinBaseBehaviour::OnSteppedShotNeeded,
      VeltrinBaseBehaviour::OnExtendBoardNeeded, VeltrinBaseBehaviour::OnResetTargetUICounter);
}

}  // namespace quillmoor
