#pragma once

#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/tiles/ObjectiveTileData.h"

namespace quillmoor {

/// What the goals with a list of collect entries share. They hear of destroyed tiles from the
/// moment the board is prepared.
class AbstractCollectGoal : public AbstractWinCondition {
  ENGINE_TYPE(AbstractCollectGoal, AbstractWinCondition)

 public:
  DestroyTilesList destroyTiles;

  void InitComponent() override;
  int GetTotalObjectiveCount(std::string_view identifier = {}) const override;
  int GetCollectedCount(std::string_view identifier = {}) const override;
  Shared<Sprite> GetThumbnail(int index) const override;
  Status winConditionStatus() const override;
  bool CheckErrors() override;
  std::vector<ObjectiveTileData> GetObjectiveTiles() const {
    return ObjectiveTilesOf(destroyTiles);
  }

  /// The first entry whose sprite has that name; all of them when there is none.
  static DestroyTilesList RangeOf(const DestroyTilesList& entries, std::string_view identifier);
  static std::vector<ObjectiveTileData> ObjectiveTilesOf(const DestroyTilesList& entries);
  static Status StatusOf(const DestroyTilesList& entries);

 protected:
  /// How many an entry's display counts down from.
  virtual int TotalOf(const DestroyTilesPair& entry) const = 0;
  /// Runs in the turn's basic phase, for each tile that the turn destroyed.
  virtual void TileDestroyed(Ref<AbstractTile> tile) = 0;
  void StopListeningToTiles();
  static WinConditionStatusData StatusDataOf(const DestroyTilesList& entries);

 private:
  void HandleOnBoardPreparedToWork();
  void OnAnyTileDestroyed(Ref<AbstractTile> tile);
};

}  // namespace quillmoor
