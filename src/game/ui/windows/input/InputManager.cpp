/*
 * Gates button presses by a set of lock reasons and hands the back key to the newest living owner.
 * While a reason is held, RegisterInput ignores presses and the touch manager's touches are
 * switched off; the window manager's readiness adds and removes one such reason. The back key has
 * flags of its own, and Update does not look at the lock reasons.
 */
#include "game/ui/windows/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/input/InputRestriction.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(InputManager) {}

void InputManager::Awake() {
  Base::Awake();
  sceneObject->KeepAcrossScenes();
  WindowManager::Instance()->OnStateChanged.Add(this, &InputManager::OnWindowManagerStateChanged);
}

void InputManager::OnWindowManagerStateChanged(bool ready) {
  constexpr auto kContext = InputManagerLockContext::WindowManagerAnimating;
  ready ? RemoveLockContext(kContext) : AddLockContext(kContext);
}

void InputManager::AddLockContext(InputManagerLockContext context) {
  if (!std::ranges::count(LockedContexts, context)) LockedContexts.push_back(context);
  CheckContext();
}

void InputManager::RemoveLockContext(InputManagerLockContext context) {
  std::erase(LockedContexts, context);
  CheckContext();
}

// Runs after each add and remove, so listeners can hear the same state twice in a row. Touches are
// switched before the event goes out.
void InputManager::CheckContext() {
  if (const auto touches = BraskInputManager::Instance())
    touches->EnableTouches(LockedContexts.empty());
  State =
      LockedContexts.empty() ? InputManagerState::WaitingForInput : InputManagerState::InputLocked;
  OnStateChanged(State);
}

void InputManager::RegisterInput(Ref<GUIInput> input) {
  if (State == InputManagerState::InputLocked) return;
  for (const Shared<InputRestriction>& restriction : input->restrictions) {
    // The first restriction that fails ends the press, and later ones are not tested.
    if (!restriction->CheckRestriction()) return restriction->ShowLockedMessage();
  }
  input->Action();
}

void InputManager::RegisterAndroidBackButtonCallback(ObjectRef context, Action<> callback) {
  // Releasing first moves an owner that registers again to the top. An empty callback therefore
  // only releases.
  ReleaseAndroidBackButtonCallback(context);
  if (callback) _backButtonStack.push_back({context, std::move(callback)});
}

void InputManager::ReleaseAndroidBackButtonCallback(ObjectRef context) {
  std::erase_if(_backButtonStack, [&](const auto& entry) {
    return entry.context == context || !IsValidConfiguration(entry);
  });
}

void InputManager::LockAndroidBackButton(AndroidBackButtonLockContext flags) {
  androidBackButtonLock = androidBackButtonLock | flags;
}

void InputManager::UnlockAndroidBackButton(AndroidBackButtonLockContext flags) {
  // Clears just the given flags: with 9 held, unlocking 8 leaves 1, and the key stays locked.
  androidBackButtonLock = AndroidBackButtonLockContext(int(androidBackButtonLock) & ~int(flags));
}

void InputManager::Update() {
  if (androidBackButtonLock != AndroidBackButtonLockContext::None ||
      !Input::WasKeyPressed(Key::Back))
    return;
  ReleaseAndroidBackButtonCallback(nullptr);  // Drops those whose owners are gone.
  if (_backButtonStack.empty()) return;
  // Copied, because the callback may release itself and so destroy the stack's entry while it
  // runs.
  const Action<> callback = _backButtonStack.back().callback;
  callback();
}

/// Lets a clip's events lock and unlock input.
class InputLockByAnimatorEvents : public Component {
  ENGINE_TYPE(InputLockByAnimatorEvents, Component)

 public:
  InputManagerLockContext lockContext = InputManagerLockContext::ScreenElementAnimating;

  void LockInputManager() { InputManager::Instance()->AddLockContext(lockContext); }
  void UnlockInputManager() { InputManager::Instance()->RemoveLockContext(lockContext); }
};

ENGINE_DESCRIBE(InputLockByAnimatorEvents) {
  ENGINE_FIELDS(lockContext);
  ENGINE_METHODS(LockInputManager, UnlockInputManager);
}

}  // namespace quillmoor
