#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

class ScrimSystem;
class TutorialActionController;
class TutorialController;
class TutorialHandController;
class TutorialRequirementController;
class TutorialStepController;
class TutorialStepData;

/// What one setup action of a step does. Each kind names the controller that runs it with the
/// class attribute `TutorialActionDataControllerMap` (`QUILLMOOR_RUN_BY`); a kind derived from
/// another names its own.
class TutorialActionData : public Asset {
  ENGINE_TYPE(TutorialActionData, Asset)
};

/// What ends a step. Each kind names its controller with `TutorialRequirementDataControllerMap`
/// (`QUILLMOOR_MET_BY`).
class TutorialRequirementData : public Asset {
  ENGINE_TYPE(TutorialRequirementData, Asset)
};

/// A tutorial: its steps, run first to last.
class TutorialData : public Asset {
  ENGINE_TYPE(TutorialData, Asset)

 public:
  std::vector<Shared<TutorialStepData>> tutorialSteps;
};

/// One step: its setup actions, run one at a time, then the requirement that ends it.
class TutorialStepData : public Asset {
  ENGINE_TYPE(TutorialStepData, Asset)

 public:
  Ref<TutorialStepController> stepController;  ///< None: the system's generic step.
  std::vector<Shared<TutorialActionData>> setupActions;
  Shared<TutorialRequirementData> requirement;  ///< None: the step ends with its actions.
};

/// What a running tutorial's controllers share, set each time a tutorial starts.
class TutorialDependencies : public Object {
  ENGINE_TYPE(TutorialDependencies, Object)

 public:
  Ref<ScrimSystem> scrimSystem;
};

/// The tutorial system's templates: of the tutorial and step controllers, one of every action and
/// requirement controller, the dialog and the hand.
class TutorialSystemData : public Asset {
  ENGINE_TYPE(TutorialSystemData, Asset)

 public:
  Ref<TutorialStepController> genericTutorialStepController() const {
    return _genericTutorialStepController;
  }
  Ref<TutorialController> genericTutorialController() const { return _genericTutorialController; }
  const std::vector<Ref<TutorialActionController>>& genericActionControllers() const {
    return _genericActionControllers;
  }
  const std::vector<Ref<TutorialRequirementController>>& genericRequirementControllers() const {
    return _genericRequirementControllers;
  }
  Ref<TutorialDialogScreen> defaultDialogScreen() const { return _defaultDialogScreen; }
  const std::string& metaDecoWindowName() const { return _metaDecoWindowName; }
  const std::string& preLevelWindowName() const { return _preLevelWindowName; }
  Ref<TutorialHandController> tutorialHandController() const { return _tutorialHandController; }

  /// The template of the controller that runs this data, or none: the first of the list whose
  /// class is exactly the one the data's class names.
  Ref<TutorialActionController> FindActionTemplate(const TutorialActionData& data) const;
  Ref<TutorialRequirementController> FindRequirementTemplate(
      const TutorialRequirementData& data) const;

  Shared<TutorialDependencies> dependencies;

 private:
  Ref<TutorialStepController> _genericTutorialStepController;
  Ref<TutorialController> _genericTutorialController;
  std::vector<Ref<TutorialActionController>> _genericActionControllers;
  std::vector<Ref<TutorialRequirementController>> _genericRequirementControllers;
  Ref<TutorialDialogScreen> _defaultDialogScreen;
  std::string _metaDecoWindowName = "MetaGameDecoChoiceWindow";
  std::string _preLevelWindowName = "NivoraPreLevelPopup";
  Ref<TutorialHandController> _tutorialHandController;
};

/// What an action reports to the step's requirement.
class TutorialActionEvent : public Object {
  ENGINE_TYPE(TutorialActionEvent, Object)

 public:
  TutorialActionEvent() = default;
  TutorialActionEvent(Ref<TutorialActionController> controller, Shared<TutorialActionData> data)
      : actionController(controller), actionData(std::move(data)) {}

  Ref<TutorialActionController> actionController;
  Shared<TutorialActionData> actionData;
};

/// A dialog's button was pressed; an empty name when it was closed without one.
class ButtonPressedTutorialActionEvent : public TutorialActionEvent {
  ENGINE_TYPE(ButtonPressedTutorialActionEvent, TutorialActionEvent)

 public:
  ButtonPressedTutorialActionEvent() = default;
  ButtonPressedTutorialActionEvent(Ref<TutorialActionController> controller,
                                   Shared<TutorialActionData> data, std::string button)
      : TutorialActionEvent(controller, std::move(data)), buttonName(std::move(button)) {}

  std::string buttonName;
};

/// The class attributes that pair a data kind with its controller kind: each holds the
/// `controllerType`, the exact class name of the controller that runs data of that kind.
inline constexpr char kActionControllerMap[] = "TutorialActionDataControllerMap";
inline constexpr char kRequirementControllerMap[] = "TutorialRequirementDataControllerMap";

/// In the `ENGINE_DESCRIBE` of a data kind: the controller class that runs it, or that waits for
/// it.
#define QUILLMOOR_RUN_BY(Controller) type.Attribute(kActionControllerMap, std::string(#Controller))
#define QUILLMOOR_MET_BY(Controller) \
  type.Attribute(kRequirementControllerMap, std::string(#Controller))

}  // namespace quillmoor
