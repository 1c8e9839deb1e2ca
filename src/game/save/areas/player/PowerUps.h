#pragma once

#include "game/Game.h"
#include "game/economy/items/PowerUp.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// Power-up counts by name. Changing or reading one that was never added is a programming error.
class PowerUps {
 public:
  /// Works on `list`, a member of a record, and reads "powerUps" from the stored items.
  PowerUps(Shared<std::vector<PowerUpsSlot>> list, const Json& storedItems);

  bool ExistsPowerUp(std::string_view name) const { return GetPowerUpSlot(name) != nullptr; }
  /// Adds it with a count of 0; false when it exists.
  bool AddPowerUp(std::string_view name);
  void IncrementPowerUp(std::string_view key, int ammount) { Require(key).quantity += ammount; }
  void DecrementPowerUp(std::string_view key, int ammount) { Require(key).quantity -= ammount; }
  void SetPowerUp(std::string_view key, int ammount) { Require(key).quantity = ammount; }

  /// The stored record, or null. Valid until the next power-up is added.
  PowerUpsSlot* GetPowerUpSlot(std::string_view name) const;
  PowerUp GetPowerUp(std::string_view name) const;
  std::vector<PowerUp> GetAllPowerUps() const;

 private:
  PowerUpsSlot& Require(std::string_view name) const;

  Shared<std::vector<PowerUpsSlot>> _powerUps;
};

/// Reads a stored list of names and quantities.
std::vector<PowerUpsSlot> ReadPowerUpSlots(const Json& storedItems, std::string_view key);

}  // namespace quillmoor::save
