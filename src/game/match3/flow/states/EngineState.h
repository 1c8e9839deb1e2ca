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

/// Declares the state `Name`, whose whole work is `Enter`; its file defines `Name::Enter` and
/// describes the class. A state with more of its own is written out.
#define QUILLMOOR_MATCH3_STATE(Name)                 \
  class Name : public EngineState {                  \
    ENGINE_TYPE(Name, FSMState)                      \
                                                     \
   public:                                           \
    void Enter(const ValueMap& parameters) override; \
  };

}  // namespace quillmoor
