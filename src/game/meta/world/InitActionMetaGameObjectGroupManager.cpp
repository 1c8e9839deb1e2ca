#include "engine/reflect/Describe.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the registry of scene objects by group.
class InitActionMetaGameObjectGroupManager : public InitAction {
  ENGINE_TYPE(InitActionMetaGameObjectGroupManager, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionMetaGameObjectGroupManager) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionMetaGameObjectGroupManager");
}

Routine InitActionMetaGameObjectGroupManager::Perform() {
  Service::Set<MetaGameObjectGroupManager>(MakeShared<MetaGameObjectGroupManager>());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
