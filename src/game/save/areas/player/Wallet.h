#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// Currency amounts by name: "COINS", "STARS" and the currencies of live events.
class Wallet : SaveArea {
 public:
  Wallet(Shared<ZRSlot> record, const Json& jsonDict);

  bool HasCurrency(std::string_view currencyType) const;
  /// 0 for a currency the player has never had.
  int GetCurrency(std::string_view currencyType) const;
  void SetCurrency(std::string_view currencyType, int newValue);
  void RemoveCurrency(std::string_view currencyType);

 private:
  void Deserialize(const Json& jsonDict);
};

}  // namespace quillmoor::save
