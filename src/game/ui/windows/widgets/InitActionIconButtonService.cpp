#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

/// Creates the registry of icon buttons.
class InitActionIconButtonService : public InitAction {
  ENGINE_TYPE(InitActionIconButtonService, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionIconButtonService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionIconButtonService");
}

Routine InitActionIconButtonService::Perform() {
  Service::Set<IconButtonService>(MakeShared<IconButtonService>());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
