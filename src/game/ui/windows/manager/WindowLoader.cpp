/*
 * Creates and destroys the windows' scene objects. The two check methods queue windows by the
 * category in the settings; a delay of kAtOnce works a queue off immediately, while otherwise a
 * daemon takes one window per delay when the manager is ready. Preloads and shows both go through
 * LoadWindow, and UnLoadWindow refuses a window in use whichever path calls it.
 */
#include "game/ui/windows/manager/WindowLoader.h"

#include "engine/assets/Assets.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/config/abtest/ABTestService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

WindowLoader::WindowLoader(Ref<WindowManager> manager, std::vector<Ref<Window>> windows,
                           const WindowManagerSettings& settings)
    : _manager(manager),
      _windows(std::move(windows)),
      _preLoadManagement(settings.preloadManagement),
      _unLoadManagement(settings.unloadManagement) {}

Task<> WindowLoader::LoadWindow(Ref<Window> window) {
  // A new entry holds a default task, which has to count as done for the first load to start. A
  // load that failed is also done with the window unloaded, so the next call tries again.
  Task<>& load = _loads[window];
  if (load.IsDone() && !window->isLoaded()) load = Instantiate(window);
  return load;
}

Task<> WindowLoader::Instantiate(Ref<Window> window) {
  if (const auto abTests = Service::Get<ABTestService>()) abTests->PerformOverrides(window.Lock());
  const auto instance =
      co_await Assets::InstantiateAsync(window->prefabPath, _manager->canvas->transform);
  // Done after a failure too, or the preload daemon would take the same window from the front
  // forever.
  std::erase(_windowsToLoad, window);
  if (instance) Guarded(window->windowId, [&] { window->Load(instance); });
}

bool WindowLoader::IsInUse(Ref<Window> window) const {
  // The second test covers a window that has been chosen but has not begun to show.
  return window->isActive() || _manager->GetActiveWindow(window->windowId) == window;
}

void WindowLoader::UnLoadWindow(Ref<Window> window) {
  // Leaves the queue even if the unload is refused, because the loops that empty the queue depend
  // on it shrinking.
  std::erase(_windowsToUnload, window);
  if (!window->isLoaded() || IsInUse(window)) return;
  Destroy(window->gameObject);
  window->UnLoad();
}

Task<> WindowLoader::ReloadWindow(Ref<Window> window) {
  if (_preLoadManagement.Category == WindowCategory::None) co_return;
  UnLoadWindow(window);
  co_await LoadWindow(window);
  // A window in use was not unloaded above, so it gets no PostReload.
  if (window->isLoaded() && !IsInUse(window)) window->PostReload();
}

std::vector<Ref<Window>> WindowLoader::WindowsOf(WindowCategory category) const {
  const Ref<NavigationWindow> current = _manager->currentWindow;
  std::vector<Ref<Window>> windows;
  if (category == WindowCategory::All) return _windows;
  if (category == WindowCategory::Connected && current) {
    windows.assign(current->ConnectedWindows.begin(), current->ConnectedWindows.end());
  } else if (category == WindowCategory::Specific && current) {
    for (const std::string& id : current->SpecificPreload) {
      if (const auto window = _manager->FindWindow(id)) windows.push_back(window);
    }
  }
  // Empty for None, and for Connected or Specific while there is no current window.
  return windows;
}

void WindowLoader::CheckWindowsToLoad() {
  for (const auto& window : WindowsOf(_preLoadManagement.Category)) {
    if (window->isLoaded() || std::ranges::count(_windowsToLoad, window)) continue;
    _windowsToLoad.push_back(window);
  }
  if (_preLoadManagement.Delay == MemoryManagement::kAtOnce) {
    PreloadAll();
  } else if (!_preloadDaemon) {
    _preloadDaemon = _manager->StartRoutine(PreloadDaemon());
  }
}

void WindowLoader::CheckWindowsToKeepInMemory() {
  // Category All therefore unloads nothing, and None gives up each loaded window that is not in
  // use.
  const auto kept = WindowsOf(_unLoadManagement.Category);
  for (const auto& window : _windows) {
    if (!window->isLoaded() || IsInUse(window) || std::ranges::count(kept, window)) continue;
    if (!std::ranges::count(_windowsToUnload, window)) _windowsToUnload.push_back(window);
  }
  if (_unLoadManagement.Delay == MemoryManagement::kAtOnce) {
    while (!_windowsToUnload.empty()) UnLoadWindow(_windowsToUnload.back());
  } else if (!_unloadDaemon) {
    _unloadDaemon = _manager->StartRoutine(UnloadDaemon());
  }
}

Task<> WindowLoader::PreloadAll() {
  // A copy, because each finished load erases its window from the queue.
  const auto windows = _windowsToLoad;
  for (auto window = windows.rbegin(); window != windows.rend(); ++window)
    co_await LoadWindow(*window);
}

Routine WindowLoader::PreloadDaemon() {
  do {
    co_await Seconds(_preLoadManagement.Delay);
    // While the manager is not ready the window stays queued and another delay passes.
    if (!_windowsToLoad.empty() && _manager->isReady()) co_await LoadWindow(_windowsToLoad.front());
  } while (!_windowsToLoad.empty());
  _manager->OnPreloadDaemonCycleFinish();
}

Routine WindowLoader::UnloadDaemon() {
  bool unloadedAny = false;
  do {
    co_await Seconds(_unLoadManagement.Delay);
    // The jump goes to the loop's condition, so a queue emptied by KeepLoaded during the wait ends
    // the daemon.
    if (_windowsToUnload.empty() || !_manager->isReady()) continue;
    UnLoadWindow(_windowsToUnload.front());
    unloadedAny = true;
  } while (!_windowsToUnload.empty());
  if (unloadedAny) _manager->OnPostUnloadDaemonCycleFinish();
}

}  // namespace quillmoor
