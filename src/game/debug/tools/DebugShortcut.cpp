#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"

namespace quillmoor {

/// Opens a debug window when D is pressed, if the debug tools are on.
class DebugShortcut : public Component {
  ENGINE_TYPE(DebugShortcut, Component)

 protected:
  void Awake() override { SetEnabled(platform::Device::DebugToolsEnabled()); }

  void Update() override {
    if (!Input::WasKeyPressed(KeyOf('d')) || Input::IsTextInputActive()) return;
    WindowManager::Instance()->NavigateTo(_windowId, nullptr,
                                          NavigationActionPriority::ExecuteIfReady);
  }

 private:
  std::string _windowId;
};

ENGINE_DESCRIBE(DebugShortcut) { ENGINE_FIELDS(_windowId); }

}  // namespace quillmoor
