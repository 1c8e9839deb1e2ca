#pragma once

#include "game/match3/levels/goals/collect/AbstractCollectGoal.h"

namespace quillmoor {

/// Collect the entries one after another. Only the current step counts, as soon as a tile is
/// destroyed, and the next one begins once the board has come to rest.
class WinCollectTilesSequential : public AbstractCollectGoal {
  ENGINE_TYPE(WinCollectTilesSequential, AbstractCollectGoal)

 public:
  /// The goal and the index of the step that has just begun; not raised for the first.
  static inline Event<Ref<WinCollectTilesSequential>, int> OnStepReleased;

  int numberOfSequencesCompleted = 0;  ///< The index of the current step.
  bool waitUntilExternal = true;       ///< Whether tiles are ignored between two steps.
  bool isWaiting = false;

  void InitComponent() override;
  /// Also moves on from a step that is complete.
  bool Check() override;
  ValueList GetCondition() const override;
  WinConditionStatusData GetWinConditionStatus() const override;

 protected:
  void InitializeGoalInfo() override;
  int TotalOf(const DestroyTilesPair& entry) const override { return entry.numberRequired; }
  void TileDestroyed(Ref<AbstractTile> tile) override;

 private:
  void ReleaseNextStep();
};

}  // namespace quillmoor
