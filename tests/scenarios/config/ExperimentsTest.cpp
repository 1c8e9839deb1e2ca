#include "game/config/abtest/ABTestService.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "local/LocalServices.h"
#include "local/backend/ExperimentService.h"
#include "platform/storage/Files.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// The player's variants come from the backend, live in the save and change levels as they load.
class ExperimentsTest : public LevelTest {
 protected:
  /// Starts the game with the backend assigning these variants.
  void LaunchAssigned(const char* variables) {
    Launch();
    local::LocalServices::Current().GetServer().Get<local::ExperimentService>().SetTreatments(
        Json::Parse(variables));
  }
  /// Game seconds until start-up has ended.
  double SecondsToStart() {
    int frames = 0;
    for (; !GameManager::isReady && frames < 600; ++frames) Game().Step();
    return frames / 60.0;
  }
  int StartMovesOf(std::string_view level) {
    StartLevel(level);
    return Manager()->LoseCondition().As<LoseMoves>()->remainingMoves();
  }
};

TEST_F(ExperimentsTest, AVariantAddsMovesToALevelOnce) {
  LaunchAssigned(R"({"level_moves": "plus_five"})");
  EXPECT_LT(SecondsToStart(), 3);
  EXPECT_EQ(StartMovesOf("first-ripples"), 25);
  Player().WaitForText("25");
  EXPECT_EQ(StartMovesOf("first-ripples"), 25);  // A retry reads the same record.
}

TEST_F(ExperimentsTest, WithoutTheBackendTheVariantOfTheLastRunHolds) {
  platform::files::Write(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json", R"({
    "user": {"timesBoot": 3}, "metaGame": null,
    "abTestVariantCache": {"playerABTestVariants": [{"id": "plus_five", "parentAbTestId": "level_moves"}]}})");
  Settings::Set("services.mode", "off");
  Launch();
  EXPECT_GE(SecondsToStart(), 3);
  EXPECT_EQ(StartMovesOf("first-ripples"), 25);
}

TEST_F(ExperimentsTest, AFailedAssignmentIsAskedForThreeTimesMore) {
  Launch();
  local::Server& server = local::LocalServices::Current().GetServer();
  server.InjectFault("*/Experimentation/GetTreatmentAssignment", local::Fault::Status(503));
  EXPECT_GE(SecondsToStart(), 3);
  Game().StepSeconds(5);
  EXPECT_EQ(server.Requests("*/Experimentation/GetTreatmentAssignment").size(), 4u);
  EXPECT_FALSE(Service::Get<ABTestService>()->variantsHaveLoaded);
}

TEST_F(ExperimentsTest, AnUnknownVariantOrARetiredTestChangesNothing) {
  LaunchAssigned(R"({"level_moves": "plus_six", "first_season": "plus_ten"})");
  EXPECT_EQ(StartMovesOf("first-ripples"), 20);
}

}  // namespace
}  // namespace quillmoor
