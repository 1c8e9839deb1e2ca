/*
 * Starts the game against the local services and checks that it logs in and adopts the remote
 * configuration.
 */
#include "game/backend/client/PlayFabRequestService.h"
#include "game/config/global/GlobalConfigService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

using StartingOnline = ScenarioTest;

TEST_F(StartingOnline, TheGameLogsInAndTakesTheRemoteConfiguration) {
  Launch();
  Player().WaitForScene("1_Main");
  Game().Step(60);
  EXPECT_TRUE(Service::Get<PlayFabRequestService>()->playFabAuthenticator->IsAuthenticated());
  const auto config = Service::Get<GlobalConfigService>();
  ASSERT_TRUE(config->Initialized());
  // Compares the pointers: the game must hold the service's very object, not an equal copy.
  EXPECT_EQ(GameManager::Instance()->globalConfig.get(), config->CurrentConfig().get());
}

}  // namespace
}  // namespace quillmoor
