/*
 * Works out from server time how far the levels are open. The constructor computes the value once,
 * so it stands still until CalculateUnlockedLevel runs again. The config must not be null, as it
 * is read at once.
 */
#include "game/meta/world/unlock/WorldUnlockAutomationService.h"

#include "engine/reflect/Describe.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

ENGINE_DESCRIBE(WorldUnlockAutomationConfig) {
  ENGINE_FIELDS(startTime, intervalTime, levelAmountPerWorldUnlock, startLevel);
}

WorldUnlockAutomationService::WorldUnlockAutomationService(
    Shared<WorldUnlockAutomationConfig> config)
    : Config(std::move(config)) {
  CalculateUnlockedLevel();
}

void WorldUnlockAutomationService::CalculateUnlockedLevel() {
  const std::int64_t elapsed =
      Service::Get<TimeService>()->GetServerTimeLocal().ToUnixSeconds() - Config->startTime;
  // Only whole intervals count: 250 seconds at 100 each give 2, so a start level of 20 with 5 per
  // unlock yields 30.
  const std::int64_t intervals = Config->intervalTime == 0 ? 0 : elapsed / Config->intervalTime;
  UnlockedLevel = TruncateToInt(Config->startLevel +
                                static_cast<double>(intervals) * Config->levelAmountPerWorldUnlock);
}

}  // namespace quillmoor
