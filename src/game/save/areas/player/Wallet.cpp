#include "game/save/areas/player/Wallet.h"

#include <utility>

#include "engine/core/Log.h"

namespace quillmoor::save {

Wallet::Wallet(Shared<ZRSlot> record, const Json& jsonDict) : SaveArea(std::move(record)) {
  if (jsonDict.IsNull() || Deserialize(jsonDict)) return;
  Log::Warning("Issues with deserialization of wallet!");
}

bool Wallet::Deserialize(const Json& jsonDict) {
  if (!jsonDict["wallet"].IsObject()) return jsonDict.Contains("wallet");
  for (const auto& [name, amount] : jsonDict["wallet"].Members()) {
    if (!amount.IsInt() || !std::in_range<int>(amount.AsInt64())) return false;
    SetCurrency(name, amount.AsInt());
  }
  return true;
}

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
