/*
 * Keeps key items and consumables in the save record, and creates the PowerUps view over the same
 * record. Keys sit in a map where a write replaces the value, while consumables sit in a list of
 * named counts where additions add up.
 */
#include "game/save/areas/player/Items.h"

#include <algorithm>

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

// powerUps is built from slot because the base initialiser has already moved record away.
Items::Items(Shared<ZRSlot> record, const Json& jsonDict)
    : SaveArea(std::move(record)),
      powerUps(MakeShared<PowerUps>(Member(slot, slot->items.powerUps), jsonDict["items"])) {
  const StoredFields stored(jsonDict["items"]);
  for (const auto& [key, value] : stored.Members("keys")) AddKey(key, value.IntOr());
  slot->items.consumibles = ReadPowerUpSlots(jsonDict["items"], "consumibles");
}

void Items::AddKey(std::string_view key, int value) { slot->items.keys[key] = value; }

int Items::GetKey(std::string_view key) const { return slot->items.keys.GetOr(key); }

void Items::AddConsumible(std::string_view key, int value) {
  if (PowerUpsSlot* stored = FindConsumible(key)) {
    stored->quantity += value;
  } else {
    slot->items.consumibles.push_back({std::string(key), value});
  }
}

// With 3 in stock, removing 5 leaves 0 and the entry stays listed. An unknown key changes nothing.
void Items::RemoveConsumible(std::string_view key, int value) {
  if (PowerUpsSlot* stored = FindConsumible(key))
    stored->quantity = std::max(stored->quantity - value, 0);
}

int Items::GetConsumibleQuantity(std::string_view key) const {
  const PowerUpsSlot* stored = FindConsumible(key);
  return stored ? stored->quantity : 0;
}

// The pointer leads into the list, so it must not be kept across an AddConsumible, whose push_back
// may move the entries.
PowerUpsSlot* Items::FindConsumible(std::string_view key) const {
  auto& list = slot->items.consumibles;
  const auto found = std::ranges::find(list, key, &PowerUpsSlot::name);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace quillmoor::save
