#pragma once

#include "game/match3/levels/goals/AbstractWinCondition.h"

namespace quillmoor {

/// The root of a board's goals. It raises the win, once, on the first frame on which all of its
/// children have been met.
class MultipleWinConditions : public AbstractWinCondition {
  ENGINE_TYPE(MultipleWinConditions, AbstractWinCondition)

 public:
  std::vector<Ref<AbstractWinCondition>> winConditionsList;
  int tier1 = 20000;
  int tier2 = 40000;
  int tier3 = 60000;
  bool dontRaiseWinCheckedAnyMore = false;

  /// Makes a child goal on an object of its own.
  Ref<AbstractWinCondition> AddGoal(const Type& goalClass, std::string objectName);
  template <class Goal>
  Ref<Goal> AddGoal() {
    return AddGoal(Goal::StaticType(), Goal::StaticType().Name()).template As<Goal>();
  }
  void InitWinConditionList() { winConditionsList.clear(); }
  /// Also destroys the children's objects.
  void ResetChildConditions();

  void InitComponent() override;
  bool Check() override { return isLocked == 0 && AreAllAchieved(); }
  int GetTotalObjectiveCount(std::string_view identifier = {}) const override;
  int GetCollectedCount(std::string_view identifier = {}) const override;
  float CalculateObjectiveProgress() const override;
  std::vector<Ref<AbstractWinCondition>> GetWinConditions() const override;
  ValueList GetCondition() const override;
  bool CheckErrors() override;

 protected:
  void Update() override;
  bool AreAllAchieved() const;

 private:
  float SummedProgress() const;
};

/// The root goal of the game's boards. It pays no heed to locks, and knows the score that earns
/// the player's next star on the level.
class ZRMultipleWinCondition : public MultipleWinConditions {
  ENGINE_TYPE(ZRMultipleWinCondition, MultipleWinConditions)

 public:
  int difficulty = 0;  ///< The stars that the player holds on this level.
  int targetScore = 0;

  void InitComponent() override;
  bool Check() override { return AreAllAchieved(); }
  void SetDifficulty();
};

}  // namespace quillmoor
