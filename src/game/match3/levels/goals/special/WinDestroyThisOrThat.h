#pragma once

#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"

namespace quillmoor {

/// Complete either of two lists of collect entries. The counts are those of the list that is ahead.
class WinDestroyThisOrThat : public AbstractWinCondition {
  ENGINE_TYPE(WinDestroyThisOrThat, AbstractWinCondition)

 public:
  /// The entry that counted a tile.
  static inline Event<Shared<DestroyTilesPair>> OnThisOrThatDestroyedObjectiveTiles;
  /// One tile counted for every entry of the option.
  static inline Event<const DestroyTilesList&> OnThisOrThatDestroyedOptionA;
  static inline Event<const DestroyTilesList&> OnThisOrThatDestroyedOptionB;

  DestroyTilesList destroyTilesOptionA;
  DestroyTilesList destroyTilesOptionB;

  void InitComponent() override;
  bool Check() override { return CheckAtLeastOneOptionDestroyed(); }
  bool CheckAtLeastOneOptionDestroyed() const;
  int GetTotalObjectiveCount(std::string_view identifier = {}) const override;
  int GetCollectedCount(std::string_view identifier = {}) const override;
  Status winConditionStatus() const override;
  ValueList GetCondition() const override { return {Value(AllEntries())}; }

 protected:
  void InitializeGoalInfo() override;

 private:
  struct Tally {
    int current = 0;
    int total = 0;
  };

  DestroyTilesList AllEntries() const;
  Tally CalculateCurrentVsTotal(std::string_view identifier) const;
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void UpdateTileDestroyPairsThisOrThat(Ref<AbstractTile> tile);
};

}  // namespace quillmoor
