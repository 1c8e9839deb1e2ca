/*
 * Makes sure the controller has its log settings asset, looking one up by path in Awake when none
 * has been assigned.
 */
#include "game/debug/logging/DebugController.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DebugLogConfiguratorAsset) { ENGINE_FIELDS(showLogs, nameLogs); }

ENGINE_DESCRIBE(DebugController) { ENGINE_FIELDS(debugLogConfiguratorAsset); }

void DebugController::Awake() {
  if (debugLogConfiguratorAsset) return;
  debugLogConfiguratorAsset =
      Assets::Find<DebugLogConfiguratorAsset>("Debug Log Configurator/DebugLogConfigurator");
}

}  // namespace quillmoor
