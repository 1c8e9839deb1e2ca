#include "local/devices/StandInSheet.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace local {

ENGINE_DESCRIBE(StandInSheet) {
  ENGINE_FIELDS(_title, _body, _acceptLabel, _refuseLabel);
  ENGINE_METHODS(Accept, Refuse);
}

void StandInSheet::Show(std::string_view templateName, const Texts& texts, Answer answer) {
  const auto original = engine::Assets::Find<engine::SceneObject>(templateName);
  if (!original) {
    engine::Log::Error("The stand-in screen \"{}\" is missing", templateName);
    return answer(false);
  }
  const engine::Ref<engine::SceneObject> sheet = engine::Instantiate(original);
  sheet->KeepAcrossScenes();
  const auto logic = sheet->GetComponent<StandInSheet>();
  logic->_answer = std::move(answer);
  const auto write = [](engine::Ref<engine::Text> label, const std::string& text) {
    if (label) label->SetText(text);
  };
  write(logic->_title, texts.title);
  write(logic->_body, texts.body);
  write(logic->_acceptLabel, texts.accept);
  write(logic->_refuseLabel, texts.refuse);
  sheet->SetActive(true);
}

void StandInSheet::Finish(bool accepted) {
  const Answer answer = std::exchange(_answer, nullptr);
  engine::Destroy(sceneObject);
  if (answer) answer(accepted);
}

}  // namespace local
