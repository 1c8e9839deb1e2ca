#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Where in the game the player is, as analytics names it.
class LocationTracker : public Object {
 public:
  static bool IsInStore() {
    NotBuiltYet("services");
    return false;
  }
};

}  // namespace quillmoor
