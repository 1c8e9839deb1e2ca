/*
 * Takes prize tracks, win streaks and journeys through wins, awards and breaks, and checks after
 * each step what progress stands and which prize is due. A helper builds the data from thresholds
 * and wraps it in a processor; the test then alternates AddPrizeTrackProgress with Award. Progress
 * and the last prize earned are separate values: adding progress only makes a prize due, and
 * awarding it moves the second value. A journey also has a current walk, which a break sets back
 * while the highest level stays. The last tests use a journey's data alone, without a processor.
 */
#include "game/economy/rewards/records/CurrencyRewards.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/events/winstreak/WinStreakEventPrizeTrack.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class PrizeTrackTest : public EngineTest {
 protected:
  /// A ladder of these thresholds, without prizes to grant, over a fresh record.
  static Shared<SinglePrizeTrackProcessor> Ladder(std::vector<int> thresholds) {
    const auto data = MakeShared<SinglePrizeTrackData>();
    for (const int threshold : thresholds) {
      const auto node = MakeShared<PrizeTrackNode>();
      node->currencyToObtain = threshold;
      data->prizeTrackNodes.push_back(node);
    }
    const auto track = MakeShared<SinglePrizeTrackProcessor>(data, std::nullopt);
    track->Init();
    return track;
  }
  // Awarding is a task that may take several frames, so the engine is stepped until it is done and
  // only then is the result read. The answer is true when a prize was granted and false when none
  // was due.
  static bool Award(PrizeTrackProcessor& track) {
    Task<bool> award = track.AwardPrizeInTrack(false);
    StepUntil([&] { return award.IsDone(); });
    return award.Result();
  }
};

TEST_F(PrizeTrackTest, ALadderPaysEachThresholdOnceAndStopsAtItsTop) {
  const auto track = Ladder({5, 15, 30});
  track->AddPrizeTrackProgress(4);
  EXPECT_FALSE(track->ShouldAwardPrize());
  EXPECT_EQ(track->GetProgressValueOfNextPrize(), 5);
  track->AddPrizeTrackProgress(3);
  EXPECT_TRUE(track->ShouldAwardPrize());
  EXPECT_TRUE(Award(*track));
  // Progress went 4 + 3 = 7, past 5 but short of 15. With no second threshold passed, the award
  // records the progress itself, 7, and not the threshold, 5.
  EXPECT_EQ(track->GetProgressValueOfLastPrizeEarned(), 7);
  EXPECT_EQ(track->GetProgressValueOfNextPrize(), 15);
  EXPECT_EQ(track->GetCurrentPrizeTrackNode()->currencyToObtain, 15);
  EXPECT_FALSE(track->ShouldAwardPrize());
  EXPECT_FALSE(Award(*track)) << "granted once";
  // 7 + 100 would be 107; progress stops at the top threshold, 30.
  track->AddPrizeTrackProgress(100);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 30);
}

// A win that passes two thresholds at once leaves the second prize due, instead of recording it.
TEST_F(PrizeTrackTest, PassingTwoThresholdsKeepsTheSecondPrizeDue) {
  const auto track = Ladder({5, 15, 30});
  track->AddPrizeTrackProgress(16);
  EXPECT_TRUE(Award(*track));
  // Progress is 16, but the first award records only 5. Recording 16 at once would count the prize
  // at 15 as paid. The second award finds no further threshold passed and records 16.
  EXPECT_EQ(track->GetProgressValueOfLastPrizeEarned(), 5);
  EXPECT_TRUE(track->ShouldAwardPrize());
  EXPECT_TRUE(Award(*track));
  EXPECT_EQ(track->GetProgressValueOfLastPrizeEarned(), 16);
  EXPECT_FALSE(track->ShouldAwardPrize());
}

