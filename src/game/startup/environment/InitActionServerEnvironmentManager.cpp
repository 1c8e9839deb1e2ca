#include "engine/reflect/Describe.h"
#include "game/startup/environment/ServerEnvironmentManager.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Names the backend environment.
class InitActionServerEnvironmentManager : public InitAction {
  ENGINE_TYPE(InitActionServerEnvironmentManager, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionServerEnvironmentManager) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionServerEnvironmentManager");
}

Routine InitActionServerEnvironmentManager::Perform() {
  Service::Set<ServerEnvironmentManager>(MakeShared<ServerEnvironmentManager>());
  OnComplete();
  co_await NextFrame();
}

}  // namespace quillmoor
