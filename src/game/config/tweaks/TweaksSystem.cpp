/*
 * Fills the tables of named values from a text asset when the component awakes, and looks up a
 * level's move limit among the integers.
 */
#include "game/config/tweaks/TweaksSystem.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"

namespace quillmoor {

ENGINE_DESCRIBE(TweaksSystem) {
  ENGINE_FIELDS(collectiblesSpawnProbability, marchCollectiblesSpawnProbability, showDebugWarning);
}

void TweaksSystem::Awake() {
  intValues = {};
  floatValues = {};
  stringValues = {};
  const auto defaults = Assets::Get<TextAsset>("TweaksDefaults");
  const Json table = defaults ? Json::Parse(defaults->text, "TweaksDefaults") : Json();
  for (const auto& [key, value] : table["intValues"].Members()) intValues[key] = value.AsInt();
  for (const auto& [key, value] : table["floatValues"].Members())
    floatValues[key] = static_cast<float>(value.AsDouble());
  for (const auto& [key, value] : table["stringValues"].Members())
    stringValues[key] = value.AsString();
  // Set after the asset's strings have been read, so the setting, or its fallback, replaces an
  // entry of the same name.
  stringValues["TimeServers"] = Settings::GetString(
      "tweaks.timeServers",
      "https://time1.quillmoor.test | https://time2.quillmoor.test | https://time3.quillmoor.test");
}

// Level 12 is looked up as "Level12Moves". A missing entry gives nullopt, which a caller can tell
// apart from a stored 0.
std::optional<int> TweaksSystem::LevelMoves(int levelNumber) const {
  const int* moves = intValues.Find("Level" + std::to_string(levelNumber) + "Moves");
  return moves ? std::optional(*moves) : std::nullopt;
}

}  // namespace quillmoor
