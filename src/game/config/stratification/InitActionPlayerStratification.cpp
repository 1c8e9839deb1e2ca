#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/config/stratification/PlayerStratificationService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

/// Creates the service that sorts players into engagement tiers; without its configuration there
/// is none.
class InitActionPlayerStratification : public InitAction {
  ENGINE_TYPE(InitActionPlayerStratification, InitAction)

 public:
  InitActionPlayerStratification() : InitAction({"InitActionMemoryCard"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPlayerStratification) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPlayerStratification");
}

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
