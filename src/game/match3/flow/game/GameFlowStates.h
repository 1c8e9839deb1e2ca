#pragma once

#include "game/startup/states/FSMState.h"

namespace quillmoor {

class GameFlowLogic;

/// A state of `GameFlowLogic`. Leaving it ends the routines that it started there.
class GameFlowState : public FSMState {
  ENGINE_TYPE(GameFlowState, FSMState)

 public:
  void Init() override;
  void Exit(Shared<FSMState> nextState) override;

 protected:
  /// Remembers the subscription, which then ends when the state is left.
  template <class... Args, class Function>
  void Follow(Event<Args...>& event, Function handler) {
    // The owner is named, as the state outlives its scene for a while.
    _subscriptions.emplace_back(&event, event.Add(_myOwner, std::move(handler)));
  }
  /// Runs the step at the end of the frame.
  void Defer(Action<> step);

  Ref<GameFlowLogic> _myOwner;

 private:
  std::vector<std::pair<EventBase*, DelegateBase>> _subscriptions;  ///< To static events.
};

/// The start sequence: the board, its goals, its tiles, and then the boosts.
class InitGameState : public GameFlowState {
  ENGINE_TYPE(InitGameState, GameFlowState)

 public:
  void Enter(const ValueMap& parameters) override;

 private:
  Routine GameIsReady();
  void ShowOrSkipObjectives();
  void ObjectivePanelGotOut();
  void TheTilesAreOnTheBoard();
  void BoostsApplied();
  void WinStreakEventBoostsApplied();
};

/// Play: starts each board, counts moves, changes boards and runs the lose sequence.
class InGameState : public GameFlowState {
  ENGINE_TYPE(InGameState, GameFlowState)

 public:
  /// Once a level, when the round has become long enough to count as an attempt.
  static inline Event<> OnMinMovesMade;

  void Init() override;
  void Enter(const ValueMap& parameters) override;

 private:
  void StartGame(int boardNumber);
  void CountMove();
  Routine EndBoard();
  void BoardCleaned(int boardNumber);
  void NextBoardLoaded(int boardNumber);
  Routine ShowNextBoard();
  Routine LoseConditionReached();

  int _movesMade = 0;
  bool _onMovesMadeDelegateFired = false;
};

/// After a win: the free fall, then the reward and the record in the save.
class EndingGameState : public GameFlowState {
  ENGINE_TYPE(EndingGameState, GameFlowState)

 public:
  Event<> OnGameProgressSaved;

  /// The end state of the level being played; none out of a level, where asking would make one.
  static Shared<EndingGameState> OfTheLevel();

  void Enter(const ValueMap& parameters) override;
  /// The level ends that long after its win, without a free fall. Call it before the win.
  void DisableFreeFall(float delayedTime);

 private:
  Routine EndWithoutFreeFall();
  void HandleOnFreeFallFinished();
  void SaveProgression();

  bool disableFreeFall = false;
  float delayedTimeforFreeFallDisabled = 0;
};

}  // namespace quillmoor
