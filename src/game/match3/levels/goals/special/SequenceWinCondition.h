#pragma once

#include "game/match3/levels/goals/AbstractWinCondition.h"

namespace quillmoor {

/// A match of one colour and at least so many tiles.
struct TargetMatch {
  ENGINE_STRUCT(TargetMatch)

  int color = 0;
  int matchSize = 3;
};

/// So many targets in a row, each of a drawn colour.
struct RandomColorTargetMatch {
  ENGINE_STRUCT(RandomColorTargetMatch)

  int matchSize = 3;
  int repetitions = 1;
};

/// Make a list of matches in order. The next target begins once the board has come to rest.
class SequenceWinCondition : public AbstractWinCondition {
  ENGINE_TYPE(SequenceWinCondition, AbstractWinCondition)

 public:
  static inline Event<TargetMatch> OnTargetMatchFinished;  ///< Not raised for the last.
  static inline Event<TargetMatch> OnNewTargetMatch;       ///< Not raised for the first.
  static inline Event<> OnAllTargetsFinished;

  bool isWaitingForNextSequence = false;

  /// Nothing once all targets are met.
  std::optional<TargetMatch> currentTargetMatch() const { return _currentTargetMatch; }
  std::optional<TargetMatch> GetCurrentTargetMatch() const { return _currentTargetMatch; }
  int TotalMatchsToDo() const { return static_cast<int>(_sequence.size()); }
  int TotalMatchsDone() const { return _totalMatchsDone; }

  void InitComponent() override;
  bool Check() override { return _totalMatchsDone >= TotalMatchsToDo(); }
  int GetTotalObjectiveCount(std::string_view = {}) const override { return TotalMatchsToDo(); }
  int GetCollectedCount(std::string_view = {}) const override { return _totalMatchsDone; }
  Status winConditionStatus() const override;

 protected:
  void OnDisable() override;
  void InitializeGoalInfo() override { CreateAndInitializeGoalInfo(""); }

 private:
  void InitializeRandomColorSequence();
  int GetRandomColor();
  void FillRandomColorsAvailable();
  void HandleOnDestroyMatch(Shared<Match> match);
  Routine UpdateTarget();

  bool _isRandomColorSequence = true;
  std::vector<RandomColorTargetMatch> _randomColorsSequence;
  std::vector<TargetMatch> _sequence;
  std::vector<int> _randomColorsAvailable;
  int _lastRandomColor = -1;
  int _totalMatchsDone = 0;
  std::optional<TargetMatch> _currentTargetMatch;
};

}  // namespace quillmoor
