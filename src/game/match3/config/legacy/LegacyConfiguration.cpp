/*
 * Holds the sections of a parsed configuration and answers questions about them by scanning their
 * vectors afresh on each lookup. A lookup without a match gives a fallback, such as the key
 * itself, an empty string, null or a default class name. UpdateConfiguration replaces the sections
 * with copies, so a pointer from GetCharacterInfo must not be kept across it.
 */
#include "game/match3/config/legacy/LegacyConfiguration.h"

#include "engine/json/Json.h"

namespace quillmoor {
namespace legacy {
namespace {

constexpr int kNoGateCost = 99999;
constexpr int kNoImageQuantity = 9999;

}  // namespace

std::string Settings::RewardsBoostVideoAdId() const {
  return useTestsAdsIds ? testRewardsBoostVideoAdIdAndroid : rewardsBoostVideoAdIdAndroid;
}

bool Settings::ShowShareGizmets(std::string_view chapterName) const {
  return std::ranges::count(shareGizmetsSettings.chapterNamesToShow, chapterName) > 0;
}

// With gates of 60 minutes for 40 and 120 minutes for 70, a wait of 45 costs 40, the cheapest gate
// that is long enough. An empty list leaves `longest` at zero time and zero cost.
int Settings::GetCostPerMinute(int minutes) const {
  int cheapest = kNoGateCost;
  TimeCostGateJson longest;
  for (const TimeCostGateJson& gate : costHardCoinsPerTime) {
    if (gate.time >= minutes) cheapest = std::min(cheapest, gate.cost);
    if (gate.time > longest.time) longest = gate;
  }
  if (cheapest < kNoGateCost) return cheapest;

  // Past the longest gate only whole blocks are charged. With blocks of 30 minutes at 10 each, 200
  // minutes give (200 - 120) / 30 = 2 blocks, so the price is 70 + 20 = 90.
  const int blocks =
      blockOfMinutesAfterLimit == 0 ? 0 : (minutes - longest.time) / blockOfMinutesAfterLimit;
  return longest.cost + blocks * costPerBlock;
}

std::string Settings::GetIconFromKeyAndQuantity(const std::string& key, int quantity) const {
  std::string icon = key;
  int smallest = kNoImageQuantity;
  for (const ItemsQuantityToImageSettings& image : ItemsQuanitityToImageSettings) {
    // With pictures for 10, 50 and 100, a quantity of 30 picks the one for 50, while 101 fits none
    // and leaves the key.
    if (image.name != key || image.quantity < quantity || image.quantity >= smallest) continue;
    smallest = image.quantity;
    icon = image.key;
  }
  return icon;
}

std::string Settings::GetSpriteNameFromKey(std::string_view key) const {
  const auto image = std::ranges::find(atlasImageSettings, key, &AtlasImageSettings::name);
  return image == atlasImageSettings.end() ? "" : image->spriteName;
}

std::vector<TimeCostGateJson> Settings::DeserializeCostHardCoinsPerTime(std::string_view text) {
  const engine::Json entries =
      engine::Json::TryParse(text).value_or(nullptr).Get("costHardCoinsPerTime");
  if (!entries.IsArray()) return {};

  std::vector<TimeCostGateJson> gates;
  for (const engine::Json& entry : entries.Items()) {
    // One entry that is not an object discards the whole list, including the gates already read.
    if (!entry.IsObject()) return {};
    gates.push_back({.time = entry["time"].IntOr(60), .cost = entry["cost"].IntOr(40)});
  }
  return gates;
}

const CharacterInfo* Characters::GetCharacterInfo(std::string_view name) const {
  const auto info = std::ranges::find(charactersInLevels, name, &CharacterInfo::name);
  return info == charactersInLevels.end() ? nullptr : &*info;
}

std::string Characters::GetCharacterType(std::string_view name) const {
  const CharacterInfo* info = GetCharacterInfo(name);
  return info ? info->actionType : "CharacterCollectSerializer";
}

std::optional<std::vector<std::string>> Tutorials::GetTutorialsForScene(
    std::string_view sceneName) const {
  const auto entry = std::ranges::find(scenesTutorials, sceneName, &SceneTutorials::scene);
  // Nullopt means that the scene is not listed; a listed scene can still give an empty list.
  if (entry == scenesTutorials.end()) return std::nullopt;
  return entry->tutorialItems;
}

}  // namespace legacy

void LegacyConfiguration::UpdateConfiguration(const LegacyConfigurationData& data) {
  settings = {data.settings};
  initial = data.initialData;
  items = data.itemsData;
  characters = {data.characters};
}

}  // namespace quillmoor
