#include "game/save/record/ZRSlot.h"

#include "game/save/record/RecordValue.h"

namespace quillmoor {

static Json ToRecord(const UserSlot& slot) {
  return MakeRecord({{"age", slot.age},
                     {"playFabId", slot.playFabId},
                     {"currentMap", slot.currentMap},
                     {"timesBoot", slot.timesBoot},
                     {"totalWins", slot.totalWins},
                     {"lastTimePlayed", slot.lastTimePlayed},
                     {"easyRemainingGamesByTimeSpan", slot.easyRemainingGamesByTimeSpan},
                     {"timeOfInitialGameInstall", slot.timeOfInitialGameInstall},
                     {"lastUpdateNagVersion", slot.lastUpdateNagVersion},
                     {"lastUpdateNagTime", slot.lastUpdateNagTime},
                     {"hasUserAcceptedTOS", slot.hasUserAcceptedTOS},
                     {"userViewedSunsetModal", slot.userViewedSunsetModal},
                     {"receivedStartingCurrency", slot.receivedStartingCurrency}});
}

static Json ToRecord(const HealthSlot& slot) {
  return MakeRecord({{"lives", slot.lives},
                     {"lifeRegenerationTimer", slot.lifeRegenerationTimer},
                     {"lastLifeUpdateTime", slot.lastLifeUpdateTime},
                     {"unlimitedLivesRemainingTimer", slot.unlimitedLivesRemainingTimer},
                     {"unlimitedLivesStartTime", slot.unlimitedLivesStartTime},
                     {"lastUnlimitedLivesHoursReceived", slot.lastUnlimitedLivesHoursReceived}});
}

static Json ToRecord(const LevelSlot& slot) {
  return MakeRecord({{"stars", slot.stars},
                     {"score", slot.score},
                     {"retries", slot.retries},
                     {"levelIndex", slot.levelIndex}});
}

static Json ToRecord(const PlanetProgressionSlot& slot) {
  return MakeRecord({{"name", slot.name},
                     {"levels", slot.levels},
                     {"isLocked", slot.isLocked},
                     {"lastLevelIndexFinished", slot.lastLevelIndexFinished}});
}

static Json ToRecord(const MetaQuestProgress& slot) {
  return MakeRecord({{"progress", slot.progress}});
}

static Json ToRecord(const MetaLocationState& slot) {
  return MakeRecord(
      {{"eventList", slot.eventList}, {"processedEventCount", slot.processedEventCount}});
}

static Json ToRecord(const CollectibleQuestItemState& slot) {
  return MakeRecord({{"itemId", slot.itemId},
                     {"isActive", slot.isActive},
                     {"totalCollected", slot.totalCollected}});
}

static Json ToRecord(const MetaRoomProgressData& slot) {
  return MakeRecord(
      {{"firstVisit", slot.firstVisit},
       {"totalNumberOfStarsInRoom", slot.totalNumberOfStarsInRoom},
       {"totalNumberOfStarsPreviouslySpentInRoom", slot.totalNumberOfStarsPreviouslySpentInRoom},
       {"nextPrizeIndexToReceiveInRoom", slot.nextPrizeIndexToReceiveInRoom}});
}

static Json ToRecord(const MetaGameStateSlot& slot) {
  return MakeRecord({{"inProgressChapterId", slot.inProgressChapterId},
                     {"inProgressLocationId", slot.inProgressLocationId},
                     {"lastVisitedChapterId", slot.lastVisitedChapterId},
                     {"lastVisitedChapterLocationId", slot.lastVisitedChapterLocationId},
                     {"lastCompletedQuestId", slot.lastCompletedQuestId},
                     {"lastCompletedChapterId", slot.lastCompletedChapterId},
                     {"questProgress", slot.questProgress},
                     {"locationState", slot.locationState},
                     {"questCollectableItems", slot.questCollectableItems},
                     {"roomProgression", slot.roomProgression},
                     {"completedUpgradePackages", slot.completedUpgradePackages},
                     {"roomLocationTracker", slot.roomLocationTracker}});
}

Json ToRecord(const PurchaseSlot& slot) {
  return MakeRecord({{"name", slot.name}, {"quantity", slot.quantity}});
}

Json ToRecord(const PowerUpsSlot& slot) {
  return MakeRecord({{"name", slot.name}, {"quantity", slot.quantity}});
}

static Json ToRecord(const ItemsSlot& slot) {
  return MakeRecord(
      {{"powerUps", slot.powerUps}, {"consumibles", slot.consumibles}, {"keys", slot.keys}});
}

Json ToRecord(const InboxSlot& slot) { return MakeRecord({{"location", slot.location}}); }

static Json ToRecord(const LevelTierSlot& slot) {
  return MakeRecord({{"levelTierKey", slot.levelTierKey}, {"difficulty", slot.difficulty}});
}

Json ToRecord(const ActionTimesSlot& slot) {
  return MakeRecord({{"actionKey", slot.actionKey}, {"times", slot.times}});
}

Json ToRecord(const LevelFlowSlot& slot) {
  return MakeRecord({{"lastLevelPlaying", slot.lastLevelPlaying},
                     {"maxLevelPlaying", slot.maxLevelPlaying},
                     {"overallTierTally", slot.overallTierTally},
                     {"consecutiveFailCount", slot.consecutiveFailCount},
                     {"levelPlayingTierSlots", slot.levelPlayingTierSlots},
                     {"levelWinTierSlots", slot.levelWinTierSlots},
                     {"levelsStepTiming", slot.levelsStepTiming}});
}

static Json ToRecord(const AnalyticsSlot& slot) {
  return ToRecord(static_cast<const LevelFlowSlot&>(slot))
      .Set("levelAttempts", RecordValue(slot.levelAttempts).json)
      .Set("maxTutorialStepsLogged", RecordValue(slot.maxTutorialStepsLogged).json);
}

static Json ToRecord(const TutorialsSlot& slot) {
  return MakeRecord({{"executedTutorialTriggers", slot.executedTutorialTriggers}});
}

static Json ToRecord(const TransactionRecord& slot) {
  return MakeRecord(
      {{"externalStoreUID", slot.externalStoreUID},
       {"priceInCentesimalUnitsWithinRegion", slot.priceInCentesimalUnitsWithinRegion},
       {"priceInCentesimalUnitsWithinUSD", slot.priceInCentesimalUnitsWithinUSD},
       {"dateTimeOfTransactionUTCTime", slot.dateTimeOfTransactionUTCTime},
       {"orderID", slot.orderID}});
}

static Json ToRecord(const OrderBeingGranted& slot) {
  return MakeRecord({{"externalStoreUID", slot.externalStoreUID}, {"orderID", slot.orderID}});
}

static Json ToRecord(const DayTotalTransactionRecord& slot) {
  return MakeRecord({{"date", slot.date}, {"spent", slot.spent}});
}

static Json ToRecord(const ShownPromotionInfo& slot) {
  return MakeRecord(
      {{"uid", slot.uid},
       {"lastTimeShown", slot.lastTimeShown},
       {"initialTimeShown", slot.initialTimeShown},
       {"numberOfTimesApplicationBootSinceShown", slot.numberOfTimesApplicationBootSinceShown},
       {"numberOfTimesPromotionDisplayed", slot.numberOfTimesPromotionDisplayed},
       {"numberOfTimesPurchased", slot.numberOfTimesPurchased},
       {"storeState", slot.storeState}});
}

static Json ToRecord(const PiggyBankMemoryCardRecord& slot) {
  return MakeRecord({{"activeTierIndex", slot.activeTierIndex},
                     {"activeConfigIndex", slot.activeConfigIndex},
                     {"accumulatedCoins", slot.accumulatedCoins},
                     {"purchasedCoins", slot.purchasedCoins},
                     {"popupSurfacedTimes", slot.popupSurfacedTimes},
                     {"waitingToStart", slot.waitingToStart},
                     {"startDate", slot.startDate}});
}

static Json ToRecord(const StoreSlot& slot) {
  return MakeRecord(
      {{"lastTransactionRecord", slot.lastTransactionRecord},
       {"dayTotalTransactionRecords", slot.dayTotalTransactionRecords},
       {"showedPromotionsInfo", slot.showedPromotionsInfo},
       {"payerStatus", slot.payerStatus},
       {"totalAmountSpentOnProducts", slot.totalAmountSpentOnProducts},
       {"totalCountOfPurchases", slot.totalCountOfPurchases},
       {"priceOfHighestTransactionToDateUSD", slot.priceOfHighestTransactionToDateUSD},
       {"piggyBankMemoryCardRecord", slot.piggyBankMemoryCardRecord},
       {"ordersBeingGranted", slot.ordersBeingGranted}});
}

static Json ToRecord(const BoostQuantity& slot) {
  return MakeRecord({{"boostCount", slot.boostCount},
                     {"unlimitedBoostRemainingTimer", slot.unlimitedBoostRemainingTimer},
                     {"unlimitedBoostStartTime", slot.unlimitedBoostStartTime}});
}

static Json ToRecord(const PlayerABTestVariant& slot) {
  return MakeRecord({{"id", slot.id},
                     {"parentAbTestId", slot.parentAbTestId},
                     {"isForcedOverride", slot.isForcedOverride}});
}

static Json ToRecord(const ABTestVariantCacheSlot& slot) {
  return MakeRecord({{"playerABTestVariants", slot.playerABTestVariants},
                     {"finishedABTestVariants", slot.finishedABTestVariants}});
}

static Json ToRecord(const RateMeServiceSaveData& slot) {
  return MakeRecord(
      {{"initialDateTimeOfSurfacedHardPrompt", slot.initialDateTimeOfSurfacedHardPrompt},
       {"numberOfTimesHardPromptSurfacedSinceInitialDateTime",
        slot.numberOfTimesHardPromptSurfacedSinceInitialDateTime},
       {"hasRateMeServiceBeenUnlocked", slot.hasRateMeServiceBeenUnlocked},
       {"numberOfTimesGameHasBootSinceLastDisplayCountDown",
        slot.numberOfTimesGameHasBootSinceLastDisplayCountDown},
       {"userWasRatedOrSurvey", slot.userWasRatedOrSurvey}});
}

static Json ToRecord(const PrizeCalendarSlot& slot) {
  return MakeRecord({{"currentCalendarId", slot.currentCalendarId},
                     {"currentCalendarDay", slot.currentCalendarDay},
                     {"lastPrizeCollectedDate", slot.lastPrizeCollectedDate}});
}

static Json ToRecord(const FacebookServiceSaveData& slot) {
  return MakeRecord({{"hasLoggedIntoFacebookPreviously", slot.hasLoggedIntoFacebookPreviously},
                     {"hasReceivedLoginPrize", slot.hasReceivedLoginPrize},
                     {"shouldAttemptAutoLogIn", slot.shouldAttemptAutoLogIn},
                     {"logInPromptLastShownDate", slot.logInPromptLastShownDate}});
}

static Json ToRecord(const EventsSlot& slot) {
  return MakeRecord({{"eventProgressDatas", slot.eventProgressDatas}});
}

static Json ToRecord(const GiftsSlot& slot) {
  return MakeRecord({{"giftsReceived", slot.giftsReceived}});
}

static Json ToRecord(const DynamicDifficultySlot& slot) {
  return MakeRecord({{"retryAttempts", slot.retryAttempts},
                     {"skillTier", slot.skillTier},
                     {"skillTierLevelsPlayed", slot.skillTierLevelsPlayed},
                     {"skillTierNetFails", slot.skillTierNetFails}});
}

static Json ToRecord(const SurveyServiceSaveData& slot) {
  return MakeRecord({{"completedSurveys", slot.completedSurveys}});
}

static Json ToRecord(const MissionSlot& slot) {
  return MakeRecord({{"missionData", slot.missionData}});
}

static Json ToRecord(const PlayerEngagementStratificationSlot& slot) {
  return MakeRecord({{"activeDays", slot.activeDays},
                     {"nextSetOfActiveDays", slot.nextSetOfActiveDays},
                     {"engagementTier", slot.engagementTier}});
}

static Json ToRecord(const ConfigurablePopupsSlot& slot) {
  return MakeRecord({{"configurablePopupDatas", slot.configurablePopupDatas}});
}

ZRSlot::ZRSlot() = default;
ZRSlot::~ZRSlot() = default;

Json ZRSlot::ToJson() const {
  return MakeRecord({{"version", version},
                     {"deviceId", deviceId},
                     {"date", date},
                     {"user", user},
                     {"health", health},
                     {"wallet", wallet},
                     {"progression", progression},
                     {"metaGame", metaGame},
                     {"purchases", purchases},
                     {"items", items},
                     {"inbox", inbox},
                     {"analytics", analytics},
                     {"tutorials", tutorials},
                     {"store", store},
                     {"boosts", boosts},
                     {"abTestVariantCache", abTestVariantCache},
                     {"rateMeServiceSaveData", rateMeServiceSaveData},
                     {"prizeCalendar", prizeCalendar},
                     {"facebookServiceSaveData", facebookServiceSaveData},
                     {"events", events},
                     {"gifts", gifts},
                     {"dynamicDifficulty", dynamicDifficulty},
                     {"surveyServiceSaveData", surveyServiceSaveData},
                     {"missionSlot", missionSlot},
                     {"playerEngagementStratificationSlot", playerEngagementStratificationSlot},
                     {"siwaUserId", siwaUserId},
                     {"siwaToken", siwaToken},
                     {"hasSignedInWithApplePreviously", hasSignedInWithApplePreviously},
                     {"configurablePopups", configurablePopups}});
}

}  // namespace quillmoor
