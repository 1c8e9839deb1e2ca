/*
 * Exercises the save record area by area, mostly through real files in a sandboxed folder. A test
 * fills areas of a MemoryCard by their setters, or hands Load a JSON text, then saves, loads a
 * fresh card and compares what came back. The areas write into one record, so several tests judge
 * the card's serialized text instead of asking the getters. The fixture sets the clock before a
 * card is made, and the expected dates and age limits are reckoned from that moment.
 */
#include <gmock/gmock.h>

#include "game/config/abtest/ABTestVariantCache.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/live/ConfigurablePopupsSaveData.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/live/GiftsSaveData.h"
#include "game/save/areas/live/MissionSaveData.h"
#include "game/save/areas/live/PlayerEngagementStratificationSaveData.h"
#include "game/save/areas/live/PrizeCalendar.h"
#include "game/save/areas/player/Inbox.h"
#include "game/save/areas/player/Items.h"
#include "game/save/areas/player/Lives.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/areas/progress/Analytics.h"
#include "game/save/areas/progress/DynamicDifficultySaveData.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/legacy/LegacyAreas.h"
#include "game/save/legacy/LegacyProgression.h"

namespace quillmoor {

namespace {

using Trigger = TutorialTriggerType;

// Puts the clock at 16:00 UTC on 5 July 2023 in New York, where summer time makes it 12:00. Local
// and UTC readings differ by four hours, so a date that loses its kind on the way shows up as a
// shifted value.
class SaveAreas : public SaveTest {
 protected:
  SaveAreas() {
    WallClock::SetZone("America/New_York");
    WallClock::Set(DateTime(2023, 7, 5, 16, 0, 0, DateTimeKind::Utc));
  }
};

// A chapter with the events A, B and C. Its identifier is the key under which the metagame stores
// its events, and its set strings are the names from which events without context can be rebuilt.
struct Chapter : IEventSetProvider {
  std::string GetBlackboardLocation() const override { return "mill"; }
  std::string GetIdentifier() const override { return "chapter"; }
  std::vector<std::string> GetSetStrings(const std::string&) const override {
    return {"A", "B", "C"};
  }
  const StringSet* GetSet(const std::string&) const override { return nullptr; }
};

Json StoryEvent(const char* name, const char* context) {
  return Json::Object({{"eventName", name}, {"contextData", context}});
}

// Gives many areas a value that differs from a new card's, so that a field lost in writing or
// reading changes the serialized text. It does not save; the caller does.
void PlayABit(MemoryCard& card) {
  const DateTime now = DateTime::UtcNow();
  card.user->SetAge(31);
  card.user->SetPlayFabId("P1");
  card.user->SetCurrentMap("Primary");
  card.user->SetSIWAUserId("apple");
  card.user->UpdateLastTimePlayed();
  card.lives->SetLives(3);
  card.lives->SetLifeRegenerationTimer(1234.5f);
  card.lives->SetLastLifeUpdateTime(now);
  card.wallet->SetCurrency("STARS", 7);
  card.planetProgression->AddOrUpdateProgression("Primary", "levelNodes", 0, 2, 900);
  card.items->powerUps->AddPowerUp("IcePick");
  card.items->AddConsumible("ExtraMoves", 3);
  card.items->AddKey("Primary", 2);
  card.inbox->NewLocation("mill");
  card.analytics->SetLevelWinTier("Primary", "levelNodes", 12, 2);
  card.analytics->SetMaxTutorialStepLogged(ZuraTutorialStepData::TutorialType::FTUE, 3);
  card.tutorials->MarkTriggerExecuted("Quest-A", Trigger::QuestFinished);
  card.store->AddProductPurchased("pack", 549, 499, "2023-07-05 16:00:00Z", "order");
  card.store->AddOrderBeingGranted({"pack", "order-2"});
  // A promotion that was never shown is dropped by a save, so this one is marked as shown to take
  // part in the round trip.
  card.store->CreateAndStorePromotionInfo("sale")->SavePromotionAsShown();
  card.store->GetPiggyBankMemoryCardRecord()->accumulatedCoins = 40;
  (*card.boosts)["Rainbow"] = MakeShared<BoostQuantity>(2, 60, now);
  card.abTestVariantCache->OverridePlayerABtestVariant("test", "B");
  card.rateMeServiceSaveData->userWasRatedOrSurvey = true;
  card.facebookServiceSaveData->logInPromptLastShownDate = now;
  card.surveyServiceSaveData->completedSurveys = {"first"};
  card.prizeCalendar->RecordPrizeCollected();
  card.giftsSaveData->RecordGiftReceived("welcome");
  card.dynamicDifficultySaveData->IncrementSkillTier();
  card.missionSaveData->InitMissionDataStore("mission").Set("count", 4);
  card.configurablePopupsSaveData->InitConfigurablePopupData("news");
  card.configurablePopupsSaveData->SetViewCount("news", 2);
  card.metaGame->SetInProgressChapter("chapter");
  card.metaGame->SetQuestProgress("quest", 0.25f);
  card.metaGame->SetLocationEvents(Chapter(), Json::Array({StoryEvent("A", "oak")}), true);
  card.metaGame->GetCollectibleQuestItemState("acorn")->totalCollected = 2;
  card.metaGame->SetMetaRoomProgressData("chapter",
                                         MakeShared<MetaRoomProgressData>(false, 9, 3, 1));
  card.metaGame->SetExploredLocation("chapter", "mill");
  card.metaGame->CompleteUpgradePackage("package");
}

TEST_F(SaveAreas, EverythingWrittenIsReadBack) {
  const auto card = Load();
  PlayABit(*card);
  const auto reloaded = SaveAndReload(card);
  // Both texts are taken after SaveAndReload has saved the card, so the stamps that saving puts
  // into the record are in each of them.
  EXPECT_EQ(reloaded->GetSerializedMemoryCardSlot(), card->GetSerializedMemoryCardSlot());
  // The level number counts from one and names the next level to play: index 0 is finished, so the
  // number is 2.
  EXPECT_EQ(reloaded->GetCurrentLevelNumber(), 2);
  // Noon is the fixture's 16:00 UTC read in New York, so the prize is recorded in local time.
  EXPECT_EQ(reloaded->prizeCalendar->lastPrizeCollectedData(), DateTime(2023, 7, 5, 12));
  // PlayABit leaves this date alone, and an unset date comes back as MinValue.
  EXPECT_EQ(reloaded->user->GetLastUpdateNagTime(), DateTime::MinValue());
}

// Written, read and written again, a date keeps its text and its instant, whatever its kind.
TEST_F(SaveAreas, ADateReadBackIsWrittenAsItWasRead) {
  // Fetches the date as the text in the record, because comparing DateTime values would not show a
  // changed notation.
  const auto stored = [](const MemoryCard& card) {
    return Json::Parse(card.GetSerializedMemoryCardSlot())["facebookServiceSaveData"]
                                                          ["logInPromptLastShownDate"]
                                                              .StringOr();
  };
  // The three dates have the same clock reading but not the same meaning: in New York, 9:30 Local
  // is 13:30 UTC, four hours after 9:30 Utc.
  for (const DateTime date : {DateTime(2023, 7, 1, 9, 30, 0, DateTimeKind::Unspecified),
                              DateTime(2023, 7, 1, 9, 30, 0, DateTimeKind::Utc),
                              DateTime(2023, 7, 1, 9, 30, 0, DateTimeKind::Local)}) {
    SCOPED_TRACE(date.ToString("O"));
    const auto card = Load();
    card->facebookServiceSaveData->logInPromptLastShownDate = date;
    const auto reloaded = SaveAndReload(card);
    // The left side has been through two saves and two loads, so a notation that changes at the
    // second writing is caught too.
    EXPECT_EQ(stored(*SaveAndReload(reloaded)), stored(*card));
    EXPECT_EQ(reloaded->facebookServiceSaveData->logInPromptLastShownDate.ToUnixSeconds(),
              date.ToUnixSeconds());
  }
}

TEST_F(SaveAreas, ANewRecordFollowsTheConventionsOfTheFile) {
  const auto card = Load();
  // JSON has no notation for NaN, so the timer has to come out as null, which the last check of
  // this test looks for.
  card->lives->SetLifeRegenerationTimer(std::nanf(""));
  const Json record = Json::Parse(card->GetSerializedMemoryCardSlot());
  // Pins the number of top-level members. Adding or removing an area changes it and has to be
  // matched here.
  EXPECT_EQ(record.Size(), 29u);
  EXPECT_TRUE(record["version"].IsNull());
  EXPECT_EQ(record["siwaToken"], Json(""));
  EXPECT_EQ(record["store"]["payerStatus"], Json("NonPayer"));
  // An unset date is written as the first day of year 1 without a zone mark, while the install
  // time below, taken from the clock in UTC, ends in Z.
  EXPECT_EQ(record["user"]["lastTimePlayed"], Json("0001-01-01T00:00:00"));
  EXPECT_EQ(record["user"]["timeOfInitialGameInstall"], Json("2023-07-05T16:00:00Z"));
  EXPECT_TRUE(record["health"]["lifeRegenerationTimer"].IsNull());
}

TEST_F(SaveAreas, AMemberOfAnyKindInAnyPlaceStillLoads) {
  ExpectError("Issues with deserialization of metagame!");
  const auto card = Load();
  PlayABit(*card);
  const Json record = Json::Parse(card->GetSerializedMemoryCardSlot());
  // Replaces one member at a time and loads the whole record with it. The container is passed by
  // value but has to share its members with the record, since it is the record's text that is
  // loaded. The type is std::function because the lambda calls itself.
  const std::function<void(Json)> damage = [&](Json container) {
    for (auto& [key, member] : container.MutableMembers()) {
      const Json sound = member;
      for (const char* rubbish : {"null", "\"x\"", "1e30", "[]", "[1]", "[{}]", "{\"x\": 1}"}) {
        member = Json::Parse(rubbish);
        // The loaded card is also serialized, since a bad value that slipped through loading might
        // fail only when it is written.
        EXPECT_NO_THROW(Load(record.Dump())->GetSerializedMemoryCardSlot()) << key << rubbish;
      }
      // The sound member goes back before the descent, so just one place is damaged at any moment.
      // Arrays are replaced as a whole but not entered.
      member = sound;
      if (sound.IsObject()) damage(sound);
    }
  };
  damage(record);
}

TEST_F(SaveAreas, ADamagedMemberOfTheVillageCostsOnlyItself) {
  // One message gathers all the problems of the metagame, separated by semicolons: a quest without
  // its progress, a section that is absent, and a room whose firstVisit is text instead of a
  // boolean.
  ExpectError(
      "Issues with deserialization of metagame!: questProgress.mill_mend_table: the key "
      "\"progress\" is missing; the key \"questCollectableItems\" is missing; "
      "roomProgression.pond: ");
  // The damaged text is loaded, saved and loaded again, so the checks below hold for the rewritten
  // file as well as for the first reading.
  const auto card = SaveAndReload(Load(R"({"metaGame": {
    "inProgressChapterId": "mill", "inProgressLocationId": "kitchen",
    "lastVisitedChapterId": "mill", "lastVisitedChapterLocationId": "kitchen",
    "lastCompletedQuestId": "mill_light_hearth", "questProgress": {"mill_mend_table": {}},
    "locationState": {"mill": {"eventList": [], "processedEventCount": 0}},
    "roomProgression": {"mill": {"firstVisit": false, "totalNumberOfStarsInRoom": 180,
                                 "totalNumberOfStarsPreviouslySpentInRoom": 40,
                                 "nextPrizeIndexToReceiveInRoom": 1},
                        "pond": {"firstVisit": "no"}},
    "roomLocationTracker": {"mill": "kitchen"}}})"));
  const auto room = card->metaGame->GetMetaRoomProgressData("mill");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->totalNumberOfStarsInRoom, 180);
  // One bad field costs the whole entry of its room, but not the neighbouring room or the members
  // that follow.
  EXPECT_FALSE(card->metaGame->GetMetaRoomProgressData("pond"));
  EXPECT_EQ(Json::Parse(card->GetSerializedMemoryCardSlot())["metaGame"]["roomLocationTracker"],
            Json::Object({{"mill", "kitchen"}}));
}

