#include "engine/loop/Application.h"
#include "game/config/abtest/constraints/Constraint.h"
#include "game/config/extenders/StackedExtendersConfig.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/backend/ExperimentService.h"
#include "local/backend/GameBackend.h"
#include "platform/device/AddressOpener.h"
#include "platform/storage/Files.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// What start-up corrects before the player plays: the save, and an app that is too old.
class StartUpCorrectionsTest : public ScenarioTest {
 protected:
  /// A player who has been through the first windows, with this backend id.
  void WriteSave(const char* playerId) {
    _playerId = playerId;
    platform::files::Write(QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json",
                           fmt::format(R"({{"metaGame": null, "store": {{"payerStatus": 1}},
      "user": {{"timesBoot": 4, "playFabId": "{}", "hasUserAcceptedTOS": true, "age": 30}}}})",
                                       playerId));
  }
  void StartWithTheRewardsTest() {
    Launch();
    local::Server& server = local::LocalServices::Current().GetServer();
    server.Get<local::ExperimentService>().SetTreatments(Json::Parse(R"({"rewards": "generous"})"));
    // The login keeps the saved id only when it is the account's.
    if (!_playerId.empty()) server.Get<local::GameBackend>().SetNextPlayerId(_playerId);
    Game().StepUntil([] { return GameManager::isReady; });
    Game().StepSeconds(1);
  }
  /// The price of the first offer of moves, with the player's overrides.
  int FirstExtenderPrice() {
    Shared<StackedExtendersConfig> loaded;
    Service::Get<GameConfigService>()->GetConfig<StackedExtendersConfig>(
        StackedExtendersConfig::AssetPath,
        [&](Shared<StackedExtendersConfig> config) { loaded = config; });
    Game().StepUntil([&] { return loaded != nullptr; });
    return loaded->stackedExtenderOffers.at(0)->offerAmount;
  }
  static PayerStatus Status() { return Service::Get<MemoryCard>()->store->GetPayerStatus(); }

  std::string _playerId;
};

TEST_F(StartUpCorrectionsTest, AListedPlayerIsAPayerAfterStartUp) {
  WriteSave("4F1A2B3C5D6E7F80");
  StartWithTheRewardsTest();
  EXPECT_EQ(Status(), PayerStatus::Payer);
  PayerConstraint payer;
  payer.isPayer = true;
  EXPECT_TRUE(payer.ConstraintSatisfied());
  EXPECT_EQ(FirstExtenderPrice(), 900);  // The cheaper offer is for those who have not paid.
}

TEST_F(StartUpCorrectionsTest, AnUnlistedPlayerIsLeftAsTheyAre) {
  WriteSave("0000000000000000");
  StartWithTheRewardsTest();
  EXPECT_EQ(Status(), PayerStatus::NonPayer);
  EXPECT_EQ(FirstExtenderPrice(), 600);
}

TEST_F(StartUpCorrectionsTest, AnAppBelowTheRequiredVersionMustBeUpdated) {
  Settings::Set("app.version", "0.9.0");
  WriteSave("");
  Boot();
  Player().WaitFor("UpdateAppPopup");
  Player().WaitForText("A new Quillmoor");
  Player().WaitUntilGone("Start");
  Player().WaitUntilGone("Decline");
  Player().Tap("Update");
  EXPECT_EQ(platform::AddressOpener::Opened().size(), 1u);
  Game().PressBack();
  Game().StepSeconds(2);
  EXPECT_TRUE(WindowManager::Instance()->GetActiveWindow("UpdateAppPopup"));

  // Back from the store without having updated.
  Application::SetFocused(false);
  Game().Step();
  Application::SetFocused(true);
  Game().StepSeconds(2);
  EXPECT_TRUE(WindowManager::Instance()->GetActiveWindow("UpdateAppPopup"));
  Player().Tap("Update");
  EXPECT_EQ(platform::AddressOpener::Opened().size(), 2u);
}

}  // namespace
}  // namespace quillmoor
