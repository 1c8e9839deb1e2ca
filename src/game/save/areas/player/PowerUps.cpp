/*
 * Keeps named power-up counts in a list that belongs to the save record. The constructor replaces
 * that list with what ReadPowerUpSlots loads, a reader that Items uses for consumables too.
 * GetPowerUpSlot answers an unknown name with null, and Require turns that null into an exception,
 * so a power-up must be added before its count is read through GetPowerUp or changed.
 */
#include "game/save/areas/player/PowerUps.h"

#include <limits>

#include <algorithm>
#include <stdexcept>

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

std::vector<PowerUpsSlot> ReadPowerUpSlots(const Json& storedItems, std::string_view key) {
  std::vector<PowerUpsSlot> list;
  for (const Json& stored : StoredFields(storedItems).Objects(key)) {
    PowerUpsSlot& entry = list.emplace_back();
    QUILLMOOR_READ_STORED(StoredFields(stored), entry, name, quantity);
    // The name must be read before this, as the report carries it. A stored -4 becomes 0; the
    // upper bound is the largest int, so it cuts nothing.
    entry.quantity = ClampStoredCount(entry.quantity, 0, std::numeric_limits<int>::max(),
                                      fmt::format("The count of the power-up {}", entry.name));
  }
  return list;
}

PowerUps::PowerUps(Shared<std::vector<PowerUpsSlot>> list, const Json& storedItems)
    : _powerUps(std::move(list)) {
  *_powerUps = ReadPowerUpSlots(storedItems, "powerUps");
}

bool PowerUps::AddPowerUp(std::string_view name) {
  if (ExistsPowerUp(name)) return false;
  _powerUps->push_back({std::string(name), 0});
  return true;
}

// Names are compared exactly, and the first match is taken when a loaded list repeats one.
PowerUpsSlot* PowerUps::GetPowerUpSlot(std::string_view name) const {
  const auto found = std::ranges::find(*_powerUps, name, &PowerUpsSlot::name);
  return found == _powerUps->end() ? nullptr : &*found;
}

PowerUp PowerUps::GetPowerUp(std::string_view name) const {
  return {std::string(name), Require(name).quantity};
}

// The counts are copies, in list order; changing them does not touch the save.
std::vector<PowerUp> PowerUps::GetAllPowerUps() const {
  std::vector<PowerUp> all;
  for (const PowerUpsSlot& stored : *_powerUps) all.push_back({stored.name, stored.quantity});
  return all;
}

PowerUpsSlot& PowerUps::Require(std::string_view name) const {
  PowerUpsSlot* stored = GetPowerUpSlot(name);
  if (!stored) throw std::invalid_argument("The power up doesn't exist! " + std::string(name));
  return *stored;
}

}  // namespace quillmoor::save
