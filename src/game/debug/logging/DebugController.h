#pragma once

#include "game/Game.h"
#include "game/startup/boot/Singleton.h"

namespace quillmoor {

/// Which categories of verbose tracing are wanted, as two parallel lists.
class DebugLogConfiguratorAsset : public Asset {
  ENGINE_TYPE(DebugLogConfiguratorAsset, Asset)

 public:
  std::vector<bool> showLogs;
  std::vector<std::string> nameLogs;
};

/// The switch that guards verbose tracing.
class DebugController : public PersistentSingleton<DebugController> {
  ENGINE_TYPE(DebugController, PersistentSingleton<DebugController>)

 public:
  /// Tracing by name is off for every category.
  bool ShowLogs(std::string_view /*name*/) const { return false; }
  bool ShowLogs(int key) const { return debugLogConfiguratorAsset->showLogs.at(key); }

  Shared<DebugLogConfiguratorAsset> debugLogConfiguratorAsset;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
