#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The schedule by which levels open by themselves.
class WorldUnlockAutomationConfig : public Asset {
  ENGINE_TYPE(WorldUnlockAutomationConfig, Asset)

 public:
  std::int64_t startTime = 0;     ///< Seconds since the Unix epoch.
  std::int64_t intervalTime = 0;  ///< Seconds between two unlocks; 0 for never.
  int levelAmountPerWorldUnlock = 0;
  int startLevel = 0;
};

/// How far the main map is unlocked, by server time.
class WorldUnlockAutomationService : public Object {
 public:
  explicit WorldUnlockAutomationService(Shared<WorldUnlockAutomationConfig> config);

  /// Brings `UnlockedLevel` up to date.
  void CalculateUnlockedLevel();

  Shared<WorldUnlockAutomationConfig> Config;
  int UnlockedLevel = 0;
};

}  // namespace quillmoor
