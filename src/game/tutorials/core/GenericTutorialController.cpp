/*
 * Runs a tutorial as a chain of steps, and a step as a chain of setup actions followed by an
 * optional requirement. Events move it forward: an action's completion starts the next action or
 * the requirement, the requirement's lets the held actions go, and the step's brings on the next
 * step. Any of these may happen inside the call that starts the part, so handlers and state are in
 * place before each start. An abort goes up the same way.
 */
#include "game/tutorials/core/GenericTutorialController.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(GenericTutorialController) {}
ENGINE_DESCRIBE(GenericTutorialStepController) {}

void GenericTutorialController::RunTutorial() {
  // A tutorial without steps has nothing to teach: it is done.
  if (!_tutorialData || _tutorialData->tutorialSteps.empty()) return OnComplete();
  _stepIndex = 0;
  StartStep();
}

void GenericTutorialController::StartStep() {
  const Shared<TutorialStepData> stepData = _tutorialData->tutorialSteps.at(_stepIndex);
  Ref<TutorialStepController> stepTemplate = stepData && stepData->stepController
                                                 ? stepData->stepController
                                                 : _systemData->genericTutorialStepController();
  const Ref<TutorialStepController> step =
      stepTemplate ? Instantiate(stepTemplate, transform) : nullptr;
  if (!step || !stepData) {
    Log::Error("Tutorial step {} has no step controller or no data, so the tutorial stops",
               _stepIndex);
    return TutorialControllerAbort();
  }
  // The step is stored and heard before it runs because it can finish inside Run: with no setup
  // actions and no requirement it completes at once, and OnStepComplete then destroys it and
  // starts the next one. Nothing after Run may rely on this step.
  _stepController = step;
  step->Complete.Add(this, &GenericTutorialController::OnStepComplete);
  step->AbortTutorial.Add(this, &GenericTutorialController::OnStepAbort);
  step->Init(_systemData);
  step->Run(stepData);
}

void GenericTutorialController::DestroyStep(Ref<TutorialStepController> step) {
  if (!step) return;
  step->Complete.Remove(this, &GenericTutorialController::OnStepComplete);
  step->AbortTutorial.Remove(this, &GenericTutorialController::OnStepAbort);
  if (_stepController == step) _stepController = nullptr;
  Destroy(step->sceneObject);
}

void GenericTutorialController::OnStepComplete(Ref<TutorialStepController> step) {
  DestroyStep(step);
  if (_finished) return;
  // With two steps the index goes from 0 to 1 and starts the second; the next completion makes it
  // 2, which is not below the size, and the tutorial is done.
  if (++_stepIndex < int(_tutorialData->tutorialSteps.size())) return StartStep();
  OnComplete();
}

void GenericTutorialController::OnStepAbort(Ref<TutorialStepController> step) {
  // Destroying the step also clears _stepController, so the abort that follows finds no step to
  // abort a second time.
  DestroyStep(step);
  OnAbortTutorial();
}

void GenericTutorialController::TutorialControllerAbort() {
  // The step is forgotten and its handlers come off first, since its abort raises AbortTutorial,
  // which would otherwise lead through OnStepAbort back into this method.
  if (const Ref<TutorialStepController> step = std::exchange(_stepController, nullptr)) {
    step->Complete.Remove(this, &GenericTutorialController::OnStepComplete);
    step->AbortTutorial.Remove(this, &GenericTutorialController::OnStepAbort);
    step->AbortTutorialStep();
  }
  TutorialController::TutorialControllerAbort();
}

void GenericTutorialStepController::Run(Shared<TutorialStepData> stepData) {
  _data = std::move(stepData);
  _setupActionIndex = 0;
  if (_data->setupActions.empty()) return OnSetupActionsDone();
  StartSetupAction();
}

Ref<TutorialActionController>
GenericTutorialStepController::CreateTutorialActionControllerForActionData(
    const Shared<TutorialActionData>& actionData) {
  return TryForControllerViaAttribute(actionData);
}

