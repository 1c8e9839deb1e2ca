#include "engine/reflect/Describe.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the registry of the story world's controllers.
class InitActionMetaControllersService : public InitAction {
  ENGINE_TYPE(InitActionMetaControllersService, InitAction)

 public:
  InitActionMetaControllersService()
      : InitAction({"InitActionAssetLoader", "InitActionTransitionManager"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionMetaControllersService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionMetaControllersService");
}

Routine InitActionMetaControllersService::Perform() {
  Service::Set<MetaGameService>(MakeShared<MetaGameService>());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
