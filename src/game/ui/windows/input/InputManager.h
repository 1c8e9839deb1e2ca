#pragma once

#include "game/startup/boot/Singleton.h"

namespace quillmoor {

class GUIInput;

/// A reason for locking input. The held ones form a set: one release frees it for every user.
enum class InputManagerLockContext {
  WindowManagerAnimating,
  ScreenElementAnimating,
  GizmetBayMainAnimatingTop,
  CheckingInternet,
  Purchasing,
  MapFlowAction,
  Tutorial,
  Transition,
  QuestProgression,
  LevelLoading,
};

/// Flags that keep the back key from reaching anyone.
enum class AndroidBackButtonLockContext {
  None = 0,
  InputLock = 1,
  Match3Tutorial = 2,
  LoadingScreen = 4,
  Animation = 8,
  UnsupportedByWindow = 16,
  Cinematic = 32,
  LocationLoading = 64,
  LevelLoading = 128,
  All = 0x7FFFFFFF,
};

constexpr auto operator|(AndroidBackButtonLockContext a, AndroidBackButtonLockContext b) {
  return AndroidBackButtonLockContext(int(a) | int(b));
}

enum class InputManagerState { WaitingForInput, InputLocked };

/// The switch for the player's input, and the dispatcher of the back key.
class InputManager : public PersistentSingleton<InputManager> {
  ENGINE_TYPE(InputManager, PersistentSingleton<InputManager>)

 public:
  Event<InputManagerState> OnStateChanged;

  // Read only.
  InputManagerState State = InputManagerState::WaitingForInput;
  std::vector<InputManagerLockContext> LockedContexts;
  AndroidBackButtonLockContext androidBackButtonLock = AndroidBackButtonLockContext::None;

  void AddLockContext(InputManagerLockContext context);
  void RemoveLockContext(InputManagerLockContext context);

  /// Runs a button's action, unless input is locked or one of its restrictions fails.
  void RegisterInput(Ref<GUIInput> input);

  /// The back key goes to the newest callback whose owner lives. An owner has one at a time.
  void RegisterAndroidBackButtonCallback(ObjectRef context, Action<> callback);
  void ReleaseAndroidBackButtonCallback(ObjectRef context);
  void LockAndroidBackButton(AndroidBackButtonLockContext flags);
  void UnlockAndroidBackButton(AndroidBackButtonLockContext flags);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct AndroidBackButtonConfiguration {
    ObjectRef context;
    Action<> callback;
  };
  /// Its owner is alive and it has something to call.
  static bool IsValidConfiguration(const AndroidBackButtonConfiguration& configuration) {
    return configuration.context && configuration.callback;
  }

  void CheckContext();
  void OnWindowManagerStateChanged(bool ready);

  std::vector<AndroidBackButtonConfiguration> _backButtonStack;
};

}  // namespace quillmoor