TEST_F(SaveAreas, ReadsOlderLayouts) {
  ExpectError("roomLocationTracker");
  // Mixes older shapes with bad values: a boost given as a bare number, a currency amount that is
  // text, a numeric location id, and collected items kept beside the quests.
  const auto card = Load(R"({
    "boosts": {"IcePick": 3, "Rainbow": {"unlimitedBoostStartTime": "2099-01-01T00:00:00Z"}},
    "wallet": {"COINS": 120, "STARS": "many", "GEMS": 1},
    "progression": {"Primary": [{"name": "levelNodes", "levels": [{"stars": 1}, {"stars": 2}, {"stars": 3}]}]},
    "metaGame": {"inProgressChapterId": "c", "inProgressLocationId": null, "lastVisitedChapterId": null,
      "lastVisitedChapterLocationId": 1, "lastCompletedQuestId": null, "locationState": {},
      "questProgress": {"q": {"progress": 1}}, "roomProgression": {},
      "questCollectableItems": {"acorn": {"totalCollected": 2, "collectedItemsStatus": {"acorn": 5}}}}})");
  EXPECT_EQ(card->boosts->at("IcePick")->boostCount, 3);
  // The stored start lies in 2099, ahead of the clock, and loading brings it back to the present
  // moment.
  EXPECT_EQ(card->boosts->at("Rainbow")->unlimitedBoostStartTime, DateTime::UtcNow());
  EXPECT_EQ(card->GetNumberOfCoinsInInventory(), 120);
  EXPECT_EQ(card->wallet->GetCurrency("GEMS"), 1);  // A bad amount costs only itself.
  EXPECT_FALSE(card->wallet->HasCurrency("STARS"));
  // Three stored levels have the indices 0 to 2, so the next one to play is number 4.
  EXPECT_EQ(card->GetCurrentLevelNumber(), 4);
  EXPECT_EQ(card->metaGame->GetQuestProgress("q")->progress, 1);
  // The text contradicts itself, with a total of 2 but a status of 5 for the acorn, and the status
  // decides.
  EXPECT_EQ(card->metaGame->GetCollectibleQuestItemState("acorn")->totalCollected, 5);
}

