#pragma once

#include "game/match3/flow/Match3Logic.h"

namespace quillmoor {

/// A state of `Match3Logic`'s machine.
class EngineState : public FSMState {
 public:
  void Init() override { _myOwner = owner.As<Match3Logic>(); }
  /// For when the hub is destroyed, which the state outlives for a while: its handlers lapse.
  void Retire() { MarkDestroyed(); }

 protected:
  Ref<Match3Logic> _myOwner;
};

}  // namespace quillmoor
