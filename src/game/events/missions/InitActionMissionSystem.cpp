#include "engine/reflect/Describe.h"
#include "game/events/missions/MissionService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the mission service.
class InitActionMissionSystem : public InitAction {
  ENGINE_TYPE(InitActionMissionSystem, InitAction)

 public:
  InitActionMissionSystem() : InitAction({"InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionMissionSystem) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionMissionSystem");
}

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
