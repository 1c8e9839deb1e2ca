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
  track->AddPrizeTrackProgress(3);
  EXPECT_TRUE(track->ShouldAwardPrize());
  EXPECT_TRUE(Award(*track));
  EXPECT_EQ(track->GetProgressValueOfLastPrizeEarned(), 7);
  EXPECT_EQ(track->GetCurrentPrizeTrackNode()->currencyToObtain, 15);
  EXPECT_FALSE(track->ShouldAwardPrize());
  EXPECT_FALSE(Award(*track)) << "granted once";
  track->AddPrizeTrackProgress(100);
  EXPECT_EQ(track->GetProgressInPrizeTrack(), 30);
}

// A win that passes two thresholds at once leaves the second prize due, instead of recording it.
TEST_F(PrizeTrackTest, PassingTwoThresholdsKeepsTheSecondPrizeDue) {
  const auto track = Ladder({5, 15, 30});
  track->AddPrizeTrackProgress(16);
  EXPECT_TRUE(Award(*track));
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
  EXPECT_EQ(track->GetCustomProgressString(), "3 / 2");
}

class WinStreakTrackTest : public PrizeTrackTest {
 protected:
  static Shared<WinStreakEventPrizeTrackProcessor> Streak(int tiers) {
    const auto data = MakeShared<WinStreakEventPrizeTrackData>();
    for (int tier = 0; tier < tiers; ++tier) {
      const auto node = MakeShared<WinStreakEventPrizeTrackNode>();
      node->currencyToObtain = tier;
      data->winStreakEventPrizeTrackNodes.push_back(node);
    }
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
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 3);

  streak->CacheAndResetProgressInPrizeTrack();
  streak->ResetWinStreakProgress("streak_1");  // Left without a win.
  streak->RevertPrizeTrackToCachedValues();
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 0);
  streak->AddPrizeTrackProgress(10);
  EXPECT_EQ(streak->GetProgressInPrizeTrack(), 4) << "capped at the last tier";
}

}  // namespace
}  // namespace quillmoor
