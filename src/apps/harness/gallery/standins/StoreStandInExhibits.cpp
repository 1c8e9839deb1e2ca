// The app store's own sheet, which its desktop stand-in draws over the game when a product is
// bought.
#include "apps/harness/commands/Exhibit.h"
#include "apps/harness/gallery/windows/WindowStage.h"
#include "local/devices/billing/Billing.h"
#include "local/devices/billing/PaymentSheet.h"

namespace harness {
namespace {

namespace billing = local::billing;

std::vector<std::string> ListSheets() {
  std::vector<std::string> products;
  // The names come from the same listing that ShowSheet searches, so a product added to the
  // listing gets its picture with no change here.
  for (const billing::ListedProduct& product : billing::Listing()) products.push_back(product.id);
  return products;
}

void ShowSheet(apps::HeadlessGame& game, const std::string& item) {
  ReachBackdrop(game, Backdrop::home);
  game.StepSeconds(2);
  game.OpenDisplay();
  for (const billing::ListedProduct& product : billing::Listing()) {
    // An id that matches no product shows no sheet and leaves the bare backdrop; the loop runs on
    // after a match, so two products with one id would each call Show.
    if (product.id != item) continue;
    // Only the first of the product's prices is shown, and front() needs the list to hold at least
    // one. The answer callback is empty, so this code does nothing with the buyer's choice.
    billing::PaymentSheet::Show({.product = product.title,
                                 .description = product.description,
                                 .price = billing::PriceText(product.prices.front()),
                                 .account = "Paid with the card ending 4417"},
                                [](billing::Answer) {});
  }
  game.StepSeconds(1);
}

const Registered<Exhibit> kPaymentSheets({"payment-sheet", ListSheets, ShowSheet});

}  // namespace
}  // namespace harness
