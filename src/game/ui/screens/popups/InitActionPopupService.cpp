#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the popup queue.
class InitActionPopupService : public InitAction {
  ENGINE_TYPE(InitActionPopupService, InitAction)

 public:
  InitActionPopupService() : InitAction({"InitActionAssetLoader"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionPopupService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionPopupService");
}

Routine InitActionPopupService::Perform() {
  NotBuiltYet("screens");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
