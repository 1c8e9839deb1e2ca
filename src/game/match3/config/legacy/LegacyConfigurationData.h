/*
 * Plain data records that mirror the nesting of the JSON, from LegacyConfigurationData down to
 * single rewards and characters. Numbers, flags and enums carry initializers, so a default-built
 * record is fully defined and stands for a section with no keys. Parse fills the records, and
 * LegacyConfiguration then copies four of the sections. Its Settings and Characters structs derive
 * from records here to add lookups and are built from them in braces, so the records must stay
 * copyable.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "game/config/difficulty/DynamicDifficultyRules.h"

/// The records of "Configuration.json". Members are spelled as the file spells its keys.
namespace quillmoor {

// Shared by rewards, boxes and map characters, each with its own default: Currency for a reward,
// Chest for a box, Character for a map character.
enum class FamilyRewards { Currency, PowerUp, Chest, Character, Consumible, Mission };
enum class BasicItemType { NONE, NORMALPOWERUP, GIZMETPOWERUP };
enum class CurrencyEnum { SoftCoins, HardCoins };

struct AtlasImageSettings {
  ENGINE_STRUCT(AtlasImageSettings)

  std::string name, spriteName;
};

// An item may have several records with the same name, one for each picture. A picture serves
// amounts up to its `quantity`, and the lookup takes the smallest that suffices.
struct ItemsQuantityToImageSettings {
  ENGINE_STRUCT(ItemsQuantityToImageSettings)

  std::string name;
  int quantity = 0;
  std::string key;
};

struct RateSettings {
  ENGINE_STRUCT(RateSettings)

  int minLevel = 0, minDaysToShow = 0, minVersion = 0, levelsWinThreshold = 0;
  std::string iosAppId, androidAppId, amazonAppId;
};

struct TipsSettings {
  ENGINE_STRUCT(TipsSettings)

  std::vector<std::string> scenesToIgnoreReset;
};

struct ComingSoonSettings {
  ENGINE_STRUCT(ComingSoonSettings)

  std::string chapterName;
  int levelNumber = 0;
  bool endgame = false;
};

struct ShareGizmetsSettings {
  ENGINE_STRUCT(ShareGizmetsSettings)

  std::vector<std::string> chapterNamesToShow;
};

// GetCostPerMinute starts from a default-built gate, so the zeros matter: the first gate with a
// positive time replaces it. DeserializeCostHardCoinsPerTime names the members in this order,
// which designated initializers require.
struct TimeCostGateJson {
  ENGINE_STRUCT(TimeCostGateJson)

  int time = 0;  ///< Minutes.
  int cost = 0;  ///< Hard coins.
};

struct SettingsDataJson {
  ENGINE_STRUCT(SettingsDataJson)

  int bundlesSize = 0;
  bool enableTimeCheating = false;
  int MaxLives = 0, RegenerationTimeInSeconds = 0, CostOfLifeRefill = 0;
  int oldSavedGameDefaultSoftCoins = 0;
  std::vector<AtlasImageSettings> atlasImageSettings;
  std::vector<ItemsQuantityToImageSettings> ItemsQuanitityToImageSettings;
  RateSettings rateSettings;
  TipsSettings tipSettings;
  ComingSoonSettings comingSoonSettings;
  ShareGizmetsSettings shareGizmetsSettings;
  float timeUntilBuyWithHardCoins = 0, costToBuyWithHardCoins = 0;
  // Need not be sorted, because the price lookup scans the whole list for both the cheapest
  // fitting gate and the longest one.
  std::vector<TimeCostGateJson> costHardCoinsPerTime;
  // Used for waits longer than the longest gate. A block length of 0 adds no surcharge, and the
  // lookup tests for it before dividing.
  int blockOfMinutesAfterLimit = 0, costPerBlock = 0;
  bool autoOpenMissionsPopup = false;
  std::string masterDifficultyPopupChapter;
  bool dynamicDifficultyEnabled = false;
  DynamicDifficultyConfigurationByTimeSpan globalTimeSpanConfiguration;
  DynamicDifficultyConfiguration globalRetriesConfiguration;
  std::string rewardsBoostVideoAdIdIOS, rewardsBoostVideoAdIdAndroid;
  // Switches RewardsBoostVideoAdId from the regular Android id to the test one.
  bool useTestsAdsIds = false;
  std::string testRewardsBoostVideoAdIdIOS, testRewardsBoostVideoAdIdAndroid;
  std::string itunesAppId, minProgressionChapterIndex;
  int minProgressionLevelIndex = 0;
  float maxPaymentForAdsDisplay = 0, initialChance = 0, baseChance = 0, chanceIncrement = 0;
  float rewardTimeInMinutes = 0, rewardMultiplier = 0, coolDownTimeBetweenVideos = 0;
  bool enableVideoAds = false;
};

struct InitialPowerUp {
  ENGINE_STRUCT(InitialPowerUp)

  std::string name;
  int initialAmmount = 0;
};

struct InitialDataJson {
  ENGINE_STRUCT(InitialDataJson)

  int softCoins = 0, hardCoins = 0;
  std::vector<InitialPowerUp> powerUps;
};

struct ItemReward {
  ENGINE_STRUCT(ItemReward)

  std::string name;
  int valueInHardCoins = 0;
  FamilyRewards family = FamilyRewards::Currency;
};

struct BasicItemDataJson {
  ENGINE_STRUCT(BasicItemDataJson)

  std::string name;
  BasicItemType itemType = BasicItemType::NONE;
  CurrencyEnum key = CurrencyEnum::SoftCoins;
  int cost = 0;
  std::string assetBundle;
};

struct BoxReward {
  ENGINE_STRUCT(BoxReward)

  std::string itemRewards;
  FamilyRewards family = FamilyRewards::Currency;
  int quantity = 0, percent = 0;
};

// Carries no name or number, so its position in `boxVariant` is what tells it from the others.
struct BoxVariant {
  ENGINE_STRUCT(BoxVariant)

  std::vector<BoxReward> BoxPossibleRewards;
};

struct BoxesJson {
  ENGINE_STRUCT(BoxesJson)

  std::string name, prefabName, assetBundle;
  FamilyRewards family = FamilyRewards::Chest;
  int ammount = 0;
  std::vector<BoxVariant> boxVariant;
};

struct ItemsDataJson {
  ENGINE_STRUCT(ItemsDataJson)

  std::vector<ItemReward> itemRewards;
  std::vector<BasicItemDataJson> powerUps;
  std::string gizmetsPowerUpNameForSaveGame = "Gizmet";
  std::vector<BoxesJson> boxes;
};

struct FTUEConfig {
  ENGINE_STRUCT(FTUEConfig)

  std::string ftueVersion = "1";
  std::vector<std::string> ftueSteps;
};

struct AnalyticsDataJson {
  ENGINE_STRUCT(AnalyticsDataJson)

  FTUEConfig ftueConfig;
};

// GetCharacterInfo searches by `name` and takes the first match, so it does not reach a second
// record with the same name. GetCharacterType returns `actionType` as it stands, even when it is
// empty.
struct CharacterInfo {
  ENGINE_STRUCT(CharacterInfo)

  std::string name, actionType;
  bool isInmortal = false, needSelectTarget = false, needMoveAroundCharacters = false;
  bool needExpandBoard = false, needThrowGraphicAtCharacter = false;
};

struct CharactersInMapLevel {
  ENGINE_STRUCT(CharactersInMapLevel)

  int totalXP = 0;
  std::vector<int> missions;
  std::vector<std::string> rewards;
};

struct CharactersInMap {
  ENGINE_STRUCT(CharactersInMap)

  std::string name;
  FamilyRewards family = FamilyRewards::Character;
  std::string description, planet, icon;
  std::vector<CharactersInMapLevel> levels;
};

struct CharactersJson {
  ENGINE_STRUCT(CharactersJson)

  std::vector<CharacterInfo> charactersInLevels;
  std::vector<CharactersInMap> charactersInMap;
};

// Scene names are compared exactly, and the first record for a scene wins.
struct SceneTutorials {
  ENGINE_STRUCT(SceneTutorials)

  std::string scene;
  std::vector<std::string> tutorialItems;
};

struct TutorialsDataJson {
  ENGINE_STRUCT(TutorialsDataJson)

  std::vector<SceneTutorials> scenesTutorials;
};

// LegacyConfiguration copies the settings, initial data, items and characters; `version`,
// `analyticsData` and `tutorialsData` stay in this record.
struct LegacyConfigurationData {
  ENGINE_STRUCT(LegacyConfigurationData)

  int version = 0;
  SettingsDataJson settings;
  InitialDataJson initialData;
  ItemsDataJson itemsData;
  AnalyticsDataJson analyticsData;
  CharactersJson characters;
  TutorialsDataJson tutorialsData;

  /// Every key is optional. Throws a JsonError for malformed text.
  static LegacyConfigurationData Parse(std::string_view text);
};

}  // namespace quillmoor
