/*
 * Runs tutorials by instantiating a controller from the system data's template for each, and keeps
 * the running ones in a list. A controller reports back through its Complete and AbortTutorial
 * events, which take it off the list, destroy it and raise the system's own event. Every abort
 * path also removes the scrim and frees input. TutorialTester feeds the same Run with data set in
 * a scene.
 */
#include "game/tutorials/core/TutorialSystem.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialSystem) { ENGINE_FIELDS(_systemData, _dontDestroyOnLoad); }
ENGINE_DESCRIBE(TutorialTester) {
  ENGINE_FIELDS(tutorialData, tutorialSystem, autoPlay, scrimSystem);
}

void TutorialSystem::Run(Shared<TutorialData> tutorialData,
                         Shared<TutorialDependencies> dependencies) {
  if (!_systemData) {
    Log::Error("The tutorial system has no system data, so no tutorial runs");
    // With no controller to destroy, the abort still frees input and raises AbortTutorial, so a
    // caller waiting for an end gets one.
    return OnTutorialAbort(nullptr);
  }
  // Set before the controller runs, and shared by all running tutorials: RemoveScrim works on the
  // scrim of the latest Run.
  _systemData->dependencies = std::move(dependencies);
  const Ref<TutorialController> controllerTemplate = _systemData->genericTutorialController();
  const Ref<TutorialController> controller =
      controllerTemplate ? Instantiate(controllerTemplate) : nullptr;
  if (!controller) {
    Log::Error("The tutorial system has no tutorial controller, so no tutorial runs");
    return OnTutorialAbort(nullptr);
  }
  // Listening and registering come first: a tutorial may complete inside its own start.
  controller->Complete.Add(this, &TutorialSystem::OnTutorialComplete);
  controller->AbortTutorial.Add(this, &TutorialSystem::OnTutorialAbort);
  _activeTutorialControllers.push_back(controller);
  if (_dontDestroyOnLoad) controller->sceneObject->KeepAcrossScenes();
  controller->Run(std::move(tutorialData), _systemData);
}

void TutorialSystem::DestroyTutorial(Ref<TutorialController> controller) {
  if (!controller) return;
  // Unsubscribed before it is destroyed, so the controller can no longer report to this system.
  controller->Complete.Remove(this, &TutorialSystem::OnTutorialComplete);
  controller->AbortTutorial.Remove(this, &TutorialSystem::OnTutorialAbort);
  std::erase(_activeTutorialControllers, controller);
  Destroy(controller->sceneObject);
}

void TutorialSystem::OnTutorialComplete(Ref<TutorialController> controller) {
  // The controller leaves the list before the event is raised, so a listener that asks
  // HasActiveTutorial no longer finds this one counted.
  DestroyTutorial(controller);
  TutorialComplete(this);
}

void TutorialSystem::OnTutorialAbort(Ref<TutorialController> controller) {
  RemoveScrim();
  DestroyTutorial(controller);
  // Whatever the aborted tutorial held of the player's input, it is given back.
  RestoreInput();
  AbortTutorial(this);
}

void TutorialSystem::TutorialSystemAbort() {
  RemoveScrim();
  // The list is emptied before the loop, so whatever a controller's abort sets off cannot change
  // the list being walked.
  for (const Ref<TutorialController>& controller : std::exchange(_activeTutorialControllers, {})) {
    if (!controller) continue;
    // Unsubscribed before TutorialControllerAbort, so its reports do not come back through
    // OnTutorialAbort; listeners get the single AbortTutorial below, however many tutorials ran.
    controller->Complete.Remove(this, &TutorialSystem::OnTutorialComplete);
    controller->AbortTutorial.Remove(this, &TutorialSystem::OnTutorialAbort);
    controller->TutorialControllerAbort();
    Destroy(controller->sceneObject);
  }
  RestoreInput();
  AbortTutorial(this);
}

void TutorialSystem::SetDontDestroyOnLoadOnActiveTutorialControllers(bool dontDestroyOnLoad) {
  // Remembered for later runs too, as Run reads it for each new controller.
  _dontDestroyOnLoad = dontDestroyOnLoad;
  for (const Ref<TutorialController>& controller : _activeTutorialControllers) {
    if (!controller) continue;
    if (dontDestroyOnLoad) {
      controller->sceneObject->KeepAcrossScenes();
    } else if (const Ref<Scene> scene = Scenes::Active()) {
      // Moving the object into the active scene ties it to that scene's lifetime again; with no
      // active scene it stays where it is.
      controller->sceneObject->MoveToScene(scene);
    }
  }
}

void TutorialSystem::RestoreInput() {
  EventSystem::SetAllEnabled(true);
  // The event system is already on by now, so UI input returns even where no input manager exists.
  if (!InputManager::IsInstanceValid()) return;
  const Ref<InputManager> input = InputManager::Instance();
  // Only the Tutorial context is removed here; locks held under other contexts stay.
  input->RemoveLockContext(InputManagerLockContext::Tutorial);
  input->UnlockAndroidBackButton(AndroidBackButtonLockContext::InputLock |
                                 AndroidBackButtonLockContext::Match3Tutorial);
}

void TutorialSystem::RemoveScrim() {
  if (_systemData && _systemData->dependencies && _systemData->dependencies->scrimSystem)
    _systemData->dependencies->scrimSystem->RemoveScrim();
}

void TutorialSystem::OnDestroy() {
  // Taken by a scene change while a tutorial ran: its controllers go with it and report nothing.
  if (_activeTutorialControllers.empty()) return;
  // Reached only with tutorials on the list, so destroying an idle system neither touches input
  // nor raises AbortTutorial.
  for (const Ref<TutorialController>& controller : std::exchange(_activeTutorialControllers, {})) {
    if (!controller) continue;
    controller->Complete.Remove(this, &TutorialSystem::OnTutorialComplete);
    controller->AbortTutorial.Remove(this, &TutorialSystem::OnTutorialAbort);
  }
  RemoveScrim();
  RestoreInput();
  AbortTutorial(this);
}

void TutorialTester::Start() {
  if (autoPlay) RunTutorial();
}

void TutorialTester::RunTutorial() {
  if (!tutorialData || !tutorialSystem) return;
  tutorialSystem->Run(tutorialData, CollectDependences());
}

Shared<TutorialDependencies> TutorialTester::CollectDependences() const {
  auto dependencies = MakeShared<TutorialDependencies>();
  dependencies->scrimSystem = scrimSystem;
  return dependencies;
}

}  // namespace quillmoor
