/*
 * Copies the stored currency amounts into the slot's map by name, which the accessors then read
 * and change directly.
 */
#include "game/save/areas/player/Wallet.h"

#include <limits>
#include <utility>

namespace quillmoor::save {

Wallet::Wallet(Shared<ZRSlot> record, const Json& jsonDict) : SaveArea(std::move(record)) {
  if (!jsonDict.IsNull()) Deserialize(jsonDict);
}

// Each amount on its own: a damaged one costs only itself. The game never writes a negative one.
void Wallet::Deserialize(const Json& jsonDict) {
  const Json& stored = jsonDict["wallet"];
  // A save without a wallet is not damage, so it is not reported.
  if (stored.IsNull()) return;
  if (!stored.IsObject()) {
    ReportDamage("The wallet is not an object");
    return;
  }
  for (const auto& [name, amount] : stored.Members()) {
    // The range is checked on 64 bits before AsInt narrows the value: 3000000000 is whole but does
    // not fit a 32-bit int, so it is reported and skipped.
    if (!amount.IsInt() || !std::in_range<int>(amount.AsInt64())) {
      ReportDamage(fmt::format("The wallet's {} is not a whole number the game can hold", name));
      continue;
    }
    SetCurrency(name, ClampStoredCount(amount.AsInt(), 0, std::numeric_limits<int>::max(),
                                       fmt::format("The wallet's {}", name)));
  }
}

// Tells a currency held at 0 from one that is absent; GetCurrency gives 0 for both.
bool Wallet::HasCurrency(std::string_view currencyType) const {
  return slot->wallet.contains(currencyType);
}

int Wallet::GetCurrency(std::string_view currencyType) const {
  return slot->wallet.GetOr(currencyType);
}

void Wallet::SetCurrency(std::string_view currencyType, int newValue) {
  slot->wallet[currencyType] = newValue;
}

void Wallet::RemoveCurrency(std::string_view currencyType) { slot->wallet.erase(currencyType); }

}  // namespace quillmoor::save
