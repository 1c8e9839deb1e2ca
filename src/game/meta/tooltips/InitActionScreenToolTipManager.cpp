#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/meta/tooltips/ScreenToolTipManager.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Creates the tooltips of the prize chests.
class InitActionScreenToolTipManager : public InitAction {
  ENGINE_TYPE(InitActionScreenToolTipManager, InitAction)

 public:
  InitActionScreenToolTipManager() : InitAction({"InitActionAssetLoader", "InitActionZura"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionScreenToolTipManager) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionScreenToolTipManager");
}

Routine InitActionScreenToolTipManager::Perform() {
  // Without its settings the game runs on with no tooltips.
  if (const auto data = co_await Assets::Load<ScreenToolTipManagerData>("ScreenToolTipManagerData"))
    Service::Set<ScreenToolTipManager>(
        MakeShared<ScreenToolTipManager>(data, Service::Get<ZuraService>()));
  OnComplete();
}

}  // namespace quillmoor
