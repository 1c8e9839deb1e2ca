#pragma once

#include "game/Game.h"

namespace quillmoor {

class MemoryCard;

/// Asks the player, once, whether the game may track them across apps, and keeps the answer.
class AppTrackingTransparencyService : public Object {
 public:
  /// Reads the stored answer and asks when there is none and the player is old enough.
  Task<> Init(Shared<MemoryCard> /*memoryCard*/) {
    NotBuiltYet("services");
    return CompletedTask();
  }
};

}  // namespace quillmoor
