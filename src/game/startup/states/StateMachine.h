#pragma once

#include <typeinfo>

#include "game/Game.h"

namespace quillmoor {

/// A state of a `StateMachine`.
class State : public Object {
 public:
  /// When it is pushed or set.
  virtual void Enter() {}
  /// When it is popped, replaced or wiped.
  virtual void Exit() {}
  /// When another state is pushed above it.
  virtual void Disable() {}
  /// When the state above it is popped.
  virtual void Enable() {}
  virtual void Update(float /*delta*/) {}

  void SetStateMachine(Ref<StateMachine> stateMachine) { _stateMachine = stateMachine; }

 protected:
  Ref<StateMachine> _stateMachine;
};

/// A stack of states whose top is the current one. Its owner drives it.
class StateMachine : public Object {
 public:
  /// Replaces the whole stack or, without wiping, only its top.
  virtual void SetState(Shared<State> state, bool wipeStateStack = true);
  virtual void PushState(Shared<State> state);
  /// Does nothing on an empty stack.
  virtual void PopState();
  virtual void Update(float delta);

  /// The top state, or none.
  Shared<State> GetState() const { return _stateStack.empty() ? nullptr : _stateStack.back(); }
  /// Bottom first.
  const std::vector<Shared<State>>& GetStateStack() const { return _stateStack; }

  /// The lowest state whose class is exactly `T`, or none.
  template <class T>
  Shared<T> GetStateFromStack() const {
    return FindExact(typeid(T)).template As<T>();
  }
  template <class T>
  bool ContainsStateType() const {
    return FindExact(typeid(T)) != nullptr;
  }

  Event<Shared<State>> StateChanged;
  Event<Shared<State>> StateSet;
  Event<Shared<State>> StatePushed;
  /// The popped state and the new top.
  Event<Shared<State>, Shared<State>> StatePopped;

 protected:
  /// Runs just before a pushed state's `Enter`.
  virtual void InitState(Shared<State> /*state*/) {}

 private:
  Shared<State> FindExact(const std::type_info& type) const;
  void ExitAndRemove(Shared<State> state);

  std::vector<Shared<State>> _stateStack;
};

/// Passes what happened on to the machine's current state, when there is a machine and its current
/// state is a `T`: `TellState(_machine, &StoreState::PurchaseFailed, product, failure)`.
template <class T, class... Params, class... Args>
void TellState(const Shared<StateMachine>& machine, void (T::*call)(Params...), Args&&... args) {
  if (!machine) return;
  if (const Shared<T> state = machine->GetState().As<T>())
    (state.get()->*call)(std::forward<Args>(args)...);
}

}  // namespace quillmoor