Ref<TutorialRequirementController>
GenericTutorialStepController::CreateTutorialRequirementControllerForData(
    const Shared<TutorialRequirementData>& requirementData) {
  return TryForRequirementControllerViaAttribute(requirementData);
}

Ref<TutorialActionController> GenericTutorialStepController::TryForControllerViaAttribute(
    const Shared<TutorialActionData>& actionData) {
  // Null data, a missing Init or a kind without a template all give null, on which the caller
  // stops the tutorial.
  const Ref<TutorialActionController> actionTemplate =
      actionData && _systemData ? _systemData->FindActionTemplate(*actionData) : nullptr;
  return actionTemplate ? Instantiate(actionTemplate, transform) : nullptr;
}

Ref<TutorialRequirementController>
GenericTutorialStepController::TryForRequirementControllerViaAttribute(
    const Shared<TutorialRequirementData>& requirementData) {
  const Ref<TutorialRequirementController> requirementTemplate =
      requirementData && _systemData ? _systemData->FindRequirementTemplate(*requirementData)
                                     : nullptr;
  return requirementTemplate ? Instantiate(requirementTemplate, transform) : nullptr;
}

void GenericTutorialStepController::StartSetupAction() {
  const Shared<TutorialActionData> data = _data->setupActions.at(_setupActionIndex);
  const Ref<TutorialActionController> action = CreateTutorialActionControllerForActionData(data);
  if (!action) {
    Log::Error("The tutorial has no controller for the action {}, so it stops",
               data ? data->GetType().Name() : "(none)");
    // This only raises the event. The actions still held are released in OnDestroy, once the
    // controller destroys this step.
    return OnAbortTutorial();
  }
  // Listed before it runs, so that OnActionComplete can take it off again if it completes inside
  // Run, and so that OnDestroy releases it if Run throws halfway.
  _activeActions.push_back(action);
  action->ActionEventTriggered.Add(this, &GenericTutorialStepController::OnActionEvent);
  action->Complete.Add(this, &GenericTutorialStepController::OnActionComplete);
  action->AbortTutorial.Add(this, &GenericTutorialStepController::OnActionAbort);
  action->Init(_systemData);
  // Data that points at what the level lacks (a cell off its board) stops the tutorial, which
  // gives the player the board back, rather than leaving the step waiting for ever.
  try {
    action->Run(data);
  } catch (const std::exception& error) {
    Log::Error("The tutorial's action {} cannot run here, so the tutorial stops: {}",
               data->GetType().Name(), error.what());
    OnAbortTutorial();
  }
}

void GenericTutorialStepController::OnActionComplete(Ref<TutorialActionController> action) {
  action->Complete.Remove(this, &GenericTutorialStepController::OnActionComplete);
  // An action of the Immediately kind puts its changes back here; the others stay listed until
  // WipeActions.
  if (action->destroyBehavior() == TutorialActionController::DestroyBehavior::Immediately) {
    std::erase(_activeActions, action);
    DestroyAction(action);
  }
  if (++_setupActionIndex < int(_data->setupActions.size())) return StartSetupAction();
  OnSetupActionsDone();
}

void GenericTutorialStepController::OnSetupActionsDone() {
  if (!_data->requirement) {
    WipeActions();
    return CompleteWhenExitsEnd();
  }
  const Ref<TutorialRequirementController> requirement =
      CreateTutorialRequirementControllerForData(_data->requirement);
  if (!requirement) {
    Log::Error("The tutorial has no controller for the requirement {}, so it stops",
               _data->requirement->GetType().Name());
    return AbortTutorialStep();
  }
  // Set before StartListening, since the requirement may be satisfied straight away and
  // OnRequirementSatisfied ignores one that is not active.
  _activeRequirement = requirement;
  requirement->RequirementSatisfied.Add(this,
                                        &GenericTutorialStepController::OnRequirementSatisfied);
  requirement->Init(_systemData);
  try {
    requirement->StartListening(_data->requirement);
  } catch (const std::exception& error) {
    Log::Error("The tutorial's requirement {} cannot be met here, so the tutorial stops: {}",
               _data->requirement->GetType().Name(), error.what());
    AbortTutorialStep();
  }
}

