#pragma once

#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// Where in the game the player is, as analytics names it: one place, with the store on top of it
/// while that is open.
class LocationTracker : public Object {
 public:
  class LocationState : public State {
   public:
    virtual std::optional<std::string> GetZuraId() const { return {}; }
  };
  class LoadingLocationState : public LocationState {
    std::optional<std::string> GetZuraId() const override { return "loading"; }
  };
  class MetaLocationState : public LocationState {
    std::optional<std::string> GetZuraId() const override { return "meta"; }
  };
  class StoreLocationState : public LocationState {
    std::optional<std::string> GetZuraId() const override { return "store"; }
  };
  class Match3LocationState : public LocationState {
    std::optional<std::string> GetZuraId() const override { return "match3"; }
  };

  static bool IsInStore();

  LocationTracker() { SetLocationState(MakeShared<LoadingLocationState>()); }

  /// Replaces every state.
  void SetLocationState(Shared<LocationState> state) { _stateMachine->SetState(state); }
  void PushLocationState(Shared<LocationState> state) { _stateMachine->PushState(state); }
  void PopLocationState() { _stateMachine->PopState(); }

  /// Both are empty once the last state has been popped.
  Shared<LocationState> GetCurrentState() const;
  std::optional<std::string> GetLocationZuraId() const;

 private:
  Shared<StateMachine> _stateMachine = MakeShared<StateMachine>();
};

}  // namespace quillmoor
