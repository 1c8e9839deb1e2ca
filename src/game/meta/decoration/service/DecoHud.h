#pragma once

#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

/// The top HUD, or none while there is no window canvas to put it on.
inline Ref<TopHudController> DecoTopHud() {
  return WindowManager::IsInstanceValid() && WindowManager::Instance()->canvas
             ? TopHudController::instance()
             : nullptr;
}

}  // namespace quillmoor
