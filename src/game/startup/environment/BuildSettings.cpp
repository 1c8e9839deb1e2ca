/*
 * Replaces the stored settings with the registered environment's JSON, so that service must be
 * registered first.
 */
#include "game/startup/environment/BuildSettings.h"

#include "game/startup/environment/EnvironmentManager.h"

namespace quillmoor {

void BuildSettings::LoadSettings() {
  _keyValueStore = Json::TryParse(EnvironmentManager::buildSettingsJson()).value_or(Json());
}

}  // namespace quillmoor