TEST_F(PrizeTrackTest, RemovedProgressFallsBackToTheThresholdBelowIt) {
  const auto track = Ladder({5, 15, 30});
  track->AddPrizeTrackProgress(15);
  Award(*track);
  track->AddPrizeTrackProgress(1);
  // 15 + 1 - 10 leaves 6, between the thresholds 5 and 15, so the last prize earned has to read 5,
  // not a value above the progress that is left.
  track->RemovePrizeTrackProgress(10);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 6);
  EXPECT_EQ(track->GetProgressValueOfLastPrizeEarned(), 5);
}

TEST_F(PrizeTrackTest, TheLastPrizeCompletesTheTrackAndCanBeOpenedAgain) {
  const auto track = Ladder({1, 2});
  track->AddPrizeTrackProgress(1);
  Award(*track);
  track->AddPrizeTrackProgress(1);
  Award(*track);
  EXPECT_FALSE(track->ArePrizesRemaining());
  EXPECT_TRUE(track->CompletedPrizeTrack());
  // Progress goes from 2 back to 1, short of the last threshold. That undoes the completion, and a
  // single point makes the final prize due again.
  track->SetProgressToRepeatFinalPrize();
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 1);
  EXPECT_FALSE(track->CompletedPrizeTrack());
  track->AddPrizeTrackProgress(1);
  EXPECT_TRUE(Award(*track));
  EXPECT_TRUE(track->CompletedPrizeTrack());
}

// Two laps are authored: the track starts over twice and stays full after the third.
TEST_F(PrizeTrackTest, ARepeatableTrackOfTwoIterationsPaysThreeLaps) {
  const auto data = MakeShared<RepeatableTrackData>();
  data->numberOfIterations = 2;
  const auto node = MakeShared<PrizeTrackNode>();
  // With one node at 1, a single point fills a whole lap.
  node->currencyToObtain = 1;
  data->prizeTrackNodes.push_back(node);
  const auto track = MakeShared<RepeatablePrizeTrackProcessor>(data, std::nullopt);
  track->Init();
  for (int lap = 1; lap <= 3; ++lap) {
    track->AddPrizeTrackProgress(1);
    EXPECT_TRUE(Award(*track)) << lap;
    EXPECT_EQ(track->laps(), lap);
    EXPECT_EQ(track->GetProgressInPrizeTrack(), lap <= 2 ? 0 : 1) << lap;
  }
  // The first number is the laps paid, the second the authored iterations. The first lap comes on
  // top of the two restarts, so the count ends above its total.
  EXPECT_EQ(track->GetCustomProgressString(), "3 / 2");
}

class WinStreakTrackTest : public PrizeTrackTest {
 protected:
  // Thresholds run from 0 to tiers - 1, so Streak(5) tops out at 4. Unlike Ladder, this leaves
  // Init to the caller.
  static Shared<WinStreakEventPrizeTrackProcessor> Streak(int tiers) {
    const auto data = MakeShared<WinStreakEventPrizeTrackData>();
    for (int tier = 0; tier < tiers; ++tier) {
      const auto node = MakeShared<WinStreakEventPrizeTrackNode>();
      node->currencyToObtain = tier;
      data->winStreakEventPrizeTrackNodes.push_back(node);
    }
    // Called for its effect on the data, as the result is dropped; the processor is then built by
    // hand from the same data.
    data->CreateInstance(nullptr);
    return MakeShared<WinStreakEventPrizeTrackProcessor>(data, std::nullopt);
  }
};

TEST_F(WinStreakTrackTest, AWinPutsBackWhatItsAttemptSetAsideAndAnyOtherEndBreaksIt) {
  const auto streak = Streak(5);
  streak->Init();
  streak->AddPrizeTrackProgress(2);
  streak->CacheAndResetProgressInPrizeTrack();  // The first move.
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 0) << "saved as broken while the level runs";
  streak->RevertPrizeTrackToCachedValues();  // The win.
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 2);
  streak->AddPrizeTrackProgress(1);
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 3);

  // A level won without a move set nothing aside, so nothing earlier comes back over the streak.
  streak->RevertPrizeTrackToCachedValues();
  // The first revert used up the value set aside, 2. Had it been kept, this second revert would
  // have undone the win added since.
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 3);

  streak->CacheAndResetProgressInPrizeTrack();
  // This also discards the 3 just set aside, so the revert that follows has nothing to restore and
  // the streak stays at 0.
  streak->ResetWinStreakProgress("streak_1");  // Left without a win.
  streak->RevertPrizeTrackToCachedValues();
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 0);
  streak->AddPrizeTrackProgress(10);
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 4) << "capped at the last tier";
}

}  // namespace
}  // namespace quillmoor

