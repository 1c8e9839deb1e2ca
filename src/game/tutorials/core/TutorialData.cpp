/*
 * Describes the tutorial data classes to the engine's reflection and finds the controller template
 * that serves a piece of data. The data's class carries an attribute with a controller class name,
 * and that name is looked up among the system data's templates. Actions and requirements each have
 * their own attribute and list.
 */
#include "game/tutorials/core/TutorialData.h"

#include "engine/reflect/Describe.h"
#include "game/tutorials/core/TutorialControllers.h"
#include "game/tutorials/pointers/TutorialHandController.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/scrim/ScrimSystem.h"

namespace quillmoor {
namespace {

/// The `controllerType` of the data's class, or of its nearest base: the class of the controller
/// that runs it.
std::string ControllerTypeFor(const Object& data, std::string_view map) {
  return data.GetType().Attribute(map).As<std::string>();
}

template <class Controller>
Ref<Controller> FindTemplate(const std::vector<Ref<Controller>>& templates,
                             const std::string& controllerType) {
  // A class that names no controller yields an empty string and gets no template.
  if (controllerType.empty()) return nullptr;
  for (const Ref<Controller>& candidate : templates) {
    // A template of a class derived from the named one does not serve.
    if (candidate && candidate->GetType().Name() == controllerType) return candidate;
  }
  return nullptr;
}

}  // namespace

ENGINE_DESCRIBE(TutorialActionData) {}
ENGINE_DESCRIBE(TutorialRequirementData) {}
ENGINE_DESCRIBE(TutorialData) { ENGINE_FIELDS(tutorialSteps); }
ENGINE_DESCRIBE(TutorialStepData) { ENGINE_FIELDS(stepController, setupActions, requirement); }
ENGINE_DESCRIBE(TutorialDependencies) { ENGINE_FIELDS(scrimSystem); }
ENGINE_DESCRIBE(TutorialSystemData) {
  ENGINE_FIELDS(_genericTutorialStepController, _genericTutorialController,
                _genericActionControllers, _genericRequirementControllers, _defaultDialogScreen,
                _metaDecoWindowName, _preLevelWindowName, _tutorialHandController);
}
ENGINE_DESCRIBE(TutorialActionEvent) { ENGINE_FIELDS(actionController, actionData); }
ENGINE_DESCRIBE(ButtonPressedTutorialActionEvent) { ENGINE_FIELDS(buttonName); }

// Returns the template itself, not a copy; the step instantiates it. Null makes the step stop the
// tutorial.
Ref<TutorialActionController> TutorialSystemData::FindActionTemplate(
    const TutorialActionData& data) const {
  return FindTemplate(_genericActionControllers, ControllerTypeFor(data, kActionControllerMap));
}

Ref<TutorialRequirementController> TutorialSystemData::FindRequirementTemplate(
    const TutorialRequirementData& data) const {
  return FindTemplate(_genericRequirementControllers,
                      ControllerTypeFor(data, kRequirementControllerMap));
}

}  // namespace quillmoor
