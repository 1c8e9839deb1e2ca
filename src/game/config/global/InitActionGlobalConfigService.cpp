#include "engine/reflect/Describe.h"
#include "game/config/global/GlobalConfigService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the service of the remote global configuration.
class InitActionGlobalConfigService : public InitAction {
  ENGINE_TYPE(InitActionGlobalConfigService, InitAction)

 public:
  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionGlobalConfigService) {
  type.FullName("Code.Quillmoor.Config.GlobalConfig.InitActionGlobalConfigService");
}

Routine InitActionGlobalConfigService::Perform() {
  Service::Set<GlobalConfigService>(MakeShared<GlobalConfigService>());
  OnComplete();
  co_return;
}

}  // namespace quillmoor
