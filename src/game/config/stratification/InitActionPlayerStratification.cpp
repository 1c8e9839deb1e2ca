#include "engine/assets/Assets.h"
#include "game/config/stratification/PlayerStratificationService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

/// Creates the service that sorts players into engagement tiers; without its configuration there
/// is none.
QUILLMOOR_START_UP_STEP(InitActionPlayerStratification, "InitActionMemoryCard")

Routine InitActionPlayerStratification::Perform() {
  const auto config = co_await Assets::Load<PlayerStratificationServiceConfig>(
      PlayerStratificationServiceConfig::kAddress);
  if (config) {
    Service::Set<PlayerStratificationService>(MakeShared<PlayerStratificationService>(
        config, Service::Get<MemoryCard>()->GetPlayerEngagementStratificationSaveData(),
        Service::Get<TimeService>()));
  }
  OnComplete();
}

}  // namespace quillmoor
