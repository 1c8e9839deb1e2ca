#include "engine/reflect/Describe.h"
#include "game/common/logging/Debugger.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Goes back, from a button.
class BackButton : public Component {
  ENGINE_TYPE(BackButton, Component)

 public:
  bool force = false;

  void Back() { WindowManager::Instance()->Back(force); }
};

ENGINE_DESCRIBE(BackButton) {
  ENGINE_FIELDS(force);
  ENGINE_METHODS(Back);
}

/// Opens a window, from a button.
class NavigateTo : public Component {
  ENGINE_TYPE(NavigateTo, Component)

 public:
  std::string windowId;

  void navigateTo() {
    WindowManager::Instance()->NavigateTo(windowId);
    if (GUIInput::holdScreenInput) GUIInput::holdScreenInput(this);
  }
};

ENGINE_DESCRIBE(NavigateTo) {
  ENGINE_FIELDS(windowId);
  ENGINE_METHODS(navigateTo);
}

/// Starts the window manager for a scene that has no controller of its own. Once the windows are
/// up, the development log keeps only errors.
class InitWindowManager : public Component {
  ENGINE_TYPE(InitWindowManager, Component)

 public:
  std::string initWindowId;

 protected:
  void Start() override { StartRoutine(InitAndQuietTheLog(initWindowId)); }

 private:
  Routine InitAndQuietTheLog(std::string windowId) {
    co_await WindowManager::Instance()->Init(windowId);
    Debugger::LogLevel = LogLevel::Error;
  }
};

ENGINE_DESCRIBE(InitWindowManager) { ENGINE_FIELDS(initWindowId); }

}  // namespace quillmoor
