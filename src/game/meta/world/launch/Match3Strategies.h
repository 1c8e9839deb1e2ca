#pragma once

#include "game/meta/world/launch/IMatch3GameMode.h"

namespace quillmoor {

class EventDataMatch3;
class EventInstanceMatch3;
class InventoryService;
class MemoryCard;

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

/// The same on whichever map a live event names at the time.
class Match3LevelStrategyEvent : public Match3LevelStrategyDefault {
 public:
  Match3LevelStrategyEvent(Shared<MemoryCard> memoryCard, Shared<EventDataMatch3> eventData,
                           Ref<EventInstanceMatch3> eventInstance)
      : Match3LevelStrategyDefault(std::move(memoryCard)),
        _eventData(std::move(eventData)),
        _eventInstance(eventInstance) {}

  std::string mapName() const override;

 protected:
  Shared<EventDataMatch3> _eventData;
  Ref<EventInstanceMatch3> _eventInstance;
};

/// Counts levels along the event's prize track, one for each step of progress.
class Match3LevelStrategyEventProgression : public Match3LevelStrategyEvent {
 public:
  using Match3LevelStrategyEvent::Match3LevelStrategyEvent;

  int nextLevelNumber() const override;
  int numLevels() const override;
};

/// The levels of the event for players who have finished the main map.
class Match3LevelStrategyEventEndOfContent : public Match3LevelStrategyEventProgression {
 public:
  using Match3LevelStrategyEventProgression::Match3LevelStrategyEventProgression;
};

}  // namespace quillmoor
