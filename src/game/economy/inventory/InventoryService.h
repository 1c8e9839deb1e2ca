#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The player's coins, stars, boosts and lives.
class InventoryService : public Object {
 public:
  /// Each frame; refills lives over time.
  void Update() { NotBuiltYet("economy"); }
  void OnApplicationPause(bool /*paused*/) { NotBuiltYet("economy"); }
  void OnApplicationQuit() { NotBuiltYet("economy"); }
};

}  // namespace quillmoor