TEST_F(SaveAreas, ProgressKeepsTheTwoLatestLevels) {
  const auto progress = Load()->planetProgression;
  for (int index : {0, 1, 2})
    progress->AddOrUpdateProgression("Primary", "levelNodes", index, 3, 100);
  // After indices 0, 1 and 2 are written, 1 and 2 remain and 0 has been dropped.
  EXPECT_FALSE(progress->GetLevelInfo("Primary", "levelNodes", 0));
  EXPECT_TRUE(progress->GetLevelInfo("Primary", "levelNodes", 1));

  for (int retry = 0; retry < 2; ++retry)
    progress->UpdateLevelRetryCounter("Primary", "levelNodes", 3);
  // Retries are counted for index 3, which is not finished yet, so the farthest finished level
  // stays at 2.
  EXPECT_EQ(progress->GetRetriesForCurrentLevel(), 2);
  EXPECT_EQ(progress->FarthestLevelFinished("Primary", "levelNodes"), 2);

  // Writing index 1 again, behind the farthest level, discards the later entries: the list shrinks
  // to that one level and the last finished index is 1.
  progress->AddOrUpdateProgression("Primary", "levelNodes", 1, 1, 50);
  EXPECT_EQ(progress->GetProgression("Primary", "levelNodes")->levels.size(), 1u);
  EXPECT_EQ(progress->LastLevelIndexFinished("Primary", "levelNodes"), 1);
}

