#pragma once

#include <optional>

#include "game/match3/config/legacy/LegacyConfigurationData.h"

namespace quillmoor {
namespace legacy {

/// The settings section, with the values that are worked out from it.
struct Settings : SettingsDataJson {
  std::string RewardsBoostVideoAdId() const;
  bool ShowShareGizmets(std::string_view chapterName) const;
  /// The hard-coin price of skipping a wait.
  int GetCostPerMinute(int minutes) const;
  /// The key of the smallest picture that shows `quantity` of an item, or `key` itself.
  std::string GetIconFromKeyAndQuantity(const std::string& key, int quantity) const;
  std::string GetSpriteNameFromKey(std::string_view key) const;

  static std::vector<TimeCostGateJson> DeserializeCostHardCoinsPerTime(std::string_view text);
};

using Initial = InitialDataJson;
using Items = ItemsDataJson;
using Analytics = AnalyticsDataJson;

struct Characters : CharactersJson {
  /// Null when no character has that name.
  const CharacterInfo* GetCharacterInfo(std::string_view name) const;
  /// The name of the serializer class that plays a board character.
  std::string GetCharacterType(std::string_view name) const;
};

struct Tutorials : TutorialsDataJson {
  std::optional<std::vector<std::string>> GetTutorialsForScene(std::string_view sceneName) const;
};

}  // namespace legacy

/// The service over "Configuration.json": settings, starting items and board characters.
class LegacyConfiguration {
 public:
  explicit LegacyConfiguration(const LegacyConfigurationData& data) { UpdateConfiguration(data); }

  void UpdateConfiguration(const LegacyConfigurationData& data);

  legacy::Settings settings;
  legacy::Initial initial;
  legacy::Items items;
  legacy::Characters characters;
};

}  // namespace quillmoor
