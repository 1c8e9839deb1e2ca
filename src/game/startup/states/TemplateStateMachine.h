/*
 * Wraps a `StateMachine` so that callers push, read and listen in terms of one state class. Calls
 * go straight to the inner machine, and its four events are raised again here with their states
 * cast to `T`. The states themselves are given the inner machine, so changes they make through it
 * also reach this wrapper's listeners.
 */
#pragma once

#include "game/Game.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// A `StateMachine` that speaks in states of class `T`; any other state reads as none.
template <class T>
class TemplateStateMachine : public Object {
 public:
  TemplateStateMachine() {
    _internalStateMachine.StateChanged.Add(
        this, [this](Shared<State> state) { StateChanged(state.As<T>()); });
    _internalStateMachine.StateSet.Add(this,
                                       [this](Shared<State> state) { StateSet(state.As<T>()); });
    _internalStateMachine.StatePushed.Add(
        this, [this](Shared<State> state) { StatePushed(state.As<T>()); });
    _internalStateMachine.StatePopped.Add(this, [this](Shared<State> popped, Shared<State> top) {
      StatePopped(popped.As<T>(), top.As<T>());
    });
  }
  // The constructor's handlers capture `this`; a copied inner machine could go on calling the
  // object it was copied from.
  TemplateStateMachine(const TemplateStateMachine&) = delete;

  virtual void SetState(Shared<T> state, bool wipeStateStack = true) {
    _internalStateMachine.SetState(state, wipeStateStack);
  }
  virtual void PushState(Shared<T> state) { _internalStateMachine.PushState(state); }
  virtual void PopState() { _internalStateMachine.PopState(); }
  virtual void Update(float delta) { _internalStateMachine.Update(delta); }

  // None can mean either an empty stack or a top state that is not a `T`.
  Shared<T> GetState() const { return _internalStateMachine.GetState().template As<T>(); }

  std::vector<Shared<T>> GetStateStack() const {
    std::vector<Shared<T>> stack;
    for (const Shared<State>& state : _internalStateMachine.GetStateStack()) {
      // Other states are skipped, so the result can be shorter than the real stack and its indexes
      // may differ.
      if (state.Is<T>()) stack.push_back(state.As<T>());
    }
    return stack;
  }

  template <class U>
  bool ContainsStateType() const {
    return _internalStateMachine.ContainsStateType<U>();
  }
  template <class U>
  Shared<U> GetStateFromStack() const {
    return _internalStateMachine.GetStateFromStack<U>();
  }

  Event<Shared<T>> StateChanged;
  Event<Shared<T>> StateSet;
  Event<Shared<T>> StatePushed;
  Event<Shared<T>, Shared<T>> StatePopped;

 private:
  StateMachine _internalStateMachine;
};

}  // namespace quillmoor
