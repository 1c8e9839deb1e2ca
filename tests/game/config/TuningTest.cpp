/*
 * Checks the rules that turn a player's recent record into a difficulty severity, the timing of
 * update reminders, the list that turns users into payers, and a few plain config records. A
 * difficulty rule takes a count or a date, keeps the severity it worked out, and describes it in
 * log text. The reminder and payer tests share a loaded memory card through the global services,
 * and the time-dependent ones set the wall clock by hand.
 */
#include "engine/reflect/Codec.h"
#include "game/config/difficulty/DynamicDifficultyRules.h"
#include "game/config/overrides/MemoryConfigOverride.h"
#include "game/config/records/ConfigRecords.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/services/version/AbstractVersionUpdateService.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "platform/device/Device.h"

namespace quillmoor {
namespace {

using Retries = DynamicDifficultyConfiguration;

// The rule stores its result, so the calculation has to come before the read. The stored value
// stays until the next calculation.
float SeverityOf(DynamicDifficultyConfigurationAbstract& rule, const DifficultyInput& input) {
  rule.CalculateSeverity(input);
  return rule.CalculatedSeverity();
}

TEST(DifficultyRulesTest, RetriesEaseFromJustAboveTheMinimumToTheMaximum) {
  Retries rule(2, 0.2f, 6, 1.0f);
  // A result of -1 means the rule does not apply, and the minimum itself is still outside. Each
  // retry above 2 adds a quarter of the 0.8 between the two severities, so 3 gives 0.2 + 0.2 =
  // 0.4. Counts past 6 stay at 1.
  const std::pair<int, float> cases[] = {{2, -1.f}, {3, 0.4f}, {6, 1.f}, {9, 1.f}};
  for (const auto& [retries, severity] : cases)
    EXPECT_FLOAT_EQ(SeverityOf(rule, retries), severity) << retries;
  // The log describes the last calculation, which was the case of 9 retries.
  EXPECT_EQ(rule.CalculatedSeverityLog(),
            "DynamicDifficultyConfiguration: Calculated severity = 1");

  // With equal or reversed thresholds there is no span to divide by, and a count above the minimum
  // gets the minimum severity.
  Retries equal(2, 0.3f, 2, 0.9f), reversed(4, 0.3f, 1, 0.9f);
  EXPECT_FLOAT_EQ(SeverityOf(equal, 7), 0.3f);
  EXPECT_FLOAT_EQ(SeverityOf(reversed, 7), 0.3f);
  // A date given to a rule that counts retries yields -1 and a log line, not an exception. The
  // expected log texts have to match letter for letter, spelling included.
  EXPECT_FLOAT_EQ(SeverityOf(rule, DateTime::UtcNow()), -1.f);
  EXPECT_EQ(rule.InRangeLog(DateTime::UtcNow()), "DynamicDifficultyConfiguration: Type mistmach");
  EXPECT_EQ(rule.InRangeLog(3),
            "DynamicDifficultyConfiguration: Reached level retries threshold. Actual value 3, min "
            "threshold 2 ");
  EXPECT_EQ(rule.NotInRangeLog(1),
            "DynamicDifficultyConfiguration: Didn't reached level retries threshold. Actual value "
            "1, min threshold 2 ");

  // Both severities are 0.8, so the rule acts as a switch: 1 game is in range, while 0 equals the
  // minimum and is not.
  DynamicDifficultyConfigurationByGamesRemaining easyGames(0, 0.8f, 3, 0.8f);
  EXPECT_FLOAT_EQ(SeverityOf(easyGames, 1), 0.8f);
  EXPECT_FLOAT_EQ(SeverityOf(easyGames, 0), -1.f);
  EXPECT_EQ(easyGames.NotInRangeLog(0),
            "DynamicDifficultyConfigurationByGamesRemaining: Didn't reached games remaining by "
            "time span threshold. Actual value 0, min threshold 0 ");
}

TEST(DifficultyRulesTest, AnAbsenceEasesByItsLengthBetweenTheTwoSpans) {
  WallClock::Set(DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc));
  DynamicDifficultyConfigurationByTimeSpan rule;
  rule.minSeverity = 0.2f;
  rule.maxSeverity = 0.6f;
  // The spans are written as days, then hours, minutes and seconds, so these are one day and three
  // days. An absence of two days lies halfway and gives 0.2 + 0.4 / 2 = 0.4. Twelve hours is too
  // short, and five days is held at the maximum.
  rule.minTimeSpanThreshold = "1.00:00:00";
  rule.maxTimeSpanThreshold = "3.00:00:00";
  const DateTime now = WallClock::UtcNow();
  EXPECT_FLOAT_EQ(SeverityOf(rule, now.AddHours(-12)), -1.f);
  EXPECT_FLOAT_EQ(SeverityOf(rule, now.AddDays(-2)), 0.4f);
  EXPECT_FLOAT_EQ(SeverityOf(rule, now.AddDays(-5)), 0.6f);
  // A date in the future is no absence, so the rule does not apply.
  EXPECT_FLOAT_EQ(SeverityOf(rule, DateTime::MaxValue()), -1.f);
  EXPECT_FLOAT_EQ(SeverityOf(rule, 3), -1.f);
  EXPECT_EQ(rule.InRangeLog(now.AddDays(-2)),
            "DynamicDifficultyConfigurationByTimeSpan: Reached level time span threshold. Actual "
            "value " +
                TimeSpan::FromDays(2).ToString() + ", min threshold " +
                TimeSpan::FromDays(1).ToString() + " ");

