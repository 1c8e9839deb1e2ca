/*
 * Builds the mission service over the memory card's mission save data, registers it and starts the
 * configuration load, then completes a frame later; without a memory card nothing is registered,
 * yet the step still completes.
 */
#include "game/events/missions/MissionService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the mission service.
QUILLMOOR_START_UP_STEP(InitActionMissionSystem, "InitActionZura")

Routine InitActionMissionSystem::Perform() {
  if (const auto memoryCard = Service::Get<MemoryCard>()) {
    const auto missions =
        MakeShared<MissionService>(memoryCard->GetMissionSaveData(), Service::Get<ZuraService>());
    Service::Set<MissionService>(missions);
    missions->FindAllAvailableMissions();
  }
  co_await NextFrame();
  OnComplete();
}

}  // namespace quillmoor
