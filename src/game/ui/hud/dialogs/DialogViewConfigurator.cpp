/*
 * Chooses the words of the two dialogs from the window's context and writes them to the labels.
 * For the yes-or-no dialog, WordsFor maps the context to a set of text keys, and DynamicConfigure
 * localizes them, shows or hides the second button and then calls OnEnter. The one-button dialog
 * takes its keys from the parameters instead, except for one context that has keys of its own.
 */
#include "game/ui/hud/dialogs/DialogViewConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/ui/hud/presentation/ScriptTexts.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

namespace {

/// The keys of a dialog's texts.
struct DialogWords {
  std::string header, body, yes, no;
  // Contexts that list only four texts keep this true; those with one button pass false as the
  // fifth value.
  bool hasNoButton = true;
};

DialogWords WordsFor(const WindowViewConfiguration& configuration) {
  // Only the level questions show this parameter as their body. For Dialog_ExitApp it is the
  // address to open, and the dialog shows a fixed text instead.
  const auto given = configuration.At(0).As<std::string>();
  switch (configuration.Context) {
    case WindowContext::Dialog_ExitApp:
    case WindowContext::Dialog_FacebookLogIn:
      return {"leave_app_header", "leave_app_body", "yes", "no"};
    case WindowContext::Dialog_QuitLevel:
      return {"Quit Level", given, "PLAY", "END"};
    case WindowContext::Dialog_NoPossibleMatchedFound:
      return {"out_of_shuffles_header", "out_of_shuffles_body", "RETRY", "", false};
    case WindowContext::Dialog_QuitApp:
      return {"quit_app_header", "quit_app_body", "yes", "no"};
    case WindowContext::Dialog_RetryLevel:
      return {"Restart Level", given, "PLAY", "RETRY"};
    case WindowContext::Dialog_FacebookLogInError:
    case WindowContext::Dialog_SIWALogInError:
      return {"fb_log_in_error_header", "fb_log_in_error", "ok", "", false};
    case WindowContext::Dialog_NoInternetConnection:
      return {"store_network_unavailable", "internet_failed", "ok", "", false};
    default:
      return {};
  }
}

void Write(Ref<Text> label, const std::string& key) {
  // Set on every write, so a label hidden under another script comes back when the script is
  // romanic again.
  label->sceneObject->SetActive(ScriptTexts::IsRomanic());
  label->SetText(Localized(key));
}

}  // namespace

ENGINE_DESCRIBE(DialogViewConfigurator) {
  ENGINE_FIELDS(dialogUpperText, dialogText, yesText, noText, noButtonObject, OnEnter);
}

void DialogViewConfigurator::DynamicConfigure(Shared<WindowViewConfiguration> configuration) {
  // WordsFor needs an actual configuration, so a null one gets the default words, with the second
  // button shown.
  const DialogWords words = configuration ? WordsFor(*configuration) : DialogWords();
  Write(dialogUpperText, words.header);
  Write(dialogText, words.body);
  Write(yesText, words.yes);
  Write(noText, words.no);
  noButtonObject->SetActive(words.hasNoButton);
  // Called last, so that its listeners find the labels and the button already set.
  OnEnter();
}

ENGINE_DESCRIBE(DialogOkViewConfigurator) {
  ENGINE_FIELDS(dialogUpperText, dialogUpperTextNonRomanic, dialogText,
                key_title_DialogOk_PowerUpBought, key_msg_DialogOk_PowerUpBought);
}

void DialogOkViewConfigurator::DynamicConfigure(Shared<WindowViewConfiguration> configuration) {
  // Gives the reads of Context and parameters below an object to work on.
  if (!configuration) configuration = MakeShared<WindowViewConfiguration>();
  const bool bought = configuration->Context == WindowContext::DialogOk_PowerUpBought;
  // A bought power-up uses the keys held by this component and ignores the parameters.
  const auto title = bought ? key_title_DialogOk_PowerUpBought
                            : configuration->At(TITLE_TEXT_PARAM_INDEX).As<std::string>();
  const auto message = bought ? key_msg_DialogOk_PowerUpBought
                              : configuration->At(DESCRIPTION_TEXT_PARAM_INDEX).As<std::string>();
  // The title has a second label for scripts that are not romanic, while the message uses one
  // label for all.
  ScriptTexts::Write(dialogUpperText, dialogUpperTextNonRomanic, ScriptTexts::Get(title));
  dialogText->SetText(ScriptTexts::Get(message));
}

}  // namespace quillmoor
