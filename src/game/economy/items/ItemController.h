#pragma once

#include "game/Game.h"
#include "game/economy/items/PowerUp.h"

namespace quillmoor {

struct BoxesJson;

enum class BasicItemsEnum { Gems, Lives, GizmetPowerUp };

/// The legacy items: power-ups, consumables and keys counted by name. Boosts are not among them;
/// see `InventoryService`.
class ItemController : public Component {
  ENGINE_TYPE(ItemController, Component)

 public:
  void InitComponent();

  /// All robot power-ups share one count in the save.
  static std::string GetPowerUpSaveGameName(const std::string& name);
  bool ExistsPowerUp(const std::string& name) const;
  /// Both say whether it was missing; one that exists is left as it is.
  bool AddPowerUp(const std::string& name);
  bool NewPowerUp(const std::string& name, int quantity);
  void SetPowerUp(const std::string& key, int quantity);

  // These throw for a power-up that does not exist.
  void IncrementPowerUp(const std::string& name, int quantity);
  void DecrementPowerUp(const std::string& name, int quantity);
  PowerUp GetPowerUp(const std::string& name) const;
  bool CanUsePowerUp(const std::string& key) const;
  int GetPowerUpUsesLeft(const std::string& key) const;
  void IncrementUsesOfPowerUp(const std::string& key, int quantity);
  void ReduceUsesOfPowerUp(const std::string& key);

  /// Infinite mode lasts until the next scene loads.
  bool IsInInfiniteMode(const std::string& key) const {
    return powerUpKeysInfiniteMode.contains(key);
  }
  void ActivatePowerUpInfiniteMode(const std::string& key);
  void DeactivatePowerUpInfiniteMode(const std::string& key) { powerUpKeysInfiniteMode.erase(key); }

  void AddConsumible(const std::string& key, int value);
  void RemoveConsumible(const std::string& key, int value);
  int GetConsumibleQuantiy(const std::string& key) const;
  int GetKeys(const std::string& chapter) const;
  void AddKey(const std::string& chapter);
  void ClearKeys(const std::string& chapter);

  static std::vector<std::string> GetAllPowerUpsNames();
  /// Null when the configuration has none of that name.
  static const BoxesJson* GetBox(const std::string& name);
  static int GetHardCoinsValueForAnItem(const std::string& name);

 protected:
  void Awake() override;

 private:
  void RequirePowerUp(const std::string& key) const;

  Shared<MemoryCard> _memoryCard;
  std::set<std::string> powerUpKeysInfiniteMode;
};

}  // namespace quillmoor
