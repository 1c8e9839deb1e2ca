/*
 * Reads the player's place off the state machine's current state, so a place with another pushed
 * over it goes unreported until that one is popped.
 */
#include "game/services/analytics/LocationTracker.h"

#include "game/startup/boot/Service.h"

namespace quillmoor {

bool LocationTracker::IsInStore() {
  // Without a registered tracker the answer is false.
  const auto tracker = Service::Get<LocationTracker>();
  return tracker && tracker->GetCurrentState().As<StoreLocationState>();
}

Shared<LocationTracker::LocationState> LocationTracker::GetCurrentState() const {
  return _stateMachine->GetState().As<LocationState>();
}

std::optional<std::string> LocationTracker::GetLocationZuraId() const {
  const auto state = GetCurrentState();
  return state ? state->GetZuraId() : std::nullopt;
}

}  // namespace quillmoor