TEST_F(SaveAreas, PurchasesAreTotalledByDayForThirtyDays) {
  const auto store = Load()->store;
  for (int cents : {499, 99}) store->AddProductPurchased("pack", cents, cents, "", "order");
  // Purchases of one day are added into one record: 499 + 99 = 598 cents.
  EXPECT_EQ(store->GetDayTotalTransactionRecordForToday(DateTime::UtcNow())->spent, 598);
  WallClock::Advance(TimeSpan::FromDays(1));
  store->AddProductPurchased("pack", 100, 100, "", "order");
  // The average is in whole cents and rounds down: (499 + 99 + 100) / 3 = 698 / 3 = 232.
  EXPECT_EQ(store->GetAverageTransactionPriceToDateUSD(), 232);
  EXPECT_EQ(store->GetPayerStatus(), PayerStatus::Payer);
  WallClock::Advance(TimeSpan::FromDays(30));
  // The first day is now 31 days back and no longer counts, while the second, exactly 30 days
  // back, still does. Its 100 cents are reported as 1 dollar.
  EXPECT_FLOAT_EQ(store->GetSpentAmountInThePast30DaysInUSD(), 1);
}

TEST_F(SaveAreas, ASaveDropsWhatIsOverSixMonthsOld) {
  const auto card = Load();
  // The date at the end of an event's id gives its age. On 5 July, 5 January is exactly six months
  // back and stays, 4 January is over the limit and goes, and an id without a date is kept.
  for (const char* id : {"race_20230105", "race_20230104", "forever"})
    card->eventsSaveData->InitEventProgress(id);
  // Created just now, yet it does not outlast the save, because it was never shown.
  card->store->CreateAndStorePromotionInfo("never shown");
  card->store->CreateAndStorePromotionInfo("shown")->SavePromotionAsShown();
  const auto reloaded = SaveAndReload(card);
  EXPECT_THAT(reloaded->slot()->events.eventProgressDatas.Keys(),
              testing::ElementsAre("race_20230105", "forever"));
  EXPECT_THAT(reloaded->slot()->store.showedPromotionsInfo.Keys(), testing::ElementsAre("shown"));
}

