#pragma once

#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// A step of a purchase on the store's screen or an offer's popup. The store's events reach the
/// current step, which may replace itself while they are still being raised.
class StoreFlowState : public State {
 public:
  virtual void ScrimPressed() {}

 protected:
  /// Puts `next` in this step's place, as every step does.
  void Become(Shared<State> next) const;
  void Finish() const;
  /// Pops this step when it is still the current one of its machine: what a dialog's answer does.
  Action<> PopIfCurrent();
};

}  // namespace quillmoor
