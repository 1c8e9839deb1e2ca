/*
 * Opens a sheet from a template and turns its two buttons into a single answer. Show and
 * AskPassword wrap their different callbacks into the one signature of _answer, and both buttons
 * pass through Finish. A sheet that cannot be opened counts as a refusal, answered inside the call
 * itself.
 */
#include "local/devices/StandInSheet.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"
#include "local/devices/StandInScreen.h"

namespace local {

ENGINE_DESCRIBE(StandInSheet) {
  ENGINE_FIELDS(_title, _body, _acceptLabel, _refuseLabel, _password);
  ENGINE_METHODS(Accept, Refuse);
}

engine::Ref<StandInSheet> StandInSheet::Open(std::string_view templateName, const Texts& texts) {
  const auto sheet = OpenStandInScreen(templateName, "The stand-in screen");
  if (!sheet) return {};
  const auto logic = sheet->GetComponent<StandInSheet>();
  WriteLabel(logic->_title, texts.title);
  WriteLabel(logic->_body, texts.body);
  WriteLabel(logic->_acceptLabel, texts.accept);
  WriteLabel(logic->_refuseLabel, texts.refuse);
  sheet->SetActive(true);
  return logic;
}

void StandInSheet::Show(std::string_view templateName, const Texts& texts, Answer answer) {
  const auto logic = Open(templateName, texts);
  if (!logic) return answer(false);
  logic->_answer = [answer = std::move(answer)](bool accepted, const std::string&) {
    answer(accepted);
  };
}

void StandInSheet::AskPassword(std::string_view templateName, const Texts& texts,
                               PasswordAnswer answer) {
  const auto logic = Open(templateName, texts);
  if (!logic || !logic->_password) {
    if (logic) engine::Log::Error("The stand-in screen \"{}\" has no password field", templateName);
    return answer(std::nullopt);
  }
  logic->_answer = [answer = std::move(answer)](bool accepted, std::string password) {
    // Accepting with nothing typed hands on an empty string, which is distinct from the nullopt of
    // a refusal.
    answer(accepted ? std::optional(std::move(password)) : std::nullopt);
  };
  logic->_password->Focus();
}

void StandInSheet::Finish(bool accepted) {
  // The order matters. Taking the answer out first means a second press finds none, and the
  // password is read before the field is cleared. The answer runs last because it may open another
  // sheet, as the consent layers do.
  const auto answer = std::exchange(_answer, nullptr);
  std::string password = _password ? _password->GetText() : std::string();
  if (_password) _password->SetTextWithoutNotify({});
  engine::Destroy(sceneObject);
  if (answer) answer(accepted, std::move(password));
}

}  // namespace local
