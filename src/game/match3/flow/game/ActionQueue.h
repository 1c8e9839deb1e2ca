#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The moments at which others can hold the flow of a level.
enum class ActionMoments {
  None,
  BeforeObjectivePanel,
  AfterTheTilesAreOnTheBoard,
  AfterBoostsApplied,
  AfterWinStreakEventBoostsApplied,
  AfterStartGame,        ///< For each board.
  LoseConditionReached,  ///< Each time a loss is confirmed.
  AfterEndBoard,         ///< For each board.
  BeforeFreeFall,
};

/// Work at one of those moments: `{this, &Panel::FadeIn}`, or an owner and a lambda. It returns
/// true when it has finished at once; otherwise it calls the moment's finish operation later.
class GameFlowAction {
 public:
  template <class Owner, class Class>
  GameFlowAction(const Owner& owner, bool (Class::*method)())
      : _identity(owner, method),
        _run([target = Ref<Class>(&*owner), method] { return ((*target).*method)(); }) {}
  GameFlowAction(ObjectRef owner, std::function<bool()> action)
      : _identity(owner, [] {}), _run(std::move(action)) {}

  bool IsAlive() const { return bool(_identity); }
  bool SameMethod(const GameFlowAction& other) const {
    return _identity.SameMethod(other._identity);
  }
  bool operator==(const GameFlowAction& other) const { return _identity == other._identity; }

  /// An action that fails, or whose owner is gone, counts as finished.
  bool operator()() const;

 private:
  Delegate<> _identity;
  std::function<bool()> _run;
};

/// The actions of one moment, and the step of the flow that waits for all of them.
class ActionQueue {
 public:
  void Add(GameFlowAction action);
  /// Starts the actions in order. `continuation` runs when the last has finished: at once if there
  /// are none.
  void Run(Action<> continuation);
  /// Finishes are counted, not tied to actions; those beyond the number added are ignored.
  void FinishOne();

 private:
  void ContinueIfFinished();

  std::vector<GameFlowAction> _actions;
  Action<> _continuation;
  int _pending = 0;
};

}  // namespace quillmoor
