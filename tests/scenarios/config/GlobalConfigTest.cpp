/*
 * Serves a global configuration from the local server and checks its effect on the levels that
 * start afterwards. The service fetches the document and the game manager takes it over, so the
 * tests wait until both hold the same object before starting a level. The remaining tests cover a
 * garbled document and no service at all, where the game has to run on the copies it ships with.
 */
#include "engine/assets/Assets.h"
#include "game/config/global/GlobalConfig.h"
#include "game/config/global/GlobalConfigService.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "local/LocalServices.h"
#include "local/sdk/ConfigService.h"
#include "scenarios/LevelTest.h"

namespace quillmoor {
namespace {

/// The remote global configuration changes levels as they launch.
class GlobalConfigTest : public LevelTest {
 protected:
  static local::Server& Server() { return local::LocalServices::Current().GetServer(); }

  /// Waits until the game manager holds the document that the service received.
  void WaitForTheRemoteConfiguration() {
    Player().WaitUntil("the global configuration", [] {
      const auto config = Service::Get<GlobalConfigService>();
      // Being initialised is not enough: the manager must point to the service's current object,
      // or a level could still start with the older configuration.
      return GameManager::isReady && config && config->Initialized() &&
             GameManager::Instance()->globalConfig == config->CurrentConfig();
    });
  }
  int StartMovesOf(std::string_view level) {
    StartLevel(level);
    return Manager()->LoseCondition().As<LoseMoves>()->remainingMoves();
  }
};

TEST_F(GlobalConfigTest, AReplacedLevelPlaysTheOtherBoardWithTheTunedMoves) {
  Launch();
  const auto modifiers = Assets::Get<TextAsset>("EmbeddedConfigRoots/nivora-root-modifiers");
  // The modifiers document ships as an asset and is published under the debug root's name, before
  // any frame is stepped.
  Server().Get<local::ConfigService>().Publish("nivora-root-debug", Json::Parse(modifiers->text));
  WaitForTheRemoteConfiguration();
  EXPECT_EQ(StartMovesOf("3"), 25);
  EXPECT_EQ(BlackBoard::Instance()->levelInfo()->fileAddress, "kite-hill");
  // Only the board is swapped: level 3 loads kite-hill's file but keeps its own number.
  EXPECT_EQ(BlackBoard::Instance()->levelNumber, 3);
}

TEST_F(GlobalConfigTest, AGarbledDocumentLeavesTheEmbeddedCopy) {
  // The parse error is announced beforehand, as the garbled answer is meant to log it.
  ExpectError("An error occurred deserializing JSON");
  Launch();
  Server().InjectFault("*-config-*/v1/documents/*", local::Fault::Rubbish());
  WaitForTheRemoteConfiguration();
  EXPECT_EQ(StartMovesOf("2"), 30);
}

TEST_F(GlobalConfigTest, WithoutTheServiceTheGameManagersCopyHolds) {
  Settings::Set("services.mode", "off");
  Launch();
  // A fixed time is stepped because the usual wait needs an initialised service, which never comes
  // here.
  Game().StepSeconds(8);
  EXPECT_FALSE(Service::Get<GlobalConfigService>()->Initialized());
  EXPECT_EQ(GameManager::Instance()->globalConfig->lastRoom, 3);
  EXPECT_EQ(StartMovesOf("2"), 30);
}

}  // namespace
}  // namespace quillmoor
