/*
 * Checks which players the ad quality SDK is started for. The fixture puts a save with a given age
 * in place, runs the ads step of start-up as a routine, and the tests read the outcome from the
 * log. The step must complete in every case, since finishing it does not depend on the SDK being
 * started.
 */
#include <gmock/gmock.h>

#include "engine/async/Routine.h"
#include "engine/system/Settings.h"
#include "game/backend/sdk/QVAdQualitySdk.h"
#include "game/save/SaveTest.h"
#include "game/save/areas/player/User.h"
#include "game/services/ads/InitActionAdsService.h"

namespace quillmoor {
namespace {

class AdQualityStart : public SaveTest {
 protected:
  /// Runs the ads step of start-up for a player of that age, or one who has entered none.
  Shared<InitActionAdsService> RunAdsStep(std::optional<int> age) {
    const auto card = Load();
    if (age) card->user->SetAge(*age);
    // The card is registered before the step runs, with its age already set.
    Service::Set<MemoryCard>(card);
    const auto step = MakeShared<InitActionAdsService>();
    StartRoutineFor(nullptr, step->Perform());
    Step(2);
    return step;
  }
};

struct AgeCase {
  std::optional<int> age;
  bool starts;
};

class AdQualityStartByAge : public AdQualityStart, public testing::WithParamInterface<AgeCase> {};

TEST_P(AdQualityStartByAge, StartsOnlyForPlayersOlderThanFifteen) {
  const auto step = RunAdsStep(GetParam().age);
  EXPECT_TRUE(step->completed());
  // Logged for every age, which shows that the step got as far as the decision.
  EXPECT_TRUE(Logged("Debug: This executes previous to AdQuality Initialization"));
  EXPECT_EQ(Logged("Debug: Initialize AdQuality"), GetParam().starts);
  EXPECT_EQ(Logged("Initialize QV AdQualitySdk"), GetParam().starts);
}

// The limit lies between 15 and 16; a player with no age entered is treated as too young.
INSTANTIATE_TEST_SUITE_P(Ages, AdQualityStartByAge,
                         testing::Values(AgeCase{std::nullopt, false}, AgeCase{13, false},
                                         AgeCase{15, false}, AgeCase{16, true}, AgeCase{42, true}));

TEST_F(AdQualityStart, WithNoSaveTheStepStillCompletes) {
  // Skips RunAdsStep, so this test registers no card.
  const auto step = MakeShared<InitActionAdsService>();
  StartRoutineFor(nullptr, step->Perform());
  Step(2);
  EXPECT_TRUE(step->completed());
  EXPECT_FALSE(Logged("Initialize QV AdQualitySdk"));
}

TEST(AdQualityAppKey, IsASetting) {
  EXPECT_THAT(QVAdQualitySdk::AppKey(), testing::MatchesRegex("[0-9a-f]{8}"));
  // A changed setting shows at the next call, so the key must not be cached.
  engine::Settings::Set("ads.qualityAppKey", "0badc0de");
  EXPECT_EQ(QVAdQualitySdk::AppKey(), "0badc0de");
}

}  // namespace
}  // namespace quillmoor
