#pragma once

#include "game/meta/world/launch/IMatch3GameMode.h"

namespace quillmoor {

/// The lives of the player's inventory.
class Match3LifeStrategyDefault : public IMatch3LifeStrategy {
 public:
  explicit Match3LifeStrategyDefault(Shared<InventoryService> inventoryService)
      : _inventoryService(std::move(inventoryService)) {}

  bool HasLife() const override;
  int numLives() const override;
  int maxLives() const override;
  void AddLives(int lives, bool allowOverflow) override;
  void ConsumeLife() override;
  void ShowOutOfLivesPopup() override;

 private:
  Shared<InventoryService> _inventoryService;
};

/// The levels of one map in order, with the progress kept in the save.
class Match3LevelStrategyDefault : public IMatch3LevelStrategy {
 public:
  /// Without a name it plays the main map.
  explicit Match3LevelStrategyDefault(Shared<MemoryCard> memoryCard,
                                      std::string alternativeMapName = {});

  std::string mapName() const override { return _mapName; }
  int nextLevelNumber() const override;
  int numLevels() const override;
  void SetLevelProgress(int newLevel) final;
  void ShowEndOfLevelsPopup() override;

 private:
  Shared<MemoryCard> _memoryCard;
  std::string _mapName;
};

}  // namespace quillmoor
