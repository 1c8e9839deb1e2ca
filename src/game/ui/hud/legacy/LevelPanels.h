#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

class CharacterSelectionUIConfigurator;
class LocalizeNonRomanicSelector;
class TargetGoalUIWrapper;

/// The older panel that shows the level's goals and closes itself.
class ObjectivePanelWindowLogic : public WindowLogic {
  ENGINE_TYPE(ObjectivePanelWindowLogic, WindowLogic)

 public:
  static inline Event<> OnObjectivePanelClosed;

  void CloseObjectivePanel();
  void OnObjectiveAnimationOut() { CloseObjectivePanel(); }

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) override;

 private:
  Routine WaitAndClose();

  Ref<SceneObject> hardRibbon;
  Ref<ObjectivesViewer> _objectivesViewer;
  float waitTime = 1;
  bool isQuitting = false;
};

/// The older panel that pays a level's reward. It does not close itself.
class FreeFallPanelWindowLogic : public WindowLogic {
  ENGINE_TYPE(FreeFallPanelWindowLogic, WindowLogic)

 public:
  void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) override;

 private:
  Routine Celebrate();

  float waitTime = 1;
};

/// A level's title, goals and characters.
class LevelInfoPanel : public Component {
  ENGINE_TYPE(LevelInfoPanel, Component)

 public:
  void Configure(int levelNumber, int levelNumberToStart);

 private:
  Ref<LocalizeNonRomanicSelector> titleText;
  Ref<TargetGoalUIWrapper> goalsWrapper;
  Ref<quillmoor::CharacterSelectionUIConfigurator> CharacterSelectionUIConfigurator;
};

}  // namespace quillmoor