TEST_F(SaveAreas, APrizeTrackStaysLiveInTheSave) {
  const auto card = Load();
  PrizeTrackProcessorSaveData track;
  card->eventsSaveData->SetPrizeTrackSaveData("race", track);
  // The event has no progress record yet, so the track set for it was not kept. InitEventProgress
  // has to come first.
  EXPECT_FALSE(card->eventsSaveData->GetPrizeTrackSaveData("race"));

  card->eventsSaveData->InitEventProgress("race");
  card->eventsSaveData->SetPrizeTrackSaveData("race", track);
  // Changed after the track was handed over: the save has to share the table rather than hold a
  // copy from that time.
  track.saveTable.Set("points", 5);
  EXPECT_EQ(card->eventsSaveData->GetPrizeTrackSaveData("race")->saveTable, track.saveTable);
  EXPECT_EQ(SaveAndReload(card)->eventsSaveData->GetPrizeTrackSaveData("race")->saveTable,
            track.saveTable);
}

TEST_F(SaveAreas, EventsWithoutContextAreRebuiltFromTheirNames) {
  const auto story = Load()->metaGame;
  const Json fired = Json::Array({StoryEvent("A", ""), StoryEvent("B", "oak")});
  story->SetLocationEvents(Chapter(), fired, false);
  // Event A has no context and is left out of the stored list, so B alone remains.
  EXPECT_EQ(story->GetRawLocationEvents("chapter").Size(), 1u);
  const Chapter chapter;
  // A returns in its place before B, rebuilt from the chapter's names, and C, which never fired,
  // is not added.
  EXPECT_EQ(story->GetLocationEvents(chapter, false).Result(), fired);
}

TEST_F(SaveAreas, ActiveDaysMoveBetweenTheSets) {
  const auto card = Load();
  const auto days = card->playerEngagementStratificationSaveData;
  // Queues 1, 2 and 3 July in the next set, each with a data store in the record and one level
  // won.
  for (int day = 1; day <= 3; ++day) {
    const DateTime date(2023, 7, day);
    days->GetNextSetofActiveDays()
        .emplace_back(date, days->InitActiveDayDataStore(date))
        .IncrementLevelWins();
  }
  // Moves the two earliest days into the active set, which leaves 3 July as the first of the next
  // set.
  days->UpdateActiveSetFromNextActiveSet(2);
  const auto reloaded = SaveAndReload(card)->playerEngagementStratificationSaveData;
  EXPECT_EQ(reloaded->GetActiveDays().size(), 2u);
  // The day is compared without its time: 9 o'clock on 3 July equals the stored midnight.
  EXPECT_TRUE(reloaded->GetNextSetofActiveDays().at(0).IsEqual(DateTime(2023, 7, 3, 9)));
  EXPECT_EQ(reloaded->GetNextSetofActiveDays().at(0).GetLevelWins(), 1);
}

TEST_F(SaveAreas, TutorialKeysSplitAtTheirLastDash) {
  std::string id;
  Trigger type{};
  EXPECT_TRUE(save::Tutorials::DecomposeSavekey("Quest-A-QuestFinished", id, type));
  EXPECT_EQ(save::Tutorials::MakeSaveKey(id, type), "Quest-A-QuestFinished");
  // Refused in turn because nothing follows the dash, because there is no dash, and because the
  // last part names no trigger.
  for (const char* key : {"Intro-", "Intro", "Intro-Nonsense"})
    EXPECT_FALSE(save::Tutorials::DecomposeSavekey(key, id, type));
}

TEST_F(SaveAreas, TheLegacyRecordKeepsEveryLevelWithoutGaps) {
  // Progression and Analytics both write into this one record, so a single ToJson holds the work
  // of both.
  const auto record = MakeShared<save::none::ZRSlot_None>();
  save::none::Progression progress(record, Json());
  EXPECT_TRUE(progress.AddOrUpdateProgression("Map", "levelNodes", 0, 3, 10));
  // Index 2 is refused while index 1 is missing, since that would leave a gap.
  EXPECT_FALSE(progress.AddOrUpdateProgression("Map", "levelNodes", 2, 3, 10));
  EXPECT_TRUE(progress.AddOrUpdateProgression("Map", "levelNodes", 1, 1, 10));
  save::none::Analytics(record, Json()).SetFTUEPlayButtonTimes("Play", 1, 4);

  const Json stored = record->ToJson();
  const auto copy = MakeShared<save::none::ZRSlot_None>();
  // Asking beyond the last level sums what is there: 3 + 1 = 4. The refused level would have made
  // it 7.
  EXPECT_EQ(
      save::none::Progression(copy, stored).GetStarsAchievedUntilLevel("Map", "levelNodes", 5), 4);
  EXPECT_EQ(save::none::Analytics(copy, stored).GetFTUEPlayButtonTimes("Play", 1), 4);
}

}  // namespace

}  // namespace quillmoor
