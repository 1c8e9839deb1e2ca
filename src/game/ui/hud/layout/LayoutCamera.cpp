/*
 * Steps a transform through a list of reference positions with a two-state machine.
 * MoveToNextPosition advances the index and enters the moving state, which nears the target each
 * frame, snaps onto it and returns to idle. Leaving the moving state raises OnCameraEndedMoving,
 * which BaseLayout uses to finish its flow action.
 */
#include "game/ui/hud/layout/LayoutCamera.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "game/startup/states/FSM.h"
#include "game/startup/states/FSMState.h"

namespace quillmoor {

namespace {

class MovingToNextStepState : public FSMState {
 public:
  explicit MovingToNextStepState(Ref<LayoutCamera> camera) : myOwner(camera) {
    recursiveState = true;
  }

  void Update() override {
    // Compared with a squared distance, so the snap happens within about 0.14 units of the target.
    constexpr float kArrivedWithin = 0.02f;
    const Ref<Transform> moved = myOwner->movingTransform;
    const Vec3 target = myOwner->GetCurrentTargetPosition();
    moved->SetPosition(
        MoveTowards(moved->Position(), target, Time::DeltaTime() * myOwner->movementSpeed));
    if (myOwner->GetCurrentDiffToTargetPosition() >= kArrivedWithin) return;
    moved->SetPosition(target);
    myOwner->ChangeStateToIdle();
  }

  void Exit(Shared<FSMState> nextState) override {
    FSMState::Exit(std::move(nextState));
    LayoutCamera::OnCameraEndedMoving();
  }

 private:
  Ref<LayoutCamera> myOwner;
};

}  // namespace

ENGINE_DESCRIBE(LayoutCamera) { ENGINE_FIELDS(movingTransform, movementSpeed, positionReferences); }

void LayoutCamera::Awake() {
  if (!movingTransform) movingTransform = transform;
  idleState = MakeShared<FSMState>();
  movingToNextStepState = MakeShared<MovingToNextStepState>(this);
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "LayoutCamera FSM";
  fsm->AddFSMState({idleState, movingToNextStepState});
  ChangeStateToIdle();
}

void LayoutCamera::MoveToNextPosition() {
  // The signed size matters for an empty list: the limit is then -1 and the call returns, where an
  // unsigned size would wrap to a huge number.
  if (currentPosition >= std::ssize(positionReferences) - 1) return;
  // A negative start index is lifted to 0, so starting at -1 makes the first reference the first
  // target.
  currentPosition = std::max(currentPosition + 1, 0);
  ChangeStateToMoving();
}

Vec3 LayoutCamera::GetCurrentTargetPosition() const {
  return positionReferences.at(currentPosition)->Position();
}

float LayoutCamera::GetCurrentDiffToTargetPosition() const {
  return SqrLength(GetCurrentTargetPosition() - movingTransform->Position());
}

void LayoutCamera::ChangeStateToMoving(const ValueMap& parameters) {
  fsm->ChangeState(movingToNextStepState, parameters);
}

void LayoutCamera::ChangeStateToIdle(const ValueMap& parameters) {
  fsm->ChangeState(idleState, parameters);
}

}  // namespace quillmoor
