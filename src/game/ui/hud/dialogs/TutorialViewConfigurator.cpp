/*
 * Sets up the tutorial window from a list of parameters read by position, and picks the panel of
 * the options window by context. In the tutorial, a text that is given but empty hides the parts
 * around it, while a text that is not given leaves them as they were.
 */
#include "game/ui/hud/dialogs/TutorialViewConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(TutorialViewConfigurator) {
  ENGINE_FIELDS(tutorialText, secondaryTutorialText, background, characterPanel,
                secondaryTutorialTextContainer, helperHand, continueButton, character,
                darkBackgroundPowerup);
}

void TutorialViewConfigurator::DynamicConfigure(Shared<WindowViewConfiguration> configuration) {
  if (!configuration) return;
  const int given = std::ssize(configuration->parameters);
  // The parameter is present when the count exceeds its index: with two parameters, indexes 0 and
  // 1 pass and 2 does not.
  if (given > TUTORIAL_TEXT_PARAM_INDEX && tutorialText) {
    const auto text = configuration->At(TUTORIAL_TEXT_PARAM_INDEX).As<std::string>();
    tutorialText->SetText(text);
    tutorialText->SetEnabled(!text.empty());
    characterPanel->SetEnabled(!text.empty());
    character->SetActive(!text.empty());
  }
  if (given > SECONDARY_TUTORIAL_TEXT_PARAM_INDEX && secondaryTutorialText &&
      secondaryTutorialTextContainer) {
    const auto text = configuration->At(SECONDARY_TUTORIAL_TEXT_PARAM_INDEX).As<std::string>();
    secondaryTutorialText->SetText(text);
    secondaryTutorialTextContainer->SetActive(!text.empty());
  }
  // The button is shown unless the parameter says otherwise.
  if (continueButton)
    continueButton->SetActive(configuration->At(HAS_CONTINUE_BUTTON_PARAM_INDEX).As<bool>(true));
  const bool isDark = configuration->At(DARK_BACK_PARAM_INDEX).As<bool>();
  for (const Ref<SceneObject>& shade : darkBackgroundPowerup) shade->SetActive(isDark);
  // The background stops catching touches while the dark shades are on.
  background->raycastTarget = !isDark;
  if (helperHand) helperHand->SetActive(configuration->At(HELPER_HAND_PARAM_INDEX).As<bool>());
}

ENGINE_DESCRIBE(OptionsWindowConfigurator) { ENGINE_FIELDS(defaultPanel, androidPanel); }

void OptionsWindowConfigurator::DynamicConfigure(Shared<WindowViewConfiguration> configuration) {
  // A null configuration counts as not Android, so exactly one of the two panels is active.
  const bool isAndroid = configuration && configuration->Context == WindowContext::UI_Android;
  androidPanel->SetActive(isAndroid);
  defaultPanel->SetActive(!isAndroid);
}

}  // namespace quillmoor
