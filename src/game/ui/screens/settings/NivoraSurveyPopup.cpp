/*
 * Invites the player to a survey, with texts and a completion callback handed over in the window's
 * parameters. Taking the survey builds an address with the player's id, asks through a shared
 * dialog whether to open it, and reports to the queue without waiting for the answer. A yes in the
 * dialog closes this popup, while a no leaves it open. Report and StopListening may be called
 * repeatedly, so each way out can call them without knowing what has already happened.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/backend/client/PlayFabAuthenticator.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/services/surveys/SurveyPopupInfoConfig.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/widgets/OpenUrlHandler.h"

namespace quillmoor {

/// "NivoraSurveyPopup": invites the player to a survey page. The queue hears back exactly once,
/// however the popup closes.
class NivoraSurveyPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraSurveyPopup, NivoraWindowLogic)

 public:
  static constexpr char SURVEY_POPUP_INFO_CONFIG_KEY[] = "surveyConfig";
  static constexpr char CALLBACK_CONFIG_KEY[] = "callback";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void AndroidEscapeButtonPressed() override { CloseButtonPressed(); }

  void TakeSurveyButtonPressed();
  void CloseButtonPressed();
  void OnDialogYes(const std::string& windowId);
  void OnDialogNo(const std::string& windowId);

 private:
  // Calls the completion callback if it hasn't been called since the last show.
  void Report();
  void StopListening();

  Ref<Text> _headerText;
  Ref<Text> _bodyText;
  Ref<Text> _buttonText;
  Shared<SurveyPopupInfoConfig> _surveyPopupInfoConfig;
  Action<bool> _surveyPopupCompleteAction;
};

ENGINE_DESCRIBE(NivoraSurveyPopup) {
  ENGINE_FIELDS(_headerText, _bodyText, _buttonText);
  ENGINE_METHODS(TakeSurveyButtonPressed, CloseButtonPressed);
}

void NivoraSurveyPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto configuration = window->windowViewConfiguration;
  const ValueMap dictionary = configuration ? configuration->parameterDictionary() : ValueMap();
  // Stays null when the parameters carry no survey; the texts below and the take button both allow
  // for that.
  _surveyPopupInfoConfig =
      dictionary.GetOr(SURVEY_POPUP_INFO_CONFIG_KEY).As<Shared<SurveyPopupInfoConfig>>();
  // A survey without texts of its own uses the general invitation.
  const auto text = [this](const std::string SurveyPopupInfoConfig::* field, const char* fallback) {
    // A missing survey and an empty field both give an empty key and so the fallback. A survey
    // with an empty headerText, for example, shows the text of "survey_title".
    const std::string key = _surveyPopupInfoConfig ? *_surveyPopupInfoConfig.*field : "";
    return Localized(key.empty() ? fallback : key);
  };
  if (_headerText) _headerText->SetText(text(&SurveyPopupInfoConfig::headerText, "survey_title"));
  if (_bodyText) _bodyText->SetText(text(&SurveyPopupInfoConfig::bodyText, "survey_body"));
  if (_buttonText) _buttonText->SetText(text(&SurveyPopupInfoConfig::buttonText, "survey_take"));
  _surveyPopupCompleteAction = dictionary.GetOr(CALLBACK_CONFIG_KEY).As<Action<bool>>();
}

void NivoraSurveyPopup::TakeSurveyButtonPressed() {
  // With no survey to open, the button works as the close button.
  if (!_surveyPopupInfoConfig) return CloseButtonPressed();
  std::string id;
  if (const auto backend = Service::Get<PlayFabRequestService>()) {
    // Without a backend or an authenticator the id stays empty, and the address ends in
    // "?device=".
    if (backend->playFabAuthenticator) id = backend->playFabAuthenticator->playFabId;
  }
  const std::string address = _surveyPopupInfoConfig->surveyURL + "?device=" + id;
  // The page comes with downloadable content: only a secure one is offered.
  if (OpenUrlHandler::IsValidUrl(address)) {
    // Removing first keeps a second press, after a dialog answered with no or still open, from
    // registering the handlers twice. The two events belong to the dialog class and not to one
    // dialog, so handlers left in place would also hear the answers to later, unrelated dialogs.
    StopListening();
    DialogPanelWindowLogic::OnYesButtonClicked.Add(this, &NivoraSurveyPopup::OnDialogYes);
    DialogPanelWindowLogic::OnNoButtonClicked.Add(this, &NivoraSurveyPopup::OnDialogNo);
    DialogPanelWindowLogic::AskToOpenUrl(address);
  } else {
    Log::Error("Invalid URL: {}", address);
  }
  // The queue goes on at once; the popup stays until the dialog is answered.
  Report();
}

void NivoraSurveyPopup::OnDialogYes(const std::string& windowId) {
  StopListening();
  ExitButton();
}

// The popup stays open, so the player can press either button again; the queue has already been
// told by then.
void NivoraSurveyPopup::OnDialogNo(const std::string& windowId) { StopListening(); }

void NivoraSurveyPopup::CloseButtonPressed() {
  Report();
  ExitButton();
}

void NivoraSurveyPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  // Covers closings that go past the buttons: the handlers are dropped and the queue is told if it
  // wasn't before.
  StopListening();
  Report();
}

void NivoraSurveyPopup::Report() {
  // The exchange empties the member before the callback runs, so a later call, or one made from
  // inside the callback, finds nothing to run. After a press on the take button, for example, the
  // call from WindowHidden has no effect.
  if (const auto done = std::exchange(_surveyPopupCompleteAction, {})) done(false);
}

void NivoraSurveyPopup::StopListening() {
  DialogPanelWindowLogic::OnYesButtonClicked.Remove(this, &NivoraSurveyPopup::OnDialogYes);
  DialogPanelWindowLogic::OnNoButtonClicked.Remove(this, &NivoraSurveyPopup::OnDialogNo);
}

}  // namespace quillmoor
