#pragma once

#include "game/match3/levels/goals/AbstractWinCondition.h"

namespace quillmoor {

class ObstacleGoalSerializer;

/// Collect every obstacle of one kind. A subclass subscribes `CountOne` to its obstacle's signal;
/// its picture, its analytics key and the count of a board record come from its serializer.
class ObstacleGoal : public AbstractWinCondition {
  ENGINE_TYPE(ObstacleGoal, AbstractWinCondition)

 public:
  Shared<const ObstacleGoalSerializer> serializer;

  void InitComponent() override;
  bool Check() override { return _current >= _target; }
  int GetTotalObjectiveCount(std::string_view = {}) const override { return _total; }
  int GetCollectedCount(std::string_view = {}) const override { return _current; }
  Shared<Sprite> GetThumbnail(int index) const override;
  Status winConditionStatus() const override;
  ValueList GetCondition() const override { return {Value(1)}; }

 protected:
  virtual void Subscribe() = 0;
  /// How many meet the goal on this board; by default, the count of its record.
  virtual int CountTarget() const;
  void InitializeGoalInfo() override { CreateAndInitializeGoalInfo(std::to_string(_total)); }
  void CountOne();
  /// Moves the display on.
  void Count(const std::string& changeText);

  int _target = 0;
  int _total = 0;  ///< With the later boards'.
  int _current = 0;
};

}  // namespace quillmoor
