#pragma once

#include "game/tutorials/core/TutorialControllers.h"

namespace quillmoor {

/// Runs a tutorial's steps in order, each as a child of its own.
class GenericTutorialController : public TutorialController {
  ENGINE_TYPE(GenericTutorialController, TutorialController)

 public:
  void TutorialControllerAbort() override;

 protected:
  void RunTutorial() override;

 private:
  void StartStep();
  void OnStepComplete(Ref<TutorialStepController> step);
  void OnStepAbort(Ref<TutorialStepController> step);
  void DestroyStep(Ref<TutorialStepController> step);

  int _stepIndex = 0;
  Ref<TutorialStepController> _stepController;
};

/// Runs a step: its setup actions one at a time, then waits for its requirement, then lets the
/// actions go, waiting for the exit of those that play one.
class GenericTutorialStepController : public TutorialStepController {
  ENGINE_TYPE(GenericTutorialStepController, TutorialStepController)

 public:
  void Run(Shared<TutorialStepData> stepData) override;
  void AbortTutorialStep() override;

 protected:
  void OnDestroy() override;

 private:
  /// A new controller for the data, made a child of this step so it goes with it, or none. The
  /// caller initialises and runs it.
  Ref<TutorialActionController> CreateTutorialActionControllerForActionData(
      const Shared<TutorialActionData>& actionData);
  Ref<TutorialRequirementController> CreateTutorialRequirementControllerForData(
      const Shared<TutorialRequirementData>& requirementData);
  /// A copy of the template whose class is exactly the data's `controllerType`, or none.
  Ref<TutorialActionController> TryForControllerViaAttribute(
      const Shared<TutorialActionData>& actionData);
  Ref<TutorialRequirementController> TryForRequirementControllerViaAttribute(
      const Shared<TutorialRequirementData>& requirementData);

  void StartSetupAction();
  void OnSetupActionsDone();
  void OnActionComplete(Ref<TutorialActionController> action);
  void OnActionEvent(Shared<TutorialActionEvent> event);
  void OnActionAbort(Ref<TutorialActionController> action);
  void OnExitAnimationComplete(Ref<TutorialActionController> action);
  void OnRequirementSatisfied(Ref<TutorialRequirementController> requirement);
  void DropRequirement();
  void WipeActions();
  void CompleteWhenExitsEnd();
  void DestroyAction(Ref<TutorialActionController> action);

  Shared<TutorialStepData> _data;
  int _setupActionIndex = 0;
  std::vector<Ref<TutorialActionController>> _activeActions;
  Ref<TutorialRequirementController> _activeRequirement;
  int _actionsWaitingForExitAnimation = 0;
  bool _completed = false;
};

}  // namespace quillmoor