  rule.minTimeSpanThreshold = "";
  // Text that is not a time span counts as zero and does not throw. With a maximum of zero there
  // is nothing to ease across, and a one-second absence gets the minimum severity.
  rule.maxTimeSpanThreshold = "soon";
  EXPECT_EQ(rule.MaxTimeSpan(), TimeSpan::Zero());
  EXPECT_FLOAT_EQ(SeverityOf(rule, now.AddSeconds(-1)), 0.2f);
}

class VersionUpdateTest : public SaveTest {
 protected:
  // The bundle version is static state. It is set before the service starts and cleared in the
  // destructor, so that later tests do not inherit it.
  VersionUpdateTest() {
    EnvironmentManager::bundleVersion = Version::TryParse("2.5.0");
    WallClock::Set(DateTime(2027, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    Service::Set<MemoryCard>(_card = Load());
    _service.Init(_card);
    Step();
  }
  ~VersionUpdateTest() override { EnvironmentManager::bundleVersion.reset(); }

  // Opens up the service's inherited config by reference, so a test's edits take effect on the
  // running service at once.
  struct Checker : VersionUpdateServiceAndroid {
    VersionUpdateConfig& Config() { return _config; }
  } _service;
  Shared<MemoryCard> _card;
};

TEST_F(VersionUpdateTest, AVersionWithoutItsBuildNumberIsTheLower) {
  // The current version is 2.5.0. A version with no build number ranks below one whose build is 0,
  // so "2.5" is older and not equal. Text that cannot be read as a version never counts as newer.
  EXPECT_FALSE(AbstractVersionUpdateService::IsTargetVersionNewerThanCurrent("2.5"));
  EXPECT_TRUE(AbstractVersionUpdateService::IsTargetVersionNewerThanCurrent("2.5.1"));
  EXPECT_FALSE(AbstractVersionUpdateService::IsTargetVersionNewerThanCurrent(""));
  EXPECT_FALSE(AbstractVersionUpdateService::IsTargetVersionNewerThanCurrent("two"));
  EXPECT_LT(AbstractVersionUpdateService::CompareVersions("1.2", "1.2.0"), 0);
}

TEST_F(VersionUpdateTest, AWeeklyReminderWaitsItsFullWeek) {
  _service.Config().minRecommendedVersion = "3.0";
  // A true answer also records the time of the reminder, so the order of these calls matters. The
  // next check comes at 167 hours 59 minutes, one minute short of seven days, and the one after
  // falls exactly on the week, which is enough.
  EXPECT_TRUE(_service.ShouldRecommendUpdate());  // Never reminded before.
  WallClock::Advance(TimeSpan(167, 59, 0));
  EXPECT_FALSE(_service.ShouldRecommendUpdate());
  WallClock::Advance(TimeSpan(0, 1, 0));
  EXPECT_TRUE(_service.ShouldRecommendUpdate());
  EXPECT_EQ(_card->user->GetLastUpdateNagTime(), WallClock::UtcNow());

  // Thirty days would be plenty, but no reminder is given without a network. The device profile is
  // shared state, which is why it is put back afterwards.
  platform::Device::Profile().reachability = platform::Reachability::NotReachable;
  WallClock::Advance(TimeSpan::FromDays(30));
  EXPECT_FALSE(_service.ShouldRecommendUpdate());
  platform::Device::Profile().reachability = platform::Reachability::LocalNetwork;
}

TEST_F(VersionUpdateTest, AOnceReminderComesAgainOnlyForANewerVersion) {
  _service.Config().recommendedVersionNagFrequency = UpdateFrequency::Once;
  _service.Config().minRecommendedVersion = "3.0";
  EXPECT_TRUE(_service.ShouldRecommendUpdate());
  // The reminder is remembered together with its version. Asking again for 3.0 stays silent, and
  // raising the recommended version to 3.1 allows one more.
  EXPECT_FALSE(_service.ShouldRecommendUpdate());
  _service.Config().minRecommendedVersion = "3.1";
  EXPECT_TRUE(_service.ShouldRecommendUpdate());
}

class SaveOverrideTest : public SaveTest {
 protected:
  SaveOverrideTest() { Service::Set<MemoryCard>(_card = Load()); }
  Shared<MemoryCard> _card;
};

TEST_F(SaveOverrideTest, OnlyAListedNonPayerBecomesAPayer) {
  UserIDsToChangeToPayer payers;
  payers.usersID = {"A1"};
  const std::tuple<std::string, PayerStatus, PayerStatus> cases[] = {
      {"A1", PayerStatus::NonPayer, PayerStatus::Payer},
      {"A1", PayerStatus::All, PayerStatus::All},
      {"B2", PayerStatus::NonPayer, PayerStatus::NonPayer},
      {"", PayerStatus::NonPayer, PayerStatus::NonPayer}};
  // The same card serves all the cases, so the id and the status are both set again each time.
  // Otherwise the payer made by the first case would carry over. The second case shows that being
  // listed is not enough: only NonPayer is changed.
  for (const auto& [id, before, after] : cases) {
    _card->user->SetPlayFabId(id);
    _card->store->SetPayerStatus(before);
    payers.PerformOverride();
    EXPECT_EQ(_card->store->GetPayerStatus(), after) << id;
  }
}

TEST(ConfigRecordsTest, IntervalsAndFixedRecords) {
  // The start of the interval belongs to it and the end does not, so intervals that touch never
  // both hold the same moment.
  const DateTimeInterval interval(DateTime(2027, 3, 1, 10, 0, 0), DateTime(2027, 3, 1, 12, 0, 0));
  EXPECT_TRUE(interval.IsInRange(DateTime(2027, 3, 1, 10, 0, 0)));
  EXPECT_FALSE(interval.IsInRange(DateTime(2027, 3, 1, 12, 0, 0)));

  ProgressionDataBase progression;
  // These values are fixed in the record. Reading 99 and 7 from JSON raises no error and leaves 10
  // and -4 in place.
  ReadJson(Json::Parse(R"({"easyTierGemsRewards": 99, "hardTierMovesOffset": 7})"), progression);
  EXPECT_EQ(progression.easyTierGemsRewards, 10);
  EXPECT_EQ(progression.hardTierMovesOffset, -4);
}

}  // namespace
}  // namespace quillmoor
