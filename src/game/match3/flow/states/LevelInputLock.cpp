/*
 * Closes three ways of input together, the input manager's lock context, the Android back button
 * and the event systems, and Release opens the same three again.
 */
#include "game/match3/flow/states/LevelInputLock.h"

#include "engine/ui/events/EventSystem.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {
namespace {

void EnableEventSystems(bool enabled) {
  // The systems are looked up anew on each call, so one added after Take is not switched off.
  for (const Ref<EventSystem>& system : FindComponents<EventSystem>()) system->SetEnabled(enabled);
}

}  // namespace

void LevelInputLock::Take() {
  InputManager::Instance()->AddLockContext(InputManagerLockContext::LevelLoading);
  InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::LevelLoading);
  EnableEventSystems(false);
}

void LevelInputLock::Release() {
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::LevelLoading);
  InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::LevelLoading);
  EnableEventSystems(true);
}

}  // namespace quillmoor
