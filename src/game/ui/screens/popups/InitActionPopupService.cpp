#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/screens/popups/PopupService.h"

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
  constexpr char kConfigPath[] =
      "Assets/Data/Quillmoor/PopupService/PopupServiceConfigs/PopupServiceConfigDefault.asset";
  if (const auto config = co_await Assets::Load<PopupServiceConfig>(kConfigPath)) {
    Service::Set<PopupService>(MakeShared<PopupService>(config));
  }
  OnComplete();
}

}  // namespace quillmoor
