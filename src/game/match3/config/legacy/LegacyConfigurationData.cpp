/*
 * Lists the fields of the configuration records for reflection and turns JSON text into those
 * records. Parse builds a Json tree first and then has FromJson fill a LegacyConfigurationData,
 * whose sections hold the smaller records. A record is described after those of this file that it
 * contains, so the root comes last. The names given here double as JSON keys, so renaming a member
 * breaks the match with existing data.
 */
#include "game/match3/config/legacy/LegacyConfigurationData.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AtlasImageSettings) { ENGINE_FIELDS(name, spriteName); }
ENGINE_DESCRIBE(ItemsQuantityToImageSettings) { ENGINE_FIELDS(name, quantity, key); }
ENGINE_DESCRIBE(RateSettings) {
  ENGINE_FIELDS(minLevel, minDaysToShow, minVersion, levelsWinThreshold, iosAppId, androidAppId,
                amazonAppId);
}
ENGINE_DESCRIBE(TipsSettings) { ENGINE_FIELDS(scenesToIgnoreReset); }
ENGINE_DESCRIBE(ComingSoonSettings) { ENGINE_FIELDS(chapterName, levelNumber, endgame); }
ENGINE_DESCRIBE(ShareGizmetsSettings) { ENGINE_FIELDS(chapterNamesToShow); }
ENGINE_DESCRIBE(TimeCostGateJson) { ENGINE_FIELDS(time, cost); }
// A new setting needs both a member in the struct and an entry here. With the member alone it
// would keep its default, whatever the text says.
ENGINE_DESCRIBE(SettingsDataJson) {
  ENGINE_FIELDS(bundlesSize, enableTimeCheating, MaxLives, RegenerationTimeInSeconds,
                CostOfLifeRefill, oldSavedGameDefaultSoftCoins, atlasImageSettings,
                ItemsQuanitityToImageSettings, rateSettings, tipSettings, comingSoonSettings,
                shareGizmetsSettings, timeUntilBuyWithHardCoins, costToBuyWithHardCoins,
                costHardCoinsPerTime, blockOfMinutesAfterLimit, costPerBlock, autoOpenMissionsPopup,
                masterDifficultyPopupChapter, dynamicDifficultyEnabled, globalTimeSpanConfiguration,
                globalRetriesConfiguration, rewardsBoostVideoAdIdIOS, rewardsBoostVideoAdIdAndroid,
                useTestsAdsIds, testRewardsBoostVideoAdIdIOS, testRewardsBoostVideoAdIdAndroid,
                itunesAppId, minProgressionChapterIndex, minProgressionLevelIndex,
                maxPaymentForAdsDisplay, initialChance, baseChance, chanceIncrement,
                rewardTimeInMinutes, rewardMultiplier, coolDownTimeBetweenVideos, enableVideoAds);
}
ENGINE_DESCRIBE(InitialPowerUp) { ENGINE_FIELDS(name, initialAmmount); }
ENGINE_DESCRIBE(InitialDataJson) { ENGINE_FIELDS(softCoins, hardCoins, powerUps); }
ENGINE_DESCRIBE(ItemReward) { ENGINE_FIELDS(name, valueInHardCoins, family); }
ENGINE_DESCRIBE(BasicItemDataJson) { ENGINE_FIELDS(name, itemType, key, cost, assetBundle); }
ENGINE_DESCRIBE(BoxReward) { ENGINE_FIELDS(itemRewards, family, quantity, percent); }
ENGINE_DESCRIBE(BoxVariant) { ENGINE_FIELDS(BoxPossibleRewards); }
// Boxes nest three deep: a box has variants, a variant has possible rewards, and a reward has its
// own quantity and percent.
ENGINE_DESCRIBE(BoxesJson) {
  ENGINE_FIELDS(name, prefabName, assetBundle, family, ammount, boxVariant);
}
ENGINE_DESCRIBE(ItemsDataJson) {
  ENGINE_FIELDS(itemRewards, powerUps, gizmetsPowerUpNameForSaveGame, boxes);
}
ENGINE_DESCRIBE(FTUEConfig) { ENGINE_FIELDS(ftueVersion, ftueSteps); }
ENGINE_DESCRIBE(AnalyticsDataJson) { ENGINE_FIELDS(ftueConfig); }
ENGINE_DESCRIBE(CharacterInfo) {
  ENGINE_FIELDS(name, actionType, isInmortal, needSelectTarget, needMoveAroundCharacters,
                needExpandBoard, needThrowGraphicAtCharacter);
}
ENGINE_DESCRIBE(CharactersInMapLevel) { ENGINE_FIELDS(totalXP, missions, rewards); }
ENGINE_DESCRIBE(CharactersInMap) { ENGINE_FIELDS(name, family, description, planet, icon, levels); }
ENGINE_DESCRIBE(CharactersJson) { ENGINE_FIELDS(charactersInLevels, charactersInMap); }
ENGINE_DESCRIBE(SceneTutorials) { ENGINE_FIELDS(scene, tutorialItems); }
ENGINE_DESCRIBE(TutorialsDataJson) { ENGINE_FIELDS(scenesTutorials); }
// The service renames two of these sections, `initialData` to `initial` and `itemsData` to
// `items`; the JSON keeps the spelling used here.
ENGINE_DESCRIBE(LegacyConfigurationData) {
  ENGINE_FIELDS(version, settings, initialData, itemsData, analyticsData, characters,
                tutorialsData);
}

// Malformed text stops at Json::Parse, before a record exists, so the caller gets no half-filled
// one from it. Absent keys leave the struct's defaults: an empty object gives version 0, "Gizmet"
// as the save-game name and "1" as the FTUE version.
LegacyConfigurationData LegacyConfigurationData::Parse(std::string_view text) {
  return FromJson<LegacyConfigurationData>(Json::Parse(text, "Configuration.json"));
}

}  // namespace quillmoor
