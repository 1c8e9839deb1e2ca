#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// What the player owns of one kind of boost.
struct BoostQuantity {
  int boostCount = 0;
  int unlimitedBoostRemainingTimer = 0;  ///< Seconds, counted from the start time.
  DateTime unlimitedBoostStartTime{};
};

/// The save's boosts by id.
using BoostTable = OrderedMap<std::string, Shared<BoostQuantity>>;

}  // namespace quillmoor