namespace quillmoor {
namespace {

/// A journey's track with prizes at these level numbers, over a fresh record.
Shared<OffMapEventPrizeTrackProcessor> Journey(std::vector<int> levels) {
  const auto data = MakeShared<OffMapEventPrizeTrackData>();
  for (const int level : levels) {
    const auto node = MakeShared<PrizeTrackNode>();
    node->currencyToObtain = level;
    // Ladder's nodes have no reward; these do, so Award has something to grant.
    node->rewardToGrant = MakeShared<CoinRewardData>();
    data->prizeTrackNodes.push_back(node);
  }
  const auto track = MakeShared<OffMapEventPrizeTrackProcessor>(data, std::nullopt);
  track->Init();
  return track;
}

// The walk of the current attempt moves on its own; the highest level reached follows it up and
// stays when a break sets the walk back to the start.
TEST_F(PrizeTrackTest, AJourneyBreakKeepsTheHighestLevelReached) {
  const auto track = Journey({3, 8});
  track->AddPrizeTrackProgress(6);
  track->ResetProgressInPrizeTrack();
  // The walk restarts from 0 and reaches 4, then 5. Both are below the earlier 6, so the highest
  // level stays: it is a maximum, not a sum.
  track->AddPrizeTrackProgress(4);
  EXPECT_EQ(track->GetCurrentProgressInPrizeTrack(), 4);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 6);
  track->AddPrizeTrackProgress(1);
  EXPECT_EQ(track->GetCurrentProgressInPrizeTrack(), 5);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 6);
  track->ResetProgressInPrizeTrack();
  EXPECT_EQ(track->GetCurrentProgressInPrizeTrack(), 0);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 6);
  // Award was not called in this test, so no prize is recorded although the walk has passed level
  // 3.
  EXPECT_EQ(track->GetProgressValueOfLastPrizeEarned(), 0) << "the prizes are not reset";
  track->AddPrizeTrackProgress(20);
  EXPECT_EQ(track->GetCurrentProgressInPrizeTrack(), 20) << "no upper limit";
}

// A prize sits on one level only; it is due when the walk stands on it, once.
TEST_F(PrizeTrackTest, AJourneyPrizeIsOnItsLevelAndEarnedOnce) {
  const auto track = Journey({3, 8});
  EXPECT_FALSE(track->GetPrizeAtProgressValue(5)) << "no node at 5, though nodes lie around it";
  EXPECT_TRUE(track->GetPrizeAtProgressValue(3));
  EXPECT_EQ(track->GetCurrencyToObtainLastPrizeInPrizeTrack(), 8);
  track->AddPrizeTrackProgress(2);
  EXPECT_FALSE(track->ShouldAwardPrize());
  track->AddPrizeTrackProgress(1);
  EXPECT_TRUE(track->ShouldAwardPrize());
  EXPECT_TRUE(Award(*track));
  EXPECT_EQ(track->GetProgressValueOfLastPrizeEarned(), 3);
  EXPECT_EQ(track->GetCurrencyToObtainLastPrizeInPrizeTrack(), 8);

  // Walked again after a break: level 3 pays nothing the second time.
  track->ResetProgressInPrizeTrack();
  // The walk stands on 3 again, but the record of the prize earned there outlives the break and
  // keeps it from being due.
  track->AddPrizeTrackProgress(3);
  EXPECT_FALSE(track->ShouldAwardPrize());
  EXPECT_FALSE(Award(*track));

  int completed = 0;
  track->OnPrizeTrackCompleted.AddOwnerless([&] { ++completed; });
  // 3 + 5 = 8 puts the walk exactly on the last prize. Once that is paid, the level of the last
  // prize reads 0 instead of 8.
  track->AddPrizeTrackProgress(5);
  EXPECT_TRUE(Award(*track));
  EXPECT_EQ(track->GetCurrencyToObtainLastPrizeInPrizeTrack(), 0);
  EXPECT_EQ(completed, 1);
}

