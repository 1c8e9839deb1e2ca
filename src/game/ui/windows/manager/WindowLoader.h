#pragma once

#include "game/ui/windows/manager/WindowManagerSettings.h"
#include "game/ui/windows/window/Window.h"

#include <map>

namespace quillmoor {

class WindowManager;

/// Gives windows their scene objects, on demand and ahead of time, and takes them away again.
class WindowLoader : public Object {
 public:
  WindowLoader(Ref<WindowManager> manager, std::vector<Ref<Window>> windows,
               const WindowManagerSettings& settings);

  /// Ends when the window is loaded or its template has failed; loads that overlap share one.
  Task<> LoadWindow(Ref<Window> window);
  /// Leaves an active window alone.
  void UnLoadWindow(Ref<Window> window);
  Task<> ReloadWindow(Ref<Window> window);
  /// The window is wanted again.
  void KeepLoaded(Ref<Window> window) { std::erase(_windowsToUnload, window); }

  void CheckWindowsToLoad();
  void CheckWindowsToKeepInMemory();

 private:
  Task<> Instantiate(Ref<Window> window);
  std::vector<Ref<Window>> WindowsOf(WindowCategory category) const;
  bool IsInUse(Ref<Window> window) const;
  Task<> PreloadAll();
  Routine PreloadDaemon();
  Routine UnloadDaemon();

  Ref<WindowManager> _manager;
  std::vector<Ref<Window>> _windows, _windowsToLoad, _windowsToUnload;
  std::map<Ref<Window>, Task<>> _loads;
  MemoryManagement _preLoadManagement, _unLoadManagement;
  RoutineHandle _preloadDaemon, _unloadDaemon;
};

}  // namespace quillmoor
