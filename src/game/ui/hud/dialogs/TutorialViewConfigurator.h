#pragma once

#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

/// Fills a tutorial's window from a list of parameters; those that are left out change nothing.
class TutorialViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(TutorialViewConfigurator, WindowViewConfigurator)

 public:
  static constexpr int TUTORIAL_TEXT_PARAM_INDEX = 0;
  static constexpr int SECONDARY_TUTORIAL_TEXT_PARAM_INDEX = 1;
  static constexpr int HAS_CONTINUE_BUTTON_PARAM_INDEX = 2;
  static constexpr int DARK_BACK_PARAM_INDEX = 3;
  static constexpr int HELPER_HAND_PARAM_INDEX = 4;

  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override;

 private:
  Ref<Text> tutorialText, secondaryTutorialText;
  Ref<Image> background, characterPanel;
  Ref<SceneObject> secondaryTutorialTextContainer, helperHand, continueButton, character;
  std::vector<Ref<SceneObject>> darkBackgroundPowerup;
};

/// Shows the panel of options that suits the platform.
class OptionsWindowConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(OptionsWindowConfigurator, WindowViewConfigurator)

 public:
  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override;

 private:
  Ref<SceneObject> defaultPanel, androidPanel;
};

}  // namespace quillmoor
