/*
 * Moves a running character between four logical states (out, idle, hard time, win) held in a
 * small state machine. Entering idle, hard time or win sets a target pose in clonedAnimState;
 * Update then eases positionValue, depthValue and tilt toward it, and ApplyParams turns them into
 * a place, a scale and animator floats. The stable-board event chooses between idle and hard time
 * from the moves left, and the win event leads to win. Routines run beside this for bounces,
 * worried looks and zigzags, the last by shifting the depth of the same target. Awake has to build
 * the states before a change of state can take effect.
 */
#include "game/ui/hud/layout/actors/ActorRunnerController.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/flights/SendSpecificTileToUI.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/layout/scenery/TerrainMoverController.h"

namespace quillmoor {

ENGINE_DESCRIBE(RunningState) { ENGINE_FIELDS(position, depth, tilt); }
ENGINE_DESCRIBE(ActorRunnerController) {
  ENGINE_FIELDS(myTransform, leftCorner, rightCorner, frontCorner, backCorner, autoBounces,
                bounceFrequency, animOutState, animIdleState, animHardTimeState, animWinState,
                doZigZag, zigZagWaitTime, zigZagTime, zigZagDepth, tiltByDepthChangeMultiplier,
                bounceAnimEvent, bounceAltAnimEvent, happyAnimEvent, worriedAnimEvent,
                happyVariations, xTiltAnimParam, zTiltAnimParam, targetScore);
  ENGINE_METHODS(DoBounce, DoLookAtCameraHappy, DoLookAtCameraWorried, StartZigZag, StopZigZag);
}
ENGINE_DESCRIBE(ActorRunnerController::RunnerLogicState) {}

// If the owner is of another type, _owner stays empty and Enter and Exit skip their steps.
void ActorRunnerController::RunnerLogicState::Init() { _owner = owner.As<ActorRunnerController>(); }

void ActorRunnerController::RunnerLogicState::Enter(const ValueMap& parameters) {
  FSMState::Enter(parameters);
  // The step is a member function pointer, so it is called on the raw owner; a null step means
  // that this edge has nothing to do.
  if (_owner && _enter) (_owner.Get()->*_enter)();
}

void ActorRunnerController::RunnerLogicState::Exit(Shared<FSMState> nextState) {
  FSMState::Exit(nextState);
  if (_owner && _exit) (_owner.Get()->*_exit)();
}

void ActorRunnerController::Awake() {
  if (!myTransform) myTransform = transform;
  // Each state gets its entry step and its exit step. Idle and hard time both start a looping
  // routine on entry, so their exit steps have to stop it, or it would go on acting in the next
  // state.
  outState = MakeShared<RunnerLogicState>(&Self::EnterOut, nullptr);
  idleState = MakeShared<RunnerLogicState>(&Self::EnterIdle, &Self::StopZigZag);
  hardTimeState =
      MakeShared<RunnerLogicState>(&Self::EnterHardTime, &Self::CancelInvokeRepeatingLookAtCamera);
  winState = MakeShared<RunnerLogicState>(&Self::EnterWin, nullptr);
  winState->finalState = true;  // The win is never left.
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "Runner FSM";
  fsm->AddFSMState({outState, idleState, hardTimeState, winState});
  fsm->ChangeState(outState);
  // EnterOut sets only the live values; this sets the blend target too, so that Update holds the
  // out pose instead of drifting to a default one.
  ChangeCurrentAnimState(animOutState);
  // Runs last, so that whatever the base class sets off finds the machine and its states built.
  AbstractIdleActorController::Awake();
}

void ActorRunnerController::OnDestroy() {
  // These events are not owned by the runner, so its handlers must be taken off before it goes.
  RemoveAll(this, Match3Logic::OnStableBoard, SendSpecificTileToUI::OnSpecificTileReachedUI);
  _bounce.Stop();
  AbstractIdleActorController::OnDestroy();
}

void ActorRunnerController::InitComponent() {
  AbstractIdleActorController::InitComponent();
  // Starts the chain of bounces; after this one, DoBounce schedules each next one itself.
  if (autoBounces) _bounce = StartRoutine(BounceLater(Between(bounceFrequency)));
  // Removing before adding keeps a single subscription if the component is initialised twice; a
  // double one would handle each stable board twice.
  Match3Logic::OnStableBoard.RemoveAll(this);
  Match3Logic::OnStableBoard.Add(this, &ActorRunnerController::HandleOnStableBoard);
  StartRoutine(StartWhenBoardIsReady());
}

void ActorRunnerController::Handle_OnWinGame() {
  AbstractIdleActorController::Handle_OnWinGame();
  ChangeStateToWin();
}

Routine ActorRunnerController::StartWhenBoardIsReady() {
  // Checks again each frame, as the manager and its board may appear later than the runner.
  while (!Match3Manager::IsInstanceValid() || !Match3Manager::Instance()->ActiveBoard())
    co_await NextFrame();
  SendSpecificTileToUI::OnSpecificTileReachedUI.RemoveAll(this);
  SendSpecificTileToUI::OnSpecificTileReachedUI.Add(
      this, &ActorRunnerController::HandleOnSpecificTileReachedUI);
  // With no target score the list stays empty and the score brings no cheers. A target of 1000
  // gives 250, 500, 750 and 1000.
  if (targetScore > 0) {
    const float score = static_cast<float>(targetScore);
    scoreMilestones = {score / 4, score / 2, score * 3 / 4, score};
  }
}

float ActorRunnerController::Between(Vec2 range) { return Random::Range(range.x, range.y); }

// The logical states.

void ActorRunnerController::EnterOut() {
  // Writes the live values directly, so the runner is at the out pose at once rather than easing
  // there.
  positionValue = animOutState.position;
  depthValue = animOutState.depth;
  tilt = animOutState.tilt;
}

void ActorRunnerController::EnterIdle() {
  ChangeCurrentAnimState(animIdleState);
  if (doZigZag) StartZigZag();
}

void ActorRunnerController::EnterHardTime() {
  ChangeCurrentAnimState(animHardTimeState);
  InvokeRepeatingLookAtCamera();
}

void ActorRunnerController::EnterWin() { ChangeCurrentAnimState(animWinState); }

bool ActorRunnerController::IsIn(const Shared<RunnerLogicState>& state) const {
  return fsm && state && fsm->GetCurrentState() == state;
}

// Like the three below, drops the request when there is no machine yet.
void ActorRunnerController::ChangeStateToOut(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(outState, parameters);
}
void ActorRunnerController::ChangeStateToIdle(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(idleState, parameters);
}
void ActorRunnerController::ChangeStateToHardTime(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(hardTimeState, parameters);
}
void ActorRunnerController::ChangeStateToWin(const ValueMap& parameters) {
  if (fsm) fsm->ChangeState(winState, parameters);
}

// Keeps two copies: currentAnimState stays as given, while clonedAnimState is the working target
// that the zigzag, the hard-time steps and the tilt overwrite. The configured poses are thus left
// intact for the next entry.
void ActorRunnerController::ChangeCurrentAnimState(const RunningState& state) {
  currentAnimState = state;
  clonedAnimState = CloneRunningState(state);
}

void ActorRunnerController::HandleOnStableBoard() {
  if (!Match3Manager::IsInstanceValid()) return;
  const auto moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
  // A timed level has no moves to run out of: the runner keeps its ease.
  if (!moves) {
    if (IsIn(outState)) ChangeStateToIdle();
    return;
  }
  const int remaining = moves->remainingMoves();
  // Ten moves or fewer mean hard time. If moves are added and the count is back to 11 or more, the
  // branch below returns the runner to idle; neither branch leaves the win.
  if (remaining < 11) {
    if (!IsIn(hardTimeState) && !IsIn(winState)) ChangeStateToHardTime();
    // Must follow the change of state, because entering hard time sets the full hard-time pose and
    // this then pulls the position back to suit the moves left. It also runs on later stable
    // boards, so the runner shifts as the count falls.
    if (IsIn(hardTimeState)) ProgressiveHardTime(remaining);
  } else if (!IsIn(idleState) && !IsIn(winState)) {
    ChangeStateToIdle();
  }
}

// Moves the target position from the idle place toward the hard-time place: halfway at 9 or 10
// moves, then a tenth more for each move lost down to 6, and all the way at 5 or fewer. With idle
// at 0.8 and hard time at 0.2, 8 moves give 0.8 + 0.6 * (0.2 - 0.8) = 0.44. Depth and tilt take
// their hard-time values at once.
void ActorRunnerController::ProgressiveHardTime(int remainingMoves) {
  const float a = remainingMoves >= 9   ? 0.5f
                  : remainingMoves == 8 ? 0.6f
                  : remainingMoves == 7 ? 0.7f
                  : remainingMoves == 6 ? 0.8f
                                        : 1.f;
  clonedAnimState.position =
      animIdleState.position + a * (animHardTimeState.position - animIdleState.position);
  clonedAnimState.depth = animHardTimeState.depth;
  clonedAnimState.tilt = animHardTimeState.tilt;
}

// Each frame.

void ActorRunnerController::Update() {
  // Blending comes first, so that the transform shows this frame's values.
  BlendToAnimationState(clonedAnimState, Time::DeltaTime());
  ApplyParams();
}

void ActorRunnerController::ApplyAnimationState(const RunningState& state) {
  positionValue = state.position;
  depthValue = state.depth;
  tilt = state.tilt;
}

// Leans the runner in proportion to the depth still to cover, so the lean fades as it arrives.
// With a multiplier of 1.5, a target depth of 0.6 and a current depth of 0.2, it is 1.5 * 0.4 =
// 0.6. It overwrites the tilt in the state passed in, which is why a clone is blended to and not a
// configured pose.
void ActorRunnerController::TiltFromDepthVariation(RunningState& state) {
  state.tilt.y = tiltByDepthChangeMultiplier * (state.depth - depthValue);
}

void ActorRunnerController::BlendToAnimationState(RunningState& state, float deltaTime) {
  // The share of the remaining gap closed this frame, about 0.017 at 60 frames a second, so the
  // motion slows as it nears the target. The upper bound stops a frame longer than a second from
  // overshooting.
  const float f = std::clamp(deltaTime, 0.f, 1.f);
  // Gaps of 0.01 or less are left alone, so a value comes to rest close to its target and not
  // exactly on it.
  if (std::abs(positionValue - state.position) > 0.01f)
    positionValue += f * (state.position - positionValue);
  if (std::abs(depthValue - state.depth) > 0.01f) depthValue += f * (state.depth - depthValue);
  if (std::abs(glm::dot(tilt, tilt) - glm::dot(state.tilt, state.tilt)) > 0.01f)
    tilt += f * (state.tilt - tilt);
  TiltFromDepthVariation(state);
}

void ActorRunnerController::ApplyParams() {
  if (!myTransform) return;
  // Only the local copies are clamped; they keep the runner between its corners even if a pose
  // lies outside 0 to 1.
  const float across = std::clamp(positionValue, 0.f, 1.f);
  const float deep = std::clamp(depthValue, 0.f, 1.f);
  Vec3 place = myTransform->Position();
  // Each axis needs both of its corners; without them that coordinate stays as it was. The height
  // is not changed here.
  if (leftCorner && rightCorner)
    place.x =
        leftCorner->Position().x + (rightCorner->Position().x - leftCorner->Position().x) * across;
  if (frontCorner && backCorner)
    place.z =
        frontCorner->Position().z + (backCorner->Position().z - frontCorner->Position().z) * deep;
  myTransform->SetPosition(place);
  // Shrinks the runner with distance: full size at the front, 0.7 at a depth of 0.6, half size at
  // the back.
  const float scale = 1 - 0.5f * deep;
  myTransform->SetLocalScale({scale, scale, scale});
  if (!myAnimator) return;
  if (!xTiltAnimParam.empty()) myAnimator->SetFloat(xTiltAnimParam, tilt.x);
  // The second component of the tilt feeds the z parameter.
  if (!zTiltAnimParam.empty()) myAnimator->SetFloat(zTiltAnimParam, tilt.y);
}

// Bounces and looks.

Routine ActorRunnerController::BounceLater(float seconds) {
  co_await Seconds(seconds);
  DoBounce();
}

void ActorRunnerController::DoBounce() {
  ++bounceCounter;
  int variation = 0;
  // The counter reaches 4 on the fourth bounce, which draws from the second range of variations
  // and starts the count again; the three before it draw from the first range.
  if (bounceCounter > 3) {
    variation = Random::Range(3, 5);
    bounceCounter = 0;
  } else {
    variation = Random::Range(0, 3);
  }
  if (myAnimator) {
    if (!bounceAltAnimEvent.empty())
      myAnimator->SetFloat(bounceAltAnimEvent, static_cast<float>(variation));
    if (!bounceAnimEvent.empty()) myAnimator->SetTrigger(bounceAnimEvent);
  }
  // The handle is kept so that OnDestroy can stop the pending bounce.
  _bounce = StartRoutine(BounceLater(Between(bounceFrequency)));
}

void ActorRunnerController::DoLookAtCameraHappy() {
  if (!myAnimator) return;
  // The variation is set before the trigger, so that the animation it starts reads the new value.
  if (!happyVariations.empty())
    myAnimator->SetFloat(happyVariations, static_cast<float>(Random::Range(0, 3)));
  if (!happyAnimEvent.empty()) myAnimator->SetTrigger(happyAnimEvent);
}

void ActorRunnerController::DoLookAtCameraWorried() {
  if (!myAnimator) return;
  // By default this is the parameter the happy look fills with a random number, so it is reset
  // before the worried trigger.
  myAnimator->SetFloat("Match Variation", 0);
  if (!worriedAnimEvent.empty()) myAnimator->SetTrigger(worriedAnimEvent);
}

// Waits two seconds before the first look, then repeats every three until the handle is stopped on
// leaving hard time.
Routine ActorRunnerController::LookWorried() {
  co_await Seconds(2);
  while (true) {
    DoLookAtCameraWorried();
    co_await Seconds(3);
  }
}

void ActorRunnerController::InvokeRepeatingLookAtCamera() {
  _worried.Stop();
  _worried = StartRoutine(LookWorried());
}

void ActorRunnerController::CancelInvokeRepeatingLookAtCamera() { _worried.Stop(); }

void ActorRunnerController::HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> sender,
                                                          const ObjectiveTileIdentity&) {
  if (!sender || !ZRGame::IsInstanceValid()) return;
  const auto ui = ZRGame::Instance()->UI();
  if (!ui || ui->objectiveInfoViews.empty() || !ui->objectiveInfoViews.front()) return;
  const auto firstView = ui->objectiveInfoViews.front()->transform;
  // Cheers only when the sender sits at the first objective's view or somewhere beneath it;
  // arrivals at other goals are ignored.
  if (sender->transform == firstView || sender->transform->IsChildOf(firstView))
    DoLookAtCameraHappy();
}