TEST_F(PrizeTrackTest, AJourneyPlaysTheListOfItsDifficultyOrTheDefaultOne) {
  EventDataMatch3OffMap journey;
  journey._levelDataDefault = MakeShared<OffMapEventLevelData>();
  journey._levelDataExtreme = MakeShared<OffMapEventLevelData>();
  using Difficulty = EventDataMatch3OffMap::ABTestLevelDifficulty;
  journey.levelDifficulty = Difficulty::Hard;
  EXPECT_EQ(journey.LevelData(), journey._levelDataDefault) << "no hard list";
  journey.levelDifficulty = Difficulty::Extreme;
  EXPECT_EQ(journey.LevelData(), journey._levelDataExtreme);
  // A difficulty without a list of its own gets the default one, even when it is cast from a plain
  // number.
  journey.levelDifficulty = Difficulty(7);
  EXPECT_EQ(journey.LevelData(), journey._levelDataDefault);

  journey._levelDataDefault->Levels.resize(2);
  // The resize leaves empty pointers, so each slot is given an item before the levels are
  // validated.
  for (auto& item : journey._levelDataDefault->Levels)
    item = MakeShared<OffMapEventLevelData::OffMapLevelDataItem>();
  journey._levelDataDefault->ValidateLevels();
  // Indices start at 0 and the names at 1, so index 1 is "Level 2". Outside 0 to 1 the lookup
  // gives null.
  EXPECT_EQ(journey._levelDataDefault->GetLevelDataItem(1)->name, "Level 2");
  EXPECT_FALSE(journey._levelDataDefault->GetLevelDataItem(2));
  EXPECT_FALSE(journey._levelDataDefault->GetLevelDataItem(-1));
  EXPECT_EQ(journey.LivesTimerDuration(), TimeSpan::FromHours(2));
}

// The warning before the end names the hours left, but the third warning names the event.
TEST_F(PrizeTrackTest, AJourneysWarningsNameItsHoursLeftOrItsTitle) {
  EventDataMatch3OffMap journey;
  // The first time is one day and three hours, which the message gives as 24 + 3 = 27 hours in
  // all, not as the hour part, 3.
  journey.warnTimes = {"1.03:00:00", "02:00:00", "00:30:00"};
  EXPECT_EQ(journey.ArgsAboutToEndMessageBody(0), std::vector<std::string>{"27"});
  EXPECT_EQ(journey.ArgsAboutToEndMessageBody(1), std::vector<std::string>{"2"});
  EXPECT_EQ(journey.ArgsAboutToEndMessageBody(2), std::vector<std::string>{""}) << "the title";
}

// An experiment may switch a journey off, change its difficulty and its refill price.
TEST_F(PrizeTrackTest, AnExperimentRetunesAJourney) {
  const auto journey = MakeShared<EventDataMatch3OffMap>();
  journey->isPublic = true;
  OffMapEventOverrideData experiment;
  experiment._eventEnabled = false;
  experiment._levelDifficulty = EventDataMatch3OffMap::ABTestLevelDifficulty::Extreme;
  experiment.PerformOverrides(journey);
  EXPECT_FALSE(journey->isPublic);
  EXPECT_EQ(journey->levelDifficulty, EventDataMatch3OffMap::ABTestLevelDifficulty::Extreme);
  EXPECT_EQ(journey->tryAgainPrice, 1000);

  const auto other = MakeShared<EventDataMatch3Progression>();
  other->isPublic = true;
  // The experiment still says disabled, so the flag would turn false here if the override reached
  // other kinds of event.
  experiment.PerformOverrides(other);
  EXPECT_TRUE(other->isPublic) << "only a journey's configuration";
}

}  // namespace
}  // namespace quillmoor
