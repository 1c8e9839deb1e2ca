/*
 * Pairs a win condition on cleared layers with the serializer that describes it in a level
 * document. Both carry a LayerClearList: the serializer takes a JSON payload in Deserialize and is
 * handed the level's MultipleWinConditions in UpdateWinCondition, while the goal answers the
 * checks, counts and status queries of its base class. The identifier of the two count methods is
 * optional, so a caller may ask without naming one.
 */
#pragma once

#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/goals/ConditionSerializers.h"
#include "game/match3/levels/goals/layers/LayerClearPair.h"

namespace quillmoor {

/// Clear so many layers of each entry's name from the board's cells.
class WinClearLayers : public AbstractWinCondition {
  ENGINE_TYPE(WinClearLayers, AbstractWinCondition)

 public:
  /// Raised once for each entry.
  static inline Event<Shared<LayerClearPair>> OnLayerObjectiveComplete;

  LayerClearList layerClearPairs;

  void InitComponent() override;
  bool Check() override;
  int GetTotalObjectiveCount(std::string_view identifier = {}) const override;
  int GetCollectedCount(std::string_view identifier = {}) const override;
  Shared<Sprite> GetThumbnail(int index) const override;
  Status winConditionStatus() const override;
  WinConditionStatusData GetWinConditionStatus() const override;
  // The whole list travels as a single Value, so a reader gets one element however many entries
  // the goal has.
  ValueList GetCondition() const override { return {Value(layerClearPairs)}; }
  bool CheckErrors() override;

 protected:
  void OnDisable() override;
  void InitializeGoalInfo() override;

 private:
  void AddUpBoards();
  void HandleOnBoardPreparedToWork();
  void HandleOnGoalUpdated(Ref<ObjectiveInfoView> display);
  void CountClear(const std::string& layerName, CountBehavior behavior);

  LayerClearList _completedPairs;
  bool _initialized = false;
};

class WinLayerClearSerializer : public AbstractWinConditionSerializer {
  ENGINE_TYPE(WinLayerClearSerializer, AbstractWinConditionSerializer)

 public:
  static constexpr const char* COLLECT_WIN_CONDITION_TITLE = "win_cond_title_clear";

  LayerClearList layerClearPairs;

  WinConditionData GetData() const override;
  void Deserialize(const Json& payload) override;
  void UpdateWinCondition(MultipleWinConditions& root) const override;
};

}  // namespace quillmoor
