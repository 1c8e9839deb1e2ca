/*
 * Joins a life strategy and a level strategy into one game mode. Calls about lives and about the
 * map's progress are forwarded unchanged to the two members, which hold all of this class's own
 * state. What remains is answered here, mostly with fixed values, while loading a level and
 * continuous play are worked out in the source file.
 */
#pragma once

#include "game/meta/world/launch/Match3Strategies.h"

namespace quillmoor {

/// A map's levels, by default the main one's, played for the inventory's lives.
class Match3GameModeDefault : public Object, public IMatch3GameMode {
 public:
  // The inventory goes to the life strategy, the save and the map name to the level strategy. An
  // empty name is passed on as it is, since the level strategy picks the fallback.
  Match3GameModeDefault(Shared<MemoryCard> memoryCard, Shared<InventoryService> inventoryService,
                        std::string alternativeMapName = {})
      : _lifeStrategy(std::move(inventoryService)),
        _levelStrategy(std::move(memoryCard), std::move(alternativeMapName)) {}

  bool HasLife() const override { return _lifeStrategy.HasLife(); }
  int numLives() const override { return _lifeStrategy.numLives(); }
  int maxLives() const override { return _lifeStrategy.maxLives(); }
  void AddLives(int lives, bool allowOverflow) override {
    _lifeStrategy.AddLives(lives, allowOverflow);
  }
  void ConsumeLife() override { _lifeStrategy.ConsumeLife(); }
  void ShowOutOfLivesPopup() override { _lifeStrategy.ShowOutOfLivesPopup(); }

  std::string mapName() const override { return _levelStrategy.mapName(); }
  int nextLevelNumber() const override { return _levelStrategy.nextLevelNumber(); }
  int numLevels() const override { return _levelStrategy.numLevels(); }
  void SetLevelProgress(int newLevel) override { _levelStrategy.SetLevelProgress(newLevel); }
  void ShowEndOfLevelsPopup() override { _levelStrategy.ShowEndOfLevelsPopup(); }

  // Equality still counts as playable: with 50 levels, a next level of 50 gives true and 51 gives
  // false. Both numbers come from virtual calls, so overriding either changes this answer as well.
  bool HasLevelsToPlay() const override { return numLevels() >= nextLevelNumber(); }
  bool HasWonPreviously(int) const override { return false; }
  Task<Shared<LevelInfo>> GetLevelInfo(int levelNumber, std::string newMapName) override;
  Task<Shared<LevelInfo>> GetLevelInfo(const LevelReplacementData& replacement) override;

  bool useContinuousPlayMode() const override;
  bool useWinPopup() const override { return true; }
  bool hasUnlimitedLives() const override { return true; }
  std::string specialZuraLocationID() const override { return {}; }
  bool hasReducedMovesAtEndGame() const override { return true; }
  void UpdatePrelevelPopupParameters(ValueMap&) override {}

 private:
  Match3LifeStrategyDefault _lifeStrategy;
  Match3LevelStrategyDefault _levelStrategy;
};

}  // namespace quillmoor
