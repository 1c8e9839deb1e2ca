/*
 * Holds the fixed list of products with their prices per market, and turns a price into display
 * text. Amounts stay whole millionths until they are formatted, so the list itself carries no
 * rounding. The billing service looks products up here and picks the price for the phone's
 * country.
 */
#include <cmath>

#include "local/devices/billing/Billing.h"

namespace local::billing {
namespace {

/// Prices in the four markets the store sells in; the rest of the world pays in dollars.
std::vector<Price> Prices(std::int64_t dollars, std::int64_t euros, std::int64_t pounds,
                          std::int64_t pesos) {
  // The dollar price must stay first: the service falls back on the front entry for a country
  // without a price of its own.
  return {
      {"US", "USD", dollars}, {"ES", "EUR", euros}, {"GB", "GBP", pounds}, {"MX", "MXN", pesos}};
}

}  // namespace

// Built once at the first call and unchanged afterwards, so pointers and references into it stay
// valid until the program ends.
const std::vector<ListedProduct>& Listing() {
  // The store's listing for this app: each product the game sells, with its price in each market.
  static const std::vector<ListedProduct> listing = {
      {"com.orvane.quillmoor.coinpack1", "Pouch of Coins", "1,200 coins for the village.", 0,
       Prices(1'990'000, 2'290'000, 1'790'000, 39'000'000)},
      {"com.orvane.quillmoor.coinpack2", "Stacks of Coins", "3,400 coins for the village.", 0,
       Prices(4'990'000, 5'490'000, 4'490'000, 99'000'000)},
      {"com.orvane.quillmoor.coinpack3", "Chest of Coins", "7,500 coins for the village.", 0,
       Prices(9'990'000, 10'990'000, 8'990'000, 199'000'000)},
      {"com.orvane.quillmoor.coinpack4", "Cart of Coins", "16,000 coins for the village.", 0,
       Prices(19'990'000, 21'990'000, 17'990'000, 399'000'000)},
      {"com.orvane.quillmoor.coinpack5", "Otter's Hoard", "44,000 coins for the village.", 0,
       Prices(49'990'000, 54'990'000, 44'990'000, 999'000'000)},
      {"com.orvane.quillmoor.starterbundle", "Newcomer's Basket",
       "Coins, bombs and rainbows to start with.", 0,
       Prices(4'990'000, 5'490'000, 4'490'000, 99'000'000)},
      {"com.orvane.quillmoor.villagebundle", "Village Hamper", "Coins and treats for the village.",
       0, Prices(14'990'000, 16'490'000, 13'490'000, 299'000'000)},
      {"com.orvane.quillmoor.lanternbundle", "Lantern Night Basket",
       "Coins and boosts for the lantern nights.", 0,
       Prices(2'990'000, 3'290'000, 2'790'000, 59'000'000)},
      {"com.orvane.quillmoor.piggybank1", "Piggy Bank", "The coins saved in the piggy bank.", 0,
       Prices(2'990'000, 3'290'000, 2'790'000, 59'000'000)},
  };
  return listing;
}

std::string PriceText(const Price& price) {
  const double amount = static_cast<double>(price.micros) / 1e6;
  if (price.currency == "EUR") {
    std::string text = fmt::format("{:.2f}", amount);
    // Two decimals are always printed, so the point is the third character from the end: 2,290,000
    // millionths give "2.29", where index 1 becomes a comma, and then "2,29 €".
    text[text.size() - 3] = ',';
    return text + " €";
  }
  if (price.currency == "GBP") return fmt::format("£{:.2f}", amount);
  if (price.currency == "MXN") return fmt::format("MX${:.2f}", amount);
  // Every currency not handled above is shown with a plain dollar sign.
  return fmt::format("${:.2f}", amount);
}

}  // namespace local::billing
