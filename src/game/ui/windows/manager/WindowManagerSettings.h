#pragma once

#include "game/Game.h"

namespace quillmoor {

enum class WindowCategory { None, Specific, Connected, All };

/// Which windows to load ahead, or to keep loaded.
struct MemoryManagement {
  ENGINE_STRUCT(MemoryManagement)

  static constexpr float kAtOnce = -1;

  WindowCategory Category = WindowCategory::None;
  float Delay = kAtOnce;  ///< Seconds between two windows.
};

class WindowManagerSettings : public Asset {
  ENGINE_TYPE(WindowManagerSettings, Asset)

 public:
  Vec3 initPosition{};
  MemoryManagement preloadManagement;
  MemoryManagement unloadManagement;
  int effectDownSampleFactor = 1;
  /// Whether a window's logic and configurator lose their routines and delayed calls as it hides.
  bool stopAllCoroutines = false;
  bool cancelAllInvokes = false;
};

class WindowManagerSettingsManager {
 public:
  static constexpr std::string_view WINDOW_MANAGER_SETTINGS_ASSET_KEY =
      "WindowManagerSettings.asset";

  static inline Shared<WindowManagerSettings> settings;

  static Task<> LoadSettings();
  /// Ends what the settings want ended of a hidden window's component.
  static void StopWorkOf(Component& component, std::string_view logPrefix);
};

}  // namespace quillmoor
