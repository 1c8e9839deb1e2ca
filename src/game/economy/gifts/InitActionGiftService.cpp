#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the gift service.
class InitActionGiftService : public InitAction {
  ENGINE_TYPE(InitActionGiftService, InitAction)

 public:
  InitActionGiftService()
      : InitAction({"InitActionPopupService", "InitActionTimeService", "InitActionMemoryCard",
                    "InitActionLocalization", "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionGiftService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionGiftService");
}

Routine InitActionGiftService::Perform() {
  NotBuiltYet("economy");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
