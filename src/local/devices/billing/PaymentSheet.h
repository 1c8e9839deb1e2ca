#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "local/devices/billing/Billing.h"

namespace engine {
class Text;
}

namespace local::billing {

/// The store's own sheet over the game, where the player pays for a product, pays later, has the
/// card declined or cancels. It answers once and goes away.
class PaymentSheet : public engine::Component {
  ENGINE_TYPE(PaymentSheet, Component)

 public:
  static constexpr const char* TemplateName = "BillingPaymentSheet";

  struct Texts {
    std::string product;
    std::string description;
    std::string price;
    std::string account;
  };

  /// Kept across scenes until it is answered.
  static void Show(const Texts& texts, std::function<void(Answer)> answer);

  void Pay() { Finish(Answer::Pay); }
  void Cancel() { Finish(Answer::Cancel); }
  void Decline() { Finish(Answer::Decline); }
  void PayLater() { Finish(Answer::PayLater); }

 private:
  void Finish(Answer answer);

  engine::Ref<engine::Text> _product;
  engine::Ref<engine::Text> _description;
  engine::Ref<engine::Text> _price;
  engine::Ref<engine::Text> _account;
  engine::Ref<engine::Text> _payLabel;
  std::function<void(Answer)> _answer;
};

}  // namespace local::billing
