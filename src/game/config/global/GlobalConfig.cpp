/*
 * Lays the remote settings over the values a configuration already holds, so a missing plain
 * setting falls back to the current one.
 */
#include "game/config/global/GlobalConfig.h"

#include "engine/reflect/Describe.h"
#include "game/config/modifiers/LevelModifiers.h"

namespace quillmoor {

ENGINE_DESCRIBE(GlobalConfig) {}

void GlobalConfig::Read(const Json& json) {
  maxLevels = json["maxLevels"].IntOr(maxLevels);
  lastRoom = json["lastRoom"].IntOr(lastRoom);
  // Modifiers are replaced whole, never merged with the earlier ones.
  if (json["levelModifiers"].IsObject()) {
    levelModifiers = MakeShared<LevelModifiersWrapper>();
    levelModifiers->ReadFrom(json["levelModifiers"]);
  }
  // Both versions change together: one missing inside the object does not keep its earlier value.
  if (const Json& versions = json["gameVersions"]; versions.IsObject()) {
    gameVersions = {versions["minRequiredVersion"].StringOr(),
                    versions["minRecommendedVersion"].StringOr()};
  }
  enableAutomaticWorldUnlock = json["automaticWorldUnlock"].BoolOr(enableAutomaticWorldUnlock);
  sunsetPopupEnabled = json["sunsetPopupEnabled"].BoolOr(sunsetPopupEnabled);
}

}  // namespace quillmoor
