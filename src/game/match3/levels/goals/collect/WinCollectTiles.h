#pragma once

#include "game/match3/levels/goals/collect/AbstractCollectGoal.h"

namespace quillmoor {

/// Collect so many tiles of each entry. A tile counts when its flier reaches the goal panel.
class WinCollectTiles : public AbstractCollectGoal {
  ENGINE_TYPE(WinCollectTiles, AbstractCollectGoal)

 public:
  void InitComponent() override;
  bool Check() override;
  ValueList GetCondition() const override { return {Value(destroyTiles)}; }
  WinConditionStatusData GetWinConditionStatus() const override {
    return StatusDataOf(destroyTiles);
  }

 protected:
  void OnDisable() override { StopListeningToTiles(); }
  void InitializeGoalInfo() override;
  int TotalOf(const DestroyTilesPair& entry) const override { return entry.totalNumberRequired; }
  void TileDestroyed(Ref<AbstractTile> tile) override;

 private:
  void AddUpBoards();
  /// A tile that counts for more (a character raised it) counts as much here as on the display.
  void HandleOnGoalUpdated(Ref<ObjectiveInfoView> display);
  void HandleOnGoalRaised(int tileType, int amount);
  void Collect(Ref<ObjectiveInfoView> display, int amount);
};

}  // namespace quillmoor