void ActorRunnerController::HandleOnDirectionalDestroyed(Ref<AbstractTile>) {
  DoLookAtCameraHappy();
}
void ActorRunnerController::HandleOnBombDestroyed(Ref<AbstractTile>) { DoLookAtCameraHappy(); }

void ActorRunnerController::ScoreSystem_OnScoreUpdated(int score) {
  for (float& milestone : scoreMilestones) {
    // The comparison is strict: a milestone of 250 is passed at 251, not at 250. One call spends
    // one milestone, so a jump from 0 to 600 cheers for 250 now and for 500 on the next update.
    if (milestone < static_cast<float>(score)) {
      // No int score can exceed this value, so a spent milestone does not fire again.
      milestone = std::numeric_limits<float>::max();
      DoLookAtCameraHappy();
      return;
    }
  }
}

// Dodging the big rocks.

void ActorRunnerController::StartZigZag() {
  // Stops the earlier loop first; two at once would both write the target depth.
  zigzagRoutine.Stop();
  zigzagRoutine = StartRoutine(DoZigZag());
}

void ActorRunnerController::StopZigZag() { zigzagRoutine.Stop(); }

Ref<TerrainMoverController> ActorRunnerController::RunningController() {
  // Looked up on first use and kept; while none is found, each call searches again.
  if (!_runningController) _runningController = GetComponentInParent<TerrainMoverController>();
  return _runningController;
}

// Alternates between the idle depth and a random one by changing the target alone, and Update does
// the moving. With the default ranges the runner stays at its idle depth for 4 to 8 seconds,
// dodges to between 0.3 and 0.6 for 1 to 2 seconds, and returns.
Routine ActorRunnerController::DoZigZag() {
  while (true) {
    const bool away = std::abs(clonedAnimState.depth - animIdleState.depth) > 1e-5f;
    co_await Seconds(Between(away ? zigZagTime : zigZagWaitTime));
    // Compared afresh, since the target may have been replaced during the wait.
    if (std::abs(clonedAnimState.depth - animIdleState.depth) > 1e-5f) {
      clonedAnimState.depth = animIdleState.depth;
      continue;
    }
    clonedAnimState.depth = Between(zigZagDepth);
    // The rocks are set off together with the dodge, so a runner with no terrain mover above it
    // still zigzags.
    if (const auto mover = RunningController()) mover->TriggerMovingGroup("BigRock");
  }
}

}  // namespace quillmoor
