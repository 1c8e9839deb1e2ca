/*
 * Describes and runs small tutorial steps: a timed wait, a note, an analytics event and a switch
 * that keeps the tutorial system across scene loads. A description block ties a record to its
 * controller, whose Run, where it needs settings, casts the base record to the type it expects. A
 * failed cast does not stall the tutorial, since OnComplete is still reached on that path.
 */
#include "game/tutorials/actions/UtilityActions.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/analytics/ZuraTutorialStepData.h"
#include "game/startup/boot/Service.h"
#include "game/tutorials/core/TutorialSystem.h"

namespace quillmoor {

ENGINE_DESCRIBE(WaitForSecondsTutorialActionData) {
  ENGINE_FIELDS(seconds);
  QUILLMOOR_RUN_BY(WaitForSecondsTutorialActionController);
}
ENGINE_DESCRIBE(ConsoleLogTutorialActionData) {
  ENGINE_FIELDS(logText);
  QUILLMOOR_RUN_BY(ConsoleLogTutorialActionController);
}
ENGINE_DESCRIBE(SendZuraEventTutorialActionData) {
  ENGINE_FIELDS(stepData);
  QUILLMOOR_RUN_BY(SendZuraEventTutorialActionController);
}
ENGINE_DESCRIBE(DontDestroyTutorialSystemOnLoadSetterTutorialActionData) {
  ENGINE_FIELDS(markAsDontDestroyOnLoad);
  QUILLMOOR_RUN_BY(DontDestroyTutorialSystemOnLoadSetterTutorialActionController);
}
ENGINE_DESCRIBE(WaitForSecondsTutorialActionController) {}
ENGINE_DESCRIBE(ConsoleLogTutorialActionController) {}
ENGINE_DESCRIBE(SendZuraEventTutorialActionController) {}
ENGINE_DESCRIBE(DontDestroyTutorialSystemOnLoadSetterTutorialActionController) {}

void WaitForSecondsTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<WaitForSecondsTutorialActionData>();
  // Missing data gives 0 seconds, which Wait turns into a wait of one frame.
  StartRoutine(Wait(data ? data->seconds : 0));
}

Routine WaitForSecondsTutorialActionController::Wait(float seconds) {
  // Zero and negative times still give up one frame, so OnComplete comes in a later frame than
  // Run.
  if (seconds > 0)
    co_await Seconds(seconds);
  else
    co_await NextFrame();
  OnComplete();
}

void SendZuraEventTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<SendZuraEventTutorialActionData>();
  // A missing service or record drops the event but not the step.
  if (const auto analytics = Service::Get<ZuraService>(); analytics && data)
    analytics->SendGameTutorialEvent(data->stepData);
  OnComplete();
}

void DontDestroyTutorialSystemOnLoadSetterTutorialActionController::Run(
    Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<DontDestroyTutorialSystemOnLoadSetterTutorialActionData>();
  const Ref<TutorialSystem> system = FindComponent<TutorialSystem>();
  if (data && system) {
    // Without an active scene to move to, the object stays where it is, though the controllers
    // below still get the flag.
    if (data->markAsDontDestroyOnLoad)
      system->sceneObject->KeepAcrossScenes();
    else if (const Ref<Scene> scene = Scenes::Active())
      system->sceneObject->MoveToScene(scene);
    system->SetDontDestroyOnLoadOnActiveTutorialControllers(data->markAsDontDestroyOnLoad);
  }
  OnComplete();
}

}  // namespace quillmoor
