#include "local/devices/billing/PaymentSheet.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "local/devices/StandInScreen.h"

namespace local::billing {

ENGINE_DESCRIBE(PaymentSheet) {
  ENGINE_FIELDS(_product, _description, _price, _account, _payLabel);
  ENGINE_METHODS(Pay, Cancel, Decline, PayLater);
}

void PaymentSheet::Show(const Texts& texts, std::function<void(Answer)> answer) {
  const auto sheet = OpenStandInScreen(TemplateName, "The store's payment sheet");
  if (!sheet) return answer(Answer::Cancel);
  const auto logic = sheet->GetComponent<PaymentSheet>();
  logic->_answer = std::move(answer);
  WriteLabel(logic->_product, texts.product);
  WriteLabel(logic->_description, texts.description);
  WriteLabel(logic->_price, texts.price);
  WriteLabel(logic->_account, texts.account);
  WriteLabel(logic->_payLabel, "Pay " + texts.price);
  sheet->SetActive(true);
}

void PaymentSheet::Finish(Answer answer) {
  const auto reply = std::exchange(_answer, nullptr);
  engine::Destroy(sceneObject);
  if (reply) reply(answer);
}

}  // namespace local::billing
