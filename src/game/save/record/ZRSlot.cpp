/*
 * Writes the whole save as one JSON tree. `ZRSlot::ToJson` lists the root's members, and wrapping
 * each nested record in `RecordValue` calls the `ToRecord` overload for its type, which does the
 * same for its own fields until plain values are left. Keys come from the field names, so renaming
 * a field moves its value to a new key. The overload for a directly nested record has to be
 * declared above its holder, or the `RecordValue` constructor that calls it does not apply.
 */
#include "game/save/record/ZRSlot.h"

#include "game/save/record/RecordValue.h"

namespace quillmoor {

// `playFabId` and `currentMap` are written as null until set, while an undefined age is written as
// the number -1.
static Json ToRecord(const UserSlot& slot) {
  return QUILLMOOR_RECORD(slot, age, playFabId, currentMap, timesBoot, totalWins, lastTimePlayed,
                          easyRemainingGamesByTimeSpan, timeOfInitialGameInstall,
                          lastUpdateNagVersion, lastUpdateNagTime, hasUserAcceptedTOS,
                          userViewedSunsetModal, receivedStartingCurrency);
}

static Json ToRecord(const HealthSlot& slot) {
  return QUILLMOOR_RECORD(slot, lives, lifeRegenerationTimer, lastLifeUpdateTime,
                          unlimitedLivesRemainingTimer, unlimitedLivesStartTime,
                          lastUnlimitedLivesHoursReceived);
}

// The three values inherited from the base struct land beside `levelIndex` in one flat object.
static Json ToRecord(const LevelSlot& slot) {
  return QUILLMOOR_RECORD(slot, stars, score, retries, levelIndex);
}

// `levels` holds shared pointers. An empty one is written as null, so the results after it keep
// their positions in the array.
static Json ToRecord(const PlanetProgressionSlot& slot) {
  return QUILLMOOR_RECORD(slot, name, levels, isLocked, lastLevelIndexFinished);
}

static Json ToRecord(const MetaQuestProgress& slot) { return QUILLMOOR_RECORD(slot, progress); }

// `eventList` is JSON already and goes in as it stands, with no `ToRecord` for its events.
static Json ToRecord(const MetaLocationState& slot) {
  return QUILLMOOR_RECORD(slot, eventList, processedEventCount);
}

static Json ToRecord(const CollectibleQuestItemState& slot) {
  return QUILLMOOR_RECORD(slot, itemId, isActive, totalCollected);
}

static Json ToRecord(const MetaRoomProgressData& slot) {
  return QUILLMOOR_RECORD(slot, firstVisit, totalNumberOfStarsInRoom,
                          totalNumberOfStarsPreviouslySpentInRoom, nextPrizeIndexToReceiveInRoom);
}

// An id without a record is written with null as its value, so the id itself stays in the save.
// `lastCompletedChapterId` is a plain string and is written as empty text when unset, unlike the
// optional texts before it, which become null.
static Json ToRecord(const MetaGameStateSlot& slot) {
  return QUILLMOOR_RECORD(slot, inProgressChapterId, inProgressLocationId, lastVisitedChapterId,
                          lastVisitedChapterLocationId, lastCompletedQuestId,
                          lastCompletedChapterId, questProgress, locationState,
                          questCollectableItems, roomProgression, completedUpgradePackages,
                          roomLocationTracker);
}

// Not static, because the legacy record holds this type too and shares the writer through
// ZRSlot.h.
Json ToRecord(const PurchaseSlot& slot) { return QUILLMOOR_RECORD(slot, name, quantity); }

Json ToRecord(const PowerUpsSlot& slot) { return QUILLMOOR_RECORD(slot, name, quantity); }

static Json ToRecord(const ItemsSlot& slot) {
  return QUILLMOOR_RECORD(slot, powerUps, consumibles, keys);
}

Json ToRecord(const InboxSlot& slot) { return QUILLMOOR_RECORD(slot, location); }

static Json ToRecord(const LevelTierSlot& slot) {
  return QUILLMOOR_RECORD(slot, levelTierKey, difficulty);
}

Json ToRecord(const ActionTimesSlot& slot) { return QUILLMOOR_RECORD(slot, actionKey, times); }

Json ToRecord(const LevelFlowSlot& slot) {
  return QUILLMOOR_RECORD(slot, lastLevelPlaying, maxLevelPlaying, overallTierTally,
                          consecutiveFailCount, levelPlayingTierSlots, levelWinTierSlots,
                          levelsStepTiming);
}

// Adds the two current members to the shared level-flow object, so all of them lie side by side.
// Without this overload an `AnalyticsSlot` would still convert to its base, and both members would
// be dropped without an error.
static Json ToRecord(const AnalyticsSlot& slot) {
  // The cast selects the base overload; without it the function would call itself without end. The
  // integer keys of `levelAttempts` become text, so three attempts at level 12 are stored as "12":
  // 3.
  return ToRecord(static_cast<const LevelFlowSlot&>(slot))
      .Set("levelAttempts", RecordValue(slot.levelAttempts).json)
      .Set("maxTutorialStepsLogged", RecordValue(slot.maxTutorialStepsLogged).json);
}

static Json ToRecord(const TutorialsSlot& slot) {
  return QUILLMOOR_RECORD(slot, executedTutorialTriggers);
}

// The transaction time is a string field, so it is stored unchanged and skips the conversion that
// `DateTime` fields get.
static Json ToRecord(const TransactionRecord& slot) {
  return QUILLMOOR_RECORD(slot, externalStoreUID, priceInCentesimalUnitsWithinRegion,
                          priceInCentesimalUnitsWithinUSD, dateTimeOfTransactionUTCTime, orderID);
}

static Json ToRecord(const OrderBeingGranted& slot) {
  return QUILLMOOR_RECORD(slot, externalStoreUID, orderID);
}

static Json ToRecord(const DayTotalTransactionRecord& slot) {
  return QUILLMOOR_RECORD(slot, date, spent);
}

static Json ToRecord(const ShownPromotionInfo& slot) {
  return QUILLMOOR_RECORD(slot, uid, lastTimeShown, initialTimeShown,
                          numberOfTimesApplicationBootSinceShown, numberOfTimesPromotionDisplayed,
                          numberOfTimesPurchased, storeState);
}

static Json ToRecord(const PiggyBankMemoryCardRecord& slot) {
  return QUILLMOOR_RECORD(slot, activeTierIndex, activeConfigIndex, accumulatedCoins,
                          purchasedCoins, popupSurfacedTimes, waitingToStart, startDate);
}

// `payerStatus` is stored by name, so `PayerStatus::Payer` gives "Payer" and not 2, and renaming
// an enumerator changes what the save holds. `lastTransactionRecord` is null while it holds
// nothing.
static Json ToRecord(const StoreSlot& slot) {
  return QUILLMOOR_RECORD(slot, lastTransactionRecord, dayTotalTransactionRecords,
                          showedPromotionsInfo, payerStatus, totalAmountSpentOnProducts,
                          totalCountOfPurchases, priceOfHighestTransactionToDateUSD,
                          piggyBankMemoryCardRecord, ordersBeingGranted);
}

static Json ToRecord(const BoostQuantity& slot) {
  return QUILLMOOR_RECORD(slot, boostCount, unlimitedBoostRemainingTimer, unlimitedBoostStartTime);
}

static Json ToRecord(const PlayerABTestVariant& slot) {
  return QUILLMOOR_RECORD(slot, id, parentAbTestId, isForcedOverride);
}

static Json ToRecord(const ABTestVariantCacheSlot& slot) {
  return QUILLMOOR_RECORD(slot, playerABTestVariants, finishedABTestVariants);
}

// Lists the same fields as the constructor that reads them back; one added only here would be
// saved but not restored by it.
static Json ToRecord(const RateMeServiceSaveData& slot) {
  return QUILLMOOR_RECORD(slot, initialDateTimeOfSurfacedHardPrompt,
                          numberOfTimesHardPromptSurfacedSinceInitialDateTime,
                          hasRateMeServiceBeenUnlocked,
                          numberOfTimesGameHasBootSinceLastDisplayCountDown, userWasRatedOrSurvey);
}

// A local date is stored in UTC: 01:00 on the 5th at two hours ahead becomes 23:00 on the 4th, so
// the stored text can name another day than the player's calendar.
static Json ToRecord(const PrizeCalendarSlot& slot) {
  return QUILLMOOR_RECORD(slot, currentCalendarId, currentCalendarDay, lastPrizeCollectedDate);
}

static Json ToRecord(const FacebookServiceSaveData& slot) {
  return QUILLMOOR_RECORD(slot, hasLoggedIntoFacebookPreviously, hasReceivedLoginPrize,
                          shouldAttemptAutoLogIn, logInPromptLastShownDate);
}

static Json ToRecord(const EventsSlot& slot) { return QUILLMOOR_RECORD(slot, eventProgressDatas); }

static Json ToRecord(const GiftsSlot& slot) { return QUILLMOOR_RECORD(slot, giftsReceived); }

static Json ToRecord(const DynamicDifficultySlot& slot) {
  return QUILLMOOR_RECORD(slot, retryAttempts, skillTier, skillTierLevelsPlayed, skillTierNetFails);
}

// The key written here is the field's name and has to stay equal to `COMPLETED_SURVEYS_KEY`, under
// which the list is read.
static Json ToRecord(const SurveyServiceSaveData& slot) {
  return QUILLMOOR_RECORD(slot, completedSurveys);
}

static Json ToRecord(const MissionSlot& slot) { return QUILLMOOR_RECORD(slot, missionData); }

static Json ToRecord(const PlayerEngagementStratificationSlot& slot) {
  return QUILLMOOR_RECORD(slot, activeDays, nextSetOfActiveDays, engagementTier);
}

static Json ToRecord(const ConfigurablePopupsSlot& slot) {
  return QUILLMOOR_RECORD(slot, configurablePopupDatas);
}

ZRSlot::ZRSlot() = default;
ZRSlot::~ZRSlot() = default;

// `version`, `deviceId` and `date` come from `IDataSlot` and are null until stamped. A member
// added to `ZRSlot` is saved only once it is named here as well.
Json ZRSlot::ToJson() const {
  return QUILLMOOR_RECORD(
      *this, version, deviceId, date, user, health, wallet, progression, metaGame, purchases, items,
      inbox, analytics, tutorials, store, boosts, abTestVariantCache, rateMeServiceSaveData,
      prizeCalendar, facebookServiceSaveData, events, gifts, dynamicDifficulty,
      surveyServiceSaveData, missionSlot, playerEngagementStratificationSlot, siwaUserId, siwaToken,
      hasSignedInWithApplePreviously, configurablePopups);
}

}  // namespace quillmoor