void GenericTutorialStepController::OnRequirementSatisfied(
    Ref<TutorialRequirementController> requirement) {
  if (requirement != _activeRequirement) return;
  // The requirement goes first, so action events raised while the actions are let go no longer
  // reach it.
  DropRequirement();
  WipeActions();
  CompleteWhenExitsEnd();
}

void GenericTutorialStepController::DropRequirement() {
  const Ref<TutorialRequirementController> requirement = std::exchange(_activeRequirement, nullptr);
  if (!requirement) return;
  requirement->RequirementSatisfied.Remove(this,
                                           &GenericTutorialStepController::OnRequirementSatisfied);
  requirement->Release();
  Destroy(requirement->sceneObject);
}

void GenericTutorialStepController::WipeActions() {
  // Each action's changes are put back now, before the next step makes its own.
  const auto actions = std::exchange(_activeActions, {});
  for (const Ref<TutorialActionController>& action : actions) {
    if (!action) continue;
    if (action->destroyBehavior() ==
        TutorialActionController::DestroyBehavior::AfterAnimationFinishes) {
      // Counted before its exit starts, because an exit that ends at once reports back inside
      // StartExitAnimation and lowers the count.
      ++_actionsWaitingForExitAnimation;
      action->ExitAnimationComplete.Add(this,
                                        &GenericTutorialStepController::OnExitAnimationComplete);
      action->StartExitAnimation();
    } else {
      DestroyAction(action);
    }
  }
}

// Reached after WipeActions and after each exit. With two exits playing, the count is 2 on the
// first call and 1 after the first exit, so nothing happens; the second exit makes it 0 and the
// step completes. The flag keeps the completion to one.
void GenericTutorialStepController::CompleteWhenExitsEnd() {
  if (_actionsWaitingForExitAnimation < 1 && !std::exchange(_completed, true)) OnComplete();
}

void GenericTutorialStepController::OnExitAnimationComplete(Ref<TutorialActionController> action) {
  --_actionsWaitingForExitAnimation;
  // The action's changes are put back before the step can complete, so the next step does not
  // start on top of them.
  DestroyAction(action);
  CompleteWhenExitsEnd();
}

void GenericTutorialStepController::OnActionEvent(Shared<TutorialActionEvent> event) {
  // An event sent while the setup actions still run finds no requirement yet and is dropped.
  if (_activeRequirement) _activeRequirement->OnTutorialActionEvent(std::move(event));
}

void GenericTutorialStepController::OnActionAbort(Ref<TutorialActionController> action) {
  std::erase(_activeActions, action);
  DestroyAction(action);
  OnAbortTutorial();
}

void GenericTutorialStepController::AbortTutorialStep() {
  // The requirement and the actions are let go before the abort is reported, since its listener
  // destroys this step.
  DropRequirement();
  WipeActions();
  TutorialStepController::AbortTutorialStep();
}

void GenericTutorialStepController::DestroyAction(Ref<TutorialActionController> action) {
  if (!action) return;
  // The handlers come off before Release, so nothing that CleanUp raises can call back into the
  // step.
  action->ActionEventTriggered.Remove(this, &GenericTutorialStepController::OnActionEvent);
  action->Complete.Remove(this, &GenericTutorialStepController::OnActionComplete);
  action->AbortTutorial.Remove(this, &GenericTutorialStepController::OnActionAbort);
  action->ExitAnimationComplete.Remove(this,
                                       &GenericTutorialStepController::OnExitAnimationComplete);
  action->Release();
  Destroy(action->sceneObject);
}

// Unlike WipeActions, this starts no exit animation: the step is going and could not wait for its
// end.
void GenericTutorialStepController::OnDestroy() {
  DropRequirement();
  for (const Ref<TutorialActionController>& action : std::exchange(_activeActions, {}))
    DestroyAction(action);
}

}  // namespace quillmoor
