#include "engine/assets/Assets.h"
#include "game/meta/tooltips/ScreenToolTipManager.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Creates the tooltips of the prize chests.
QUILLMOOR_START_UP_STEP(InitActionScreenToolTipManager, "InitActionAssetLoader", "InitActionZura")

Routine InitActionScreenToolTipManager::Perform() {
  // Without its settings the game runs on with no tooltips.
  if (const auto data = co_await Assets::Load<ScreenToolTipManagerData>("ScreenToolTipManagerData"))
    Service::Set<ScreenToolTipManager>(
        MakeShared<ScreenToolTipManager>(data, Service::Get<ZuraService>()));
  OnComplete();
}

}  // namespace quillmoor
