/*
 * Drives a walking figure through a four-state machine whose states call back into the component
 * every frame. A RobotState holds a pointer to one of the component's methods; the moving states
 * have such work, idle and out-of-screen have none. Static events steer it: a raise in tile values
 * stops it for a charge, and losing visibility while moving freely sends it out and back in.
 * _later holds the pending walk to the destination, so a new one must stop the old. A separate
 * small component plays a sand effect at an offset.
 */
#include "game/match3/actors/board/BompoGizmetAnimationBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "game/match3/actors/board/ThrowingBehaviours.h"
#include "game/match3/actors/controllers/AbstractActionController.h"
#include "game/match3/effects/particles/ParticleSystemManager.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/queries/VisibilityBroadcaster.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/counters/UICounterPanel.h"

namespace quillmoor {

ENGINE_DESCRIBE(BompoGizmetAnimationBehaviour) {
  ENGINE_FIELDS(myAnimator, walkTrigger, chargeTrigger, walkSpeed, movementDirection,
                visibilityBroadcaster, tileValueIncrementer, parentReference, graphicReference,
                chargeParticlesPrefab, proportionActiveWidth);
  ENGINE_METHODS(ChangeStateToMoving, ChangeStateToIdle, ChangeStateToMovingToDestination,
                 DoAnimateElectrify, SpawnChargeParticles);
}
ENGINE_DESCRIBE(BompoGizmetAnimationBehaviour::RobotState) {}
ENGINE_DESCRIBE(VornwyrmController) {
  ENGINE_FIELDS(particle, localPosition);
  ENGINE_METHODS(LaunchParticleSand);
}

void BompoGizmetAnimationBehaviour::RobotState::Init() {
  myOwner = owner.As<BompoGizmetAnimationBehaviour>();
}

void BompoGizmetAnimationBehaviour::RobotState::Update() {
  // States without work carry a null pointer and do nothing here. The owner is tested too, since
  // the Ref may have lost it.
  if (myOwner && _work) (myOwner.Get()->*_work)();
}

// The four states must exist before they are handed to the machine. The events are static, so each
// subscription made here has its removal in OnDestroy.
void BompoGizmetAnimationBehaviour::Awake() {
  idleState = MakeShared<RobotState>();
  movingState = MakeShared<RobotState>(&BompoGizmetAnimationBehaviour::UpdateMovement);
  movingToDestinationState =
      MakeShared<RobotState>(&BompoGizmetAnimationBehaviour::UpdateMovementToDestination);
  outScreenState = MakeShared<RobotState>();
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "Robot FSM";
  fsm->AddFSMState({idleState, movingState, movingToDestinationState, outScreenState});
  TileValueIncrementerBehaviour::OnIncrementStart.Add(
      this, &BompoGizmetAnimationBehaviour::HandleOnIncrementStart);
  TileValueIncrementerBehaviour::OnIncrementDone.Add(
      this, &BompoGizmetAnimationBehaviour::HandleOnIncrementDone);
  VisibilityBroadcaster::OnVisibleChanged.Add(
      this, &BompoGizmetAnimationBehaviour::HandleOnVisibleChanged);
}

void BompoGizmetAnimationBehaviour::Start() {
  // A raise arriving before Start may already have scheduled a walk; it is replaced by one without
  // delay.
  _later.Stop();
  _later = StartRoutine(ChangeToDestinationLater(0));
}

void BompoGizmetAnimationBehaviour::OnDestroy() {
  RemoveAll(this, TileValueIncrementerBehaviour::OnIncrementStart,
            TileValueIncrementerBehaviour::OnIncrementDone,
            VisibilityBroadcaster::OnVisibleChanged);
  // A delayed walk or reset still waiting would otherwise resume on a destroyed component.
  StopAllRoutines();
}

Routine BompoGizmetAnimationBehaviour::ChangeToDestinationLater(float seconds) {
  co_await Seconds(seconds);
  ChangeStateToMovingToDestination();
}

// Animation and state are changed together so that the legs move only in walking states. Despite
// its name, walkTrigger is an animator bool that stays set until the next change, unlike
// chargeTrigger, which is fired once.
void BompoGizmetAnimationBehaviour::ChangeTo(Shared<RobotState> state, bool walking) {
  if (myAnimator && !walkTrigger.empty()) myAnimator->SetBool(walkTrigger, walking);
  if (fsm) fsm->ChangeState(state);
}

void BompoGizmetAnimationBehaviour::ChangeStateToIdle() { ChangeTo(idleState, false); }
void BompoGizmetAnimationBehaviour::ChangeStateToMoving() { ChangeTo(movingState, true); }
void BompoGizmetAnimationBehaviour::ChangeStateToMovingToDestination() {
  ChangeTo(movingToDestinationState, true);
}
void BompoGizmetAnimationBehaviour::ChangeStateToOutScreen() {
  ChangeTo(outScreenState, false);
  StartRoutine(WaitAndResetPosition(2));
}

void BompoGizmetAnimationBehaviour::DoAnimateStartWalking() {
  if (myAnimator) myAnimator->SetBool(walkTrigger, true);
}
void BompoGizmetAnimationBehaviour::DoAnimateStopWalking() {
  if (myAnimator) myAnimator->SetBool(walkTrigger, false);
}
void BompoGizmetAnimationBehaviour::DoAnimateElectrify() {
  if (myAnimator && !chargeTrigger.empty()) myAnimator->SetTrigger(chargeTrigger);
}

void BompoGizmetAnimationBehaviour::SpawnChargeParticles() {
  if (!chargeParticlesPrefab || !Match3Manager::IsInstanceValid()) return;
  const Vec3 at = myAnimator ? myAnimator->transform->Position() : transform->Position();
  const auto sparks = Instantiate(chargeParticlesPrefab, at, kNoRotation);
  // The sparks hang under the shared effects pool, so they don't follow the robot when it walks
  // on, and they are removed after 5 seconds.
  sparks->transform->SetParent(Match3Manager::Instance()->fxPool, true);
  Destroy(sparks, 5);
}

// The squared distance is compared, so 0.01 means a radius of 0.1: 0.08 apart gives 0.0064 and
// counts as close, 0.12 gives 0.0144 and doesn't. A missing reference counts as arrived, so the
// robot stands still instead of walking without a goal.
bool BompoGizmetAnimationBehaviour::IsCloseToDestination() const {
  if (!parentReference || !graphicReference) return true;
  const Vec3 apart = graphicReference->Position() - parentReference->Position();
  return glm::dot(apart, apart) < 0.01f;
}

// Both walking updates call this every frame, so a controller disabled or a panel blocked in the
// meantime is freed again while the robot is on its way.
void BompoGizmetAnimationBehaviour::CheckLockBehaviour() {
  if (!tileValueIncrementer) return;
  if (tileValueIncrementer->actionController) tileValueIncrementer->actionController->Enable();
  if (tileValueIncrementer->uiCounterPanel) tileValueIncrementer->uiCounterPanel->UnBlockUIPanel();
}

void BompoGizmetAnimationBehaviour::UpdateMovement() {
  CheckLockBehaviour();
  if (!myAnimator) return;
  const auto walker = myAnimator->transform;
  walker->SetPosition(walker->Position() + movementDirection * walkSpeed * Time::DeltaTime());
}

void BompoGizmetAnimationBehaviour::UpdateMovementToDestination() {
  if (IsCloseToDestination()) {
    ChangeStateToIdle();
    return;
  }
  CheckLockBehaviour();
  // The direction is measured from graphicReference but applied to the animator's transform, so
  // the robot arrives only if the graphic moves along with the animator. At speed 1 and 60 frames
  // a second a step is about 0.017, well inside the arrival radius of 0.1.
  if (!myAnimator || !parentReference || !graphicReference) return;
  Vec3 direction = parentReference->Position() - graphicReference->Position();
  // Normalising a vector of no length would give invalid numbers and spoil the position, so a tiny
  // one becomes zero.
  direction = glm::length(direction) < 0.00001f ? Vec3{} : glm::normalize(direction);
  const auto walker = myAnimator->transform;
  walker->SetPosition(walker->Position() + direction * walkSpeed * Time::DeltaTime());
}

// Each raise restarts the two-second pause: raises at 0 and 1.5 seconds let the robot walk at 3.5,
// not at 2. If it already stands at its place, no walk is scheduled.
void BompoGizmetAnimationBehaviour::HandleOnIncrementStart(Ref<TileValueIncrementerBehaviour>) {
  ChangeStateToIdle();
  DoAnimateElectrify();
  SpawnChargeParticles();
  if (IsCloseToDestination()) return;
  _later.Stop();
  _later = StartRoutine(ChangeToDestinationLater(2));
}

void BompoGizmetAnimationBehaviour::HandleOnVisibleChanged(bool visible,
                                                           Ref<VisibilityBroadcaster> broadcaster) {
  // The event is shared by all broadcasters, so others are filtered out. Only the free walk reacts
  // to being hidden; on the way to its destination the robot may have just been placed outside the
  // left edge and must not be sent out again.
  if (broadcaster != visibilityBroadcaster || visible) return;
  if (fsm && fsm->GetCurrentState() == movingState) ChangeStateToOutScreen();
}

Routine BompoGizmetAnimationBehaviour::WaitAndResetPosition(float waitTime) {
  co_await Seconds(waitTime);
  ChangeStateToMovingToDestination();
  if (myAnimator) ResetPosition(myAnimator->transform);
}

// Only the horizontal screen position changes; height and depth are kept. On a screen 1000 pixels
// wide the robot lands at -150, just left of the view, and walks in from there.
void BompoGizmetAnimationBehaviour::ResetPosition(Ref<Transform> target) {
  const auto camera = ZRGame::CurrentWorldCamera();
  if (!camera || !target) return;
  const Vec3 screen = camera->WorldToScreenPoint(target->Position());
  target->SetPosition(camera->ScreenToWorldPoint(
      {-0.15f * static_cast<float>(Screen::Width()), screen.y, screen.z}));
}

// The factor is 16/9, so a width of 900 with a proportion of 1 gives about 1600.
float BompoGizmetAnimationBehaviour::CalculateActiveWidth() const {
  return proportionActiveWidth * static_cast<float>(Screen::Width()) * 1.7777778f;
}

void VornwyrmController::LaunchParticleSand() {
  if (!particle || !ParticleSystemManager::IsInstanceValid()) return;
  // The offset is added along the world axes, so turning or scaling the creature doesn't move the
  // burst around it.
  ParticleSystemManager::Instance()->Play(particle, transform->Position() + localPosition, true);
}

}  // namespace quillmoor
