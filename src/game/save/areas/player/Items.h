#pragma once

#include "game/Game.h"
#include "game/save/areas/player/PowerUps.h"

namespace quillmoor::save {

/// Key items, consumables and, through `powerUps`, the power-up counts.
class Items : SaveArea {
 public:
  Items(Shared<ZRSlot> record, const Json& jsonDict);

  /// Sets the key's value.
  void AddKey(std::string_view key, int value);
  int GetKey(std::string_view key) const;

  void AddConsumible(std::string_view key, int value);
  /// Never goes below 0.
  void RemoveConsumible(std::string_view key, int value);
  int GetConsumibleQuantity(std::string_view key) const;

  const Shared<PowerUps> powerUps;

 private:
  PowerUpsSlot* FindConsumible(std::string_view key) const;
};

}  // namespace quillmoor::save
