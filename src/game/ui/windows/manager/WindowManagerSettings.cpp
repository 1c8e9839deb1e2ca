/*
 * Loads one shared set of window settings and, by two of its flags, ends the routines and tweens
 * of a given component. LoadSettings() has to finish first: until the asset is stored,
 * StopWorkOf() does nothing.
 */
#include "game/ui/windows/manager/WindowManagerSettings.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"

namespace quillmoor {

ENGINE_DESCRIBE(MemoryManagement) { ENGINE_FIELDS(Category, Delay); }

ENGINE_DESCRIBE(WindowManagerSettings) {
  ENGINE_FIELDS(initPosition, preloadManagement, unloadManagement, effectDownSampleFactor,
                stopAllCoroutines, cancelAllInvokes);
}

Task<> WindowManagerSettingsManager::LoadSettings() {
  settings = co_await Assets::Load<WindowManagerSettings>(WINDOW_MANAGER_SETTINGS_ASSET_KEY);
}

void WindowManagerSettingsManager::StopWorkOf(Component& component, std::string_view logPrefix) {
  if (settings && settings->stopAllCoroutines) {
    Log::Info("{}Stopping all coroutines.", logPrefix);
    component.StopAllRoutines();
  }
  // Tested apart from the routines, so either kind of work can be ended alone.
  if (settings && settings->cancelAllInvokes) {
    Log::Info("{}Cancelling all invokes.", logPrefix);
    tween::Kill(&component);
  }
}

}  // namespace quillmoor
