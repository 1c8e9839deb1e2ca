#include "local/devices/billing/PaymentSheet.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"

namespace local::billing {

ENGINE_DESCRIBE(PaymentSheet) {
  ENGINE_FIELDS(_product, _description, _price, _account, _payLabel);
  ENGINE_METHODS(Pay, Cancel, Decline, PayLater);
}

void PaymentSheet::Show(const Texts& texts, std::function<void(Answer)> answer) {
  const auto original = engine::Assets::Find<engine::SceneObject>(TemplateName);
  if (!original) {
    engine::Log::Error("The store's payment sheet \"{}\" is missing", TemplateName);
    return answer(Answer::Cancel);
  }
  const engine::Ref<engine::SceneObject> sheet = engine::Instantiate(original);
  sheet->KeepAcrossScenes();
  const auto logic = sheet->GetComponent<PaymentSheet>();
  logic->_answer = std::move(answer);
  const auto write = [](engine::Ref<engine::Text> label, const std::string& text) {
    if (label) label->SetText(text);
  };
  write(logic->_product, texts.product);
  write(logic->_description, texts.description);
  write(logic->_price, texts.price);
  write(logic->_account, texts.account);
  write(logic->_payLabel, "Pay " + texts.price);
  sheet->SetActive(true);
}

void PaymentSheet::Finish(Answer answer) {
  const auto reply = std::exchange(_answer, nullptr);
  engine::Destroy(sceneObject);
  if (reply) reply(answer);
}

}  // namespace local::billing
