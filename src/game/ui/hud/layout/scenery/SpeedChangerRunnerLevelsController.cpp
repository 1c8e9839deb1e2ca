/*
 * Moves a runner level between the entries of movementStates: a change sets the runner's animation
 * trigger and has the TerrainMoverController ease its environment speed. A change is refused while
 * such an easing runs, which the bool result reports. The finish line asks for one state by name
 * and triggers one moving group. The sleepy runner uses the same switch with index 0 as asleep and
 * index 1 as awake, driven by a countdown that starts once its actor is reported.
 */
#include "game/ui/hud/layout/scenery/SpeedChangerRunnerLevelsController.h"

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/layout/AbstractIdleActorController.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/hud/layout/scenery/TerrainMoverController.h"

namespace quillmoor {

ENGINE_DESCRIBE(MovementState) {
  ENGINE_FIELDS(name, transitionTimeToState, curveToState, environmentSpeed, animationTrigger,
                initialState);
}
ENGINE_DESCRIBE(SpeedChangerRunnerLevelsController) {
  ENGINE_FIELDS(actorLoader, environmentController, movementStates);
  ENGINE_METHODS(ChangeMovementStateNamed);
}
ENGINE_DESCRIBE(FinishLineRunnerLevelsController) {
  ENGINE_FIELDS(finishLineMovingGroupName, transitionKey, speedController, terrainMover);
  ENGINE_METHODS(EnterFinishLine);
}
ENGINE_DESCRIBE(DunmereSleepyKT5Controller) {
  ENGINE_FIELDS(timeToFallAsleep);
  ENGINE_METHODS(FallAsleep, WakeUp, HandleOnAnyTileDestroyed);
}

// Ways of moving.

void SpeedChangerRunnerLevelsController::Awake() {
  if (!environmentController) environmentController = GetComponent<TerrainMoverController>();
  // The pointer names a virtual method, so a subclass's override is what runs.
  if (actorLoader)
    actorLoader->OnLoadedActor.Add(this, &SpeedChangerRunnerLevelsController::HandleOnActorLoaded);
}

void SpeedChangerRunnerLevelsController::OnDestroy() {
  if (actorLoader) actorLoader->OnLoadedActor.RemoveAll(this);
}

void SpeedChangerRunnerLevelsController::HandleOnActorLoaded(Ref<SceneObject> actor) {
  // The first state marked initial wins. This only records the index: no trigger is set and the
  // environment speed stays as it was.
  const auto initial = std::ranges::find(movementStates, true, &MovementState::initialState);
  currentState =
      initial == movementStates.end() ? -1 : static_cast<int>(initial - movementStates.begin());
  actorController =
      actor ? actor->GetComponentInChildren<AbstractIdleActorController>(Inactive::Include)
            : nullptr;
}

bool SpeedChangerRunnerLevelsController::IsInTransition() const {
  return environmentController && environmentController->IsInTransition();
}

bool SpeedChangerRunnerLevelsController::ChangeMovementState(int index) {
  // The mover runs each speed change as a separate routine, so two at once would both write the
  // environment speed.
  if (IsInTransition()) return false;
  if (index < 0 || index >= static_cast<int>(movementStates.size())) {
    Log::Warning("{} has no way of moving {}", Name(), index);
    return false;
  }
  currentState = index;
  const MovementState& state = movementStates[index];
  // Before the runner has come, only the scenery changes.
  if (actorController && actorController->myAnimator && !state.animationTrigger.empty())
    actorController->myAnimator->SetTrigger(state.animationTrigger);
  if (environmentController)
    environmentController->ChangeEnvironmentSpeed(state.environmentSpeed,
                                                  state.transitionTimeToState, state.curveToState);
  return true;
}

bool SpeedChangerRunnerLevelsController::ChangeMovementState(const std::string& name) {
  const auto found = std::ranges::find(movementStates, name, &MovementState::name);
  if (found == movementStates.end()) {
    Log::Warning("{} has no way of moving called {}", Name(), name);
    return false;
  }
  return ChangeMovementState(static_cast<int>(found - movementStates.begin()));
}

// The finish line.

void FinishLineRunnerLevelsController::Awake() {
  if (!speedController) speedController = GetComponent<SpeedChangerRunnerLevelsController>();
  if (!terrainMover) terrainMover = GetComponent<TerrainMoverController>();
}

void FinishLineRunnerLevelsController::EnterFinishLine() {
  if (speedController) speedController->ChangeMovementState(transitionKey);
  if (terrainMover) terrainMover->TriggerMovingGroup(finishLineMovingGroupName);
}

// The sleepy runner.

void DunmereSleepyKT5Controller::HandleOnActorLoaded(Ref<SceneObject> actor) {
  SpeedChangerRunnerLevelsController::HandleOnActorLoaded(actor);
  FallAsleepLater();
}

void DunmereSleepyKT5Controller::FallAsleepLater() {
  // Stopping the earlier countdown keeps at most one pending, and each call starts the full wait
  // anew.
  _pending.Stop();
  // Takes its values as parameters because a coroutine copies those into its frame; captures would
  // die with the temporary lambda at the first suspension.
  _pending = StartRoutine([](Ref<DunmereSleepyKT5Controller> self, float wait) -> Routine {
    co_await Seconds(wait);
    if (self) self->FallAsleep();
  }(this, timeToFallAsleep));
}

void DunmereSleepyKT5Controller::FallAsleep() {
  // The state change comes last, so it is tried only when the other two tests hold; if anything
  // fails, a new countdown starts. With a wait of 3, a nap begun at 10 and a waking at 11, the
  // check at 14 finds 4 seconds gone and sleeps again. After success nothing is pending until
  // WakeUp.
  if (Time::SinceSceneLoad() - timeLastTimeAsleep >= timeToFallAsleep && currentState != 0 &&
      ChangeMovementState(0)) {
    timeLastTimeAsleep = Time::SinceSceneLoad();
    return;
  }
  FallAsleepLater();
}

void DunmereSleepyKT5Controller::WakeUp() {
  // A waking refused during a transition isn't retried here; the state stays 0, so the next
  // destroyed tile tries again.
  if (currentState != 1 && ChangeMovementState(1)) FallAsleepLater();
}

void DunmereSleepyKT5Controller::HandleOnAnyTileDestroyed(Ref<AbstractTile>) {
  if (currentState == 0) WakeUp();
}

void DunmereSleepyKT5Controller::OnDestroy() {
  _pending.Stop();
  SpeedChangerRunnerLevelsController::OnDestroy();
}

}  // namespace quillmoor
