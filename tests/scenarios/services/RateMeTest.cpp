/*
 * Checks when the rate-me prompt may come up and what a yes leaves behind. The first test works on
 * the service of a booted game: it raises level events, asks for a popup by location, answers the
 * windows, then reads the save, the opened addresses and the collected events. The second builds
 * services by hand on one shared config and save, each new service standing for a boot, so it
 * needs no running game.
 */
#include "game/meta/world/MetaGameController.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/rateme/RateMeService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "local/LocalServices.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/server/Server.h"
#include "platform/device/AddressOpener.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

using RateMeTest = ScenarioTest;

TEST_F(RateMeTest, PastTheFifthLevelAYesLeadsToTheStoreAndTheNextPromptWaitsTenBoots) {
  BootIntoTheVillage();
  const auto service = RateMeService::Instance;
  ASSERT_TRUE(service);
  MetaGameController::OnMatch3PlayerLevelCalculated.Raise(5);
  EXPECT_FALSE(service->HasPopupForLocation(PopupLocation::Room));
  MetaGameController::OnMatch3PlayerLevelCalculated.Raise(6);
  EXPECT_TRUE(service->DidPlayerJustUnlockRateMeService());
  // Being unlocked is not enough, the place counts too: the same prompt that is refused off the
  // map is offered in the room.
  EXPECT_FALSE(service->HasPopupForLocation(PopupLocation::OffMap));
  ASSERT_TRUE(service->HasPopupForLocation(PopupLocation::Room));

  service->DisplayPopup({});
  Player().WaitForText("Are you enjoying Quillmoor?");
  // Another window that closes meanwhile moves nothing on.
  WindowManager::Instance()->NavigateTo("NivoraLivesPopup");
  Player().WaitFor("NivoraLivesPopup");
  WindowManager::Instance()->ClosePopup("NivoraLivesPopup");
  Player().WaitUntilGone("NivoraLivesPopup");
  Player().WaitForText("Are you enjoying Quillmoor?");
  Player().Tap("NivoraRateMeGeneric/Right");
  Player().WaitForText("Would you rate Quillmoor?");
  Player().Tap("Rate now");
  Player().WaitUntilGone("NivoraRateMe");

  const auto& save = *Service::Get<MemoryCard>()->rateMeServiceSaveData;
  EXPECT_TRUE(save.userWasRatedOrSurvey);
  EXPECT_EQ(save.numberOfTimesHardPromptSurfacedSinceInitialDateTime, 1);
  // Showing the prompt sets the countdown to 10, and the test below follows it through ten boots.
  // For the rest of this session no further prompt is offered.
  EXPECT_EQ(save.numberOfTimesGameHasBootSinceLastDisplayCountDown, 10);
  EXPECT_THAT(platform::AddressOpener::Opened(),
              testing::Contains(service->GetConfig()->StoreUrl()));
  EXPECT_FALSE(service->HasPopupForLocation(PopupLocation::Room));

  const auto& collector =
      local::LocalServices::Current().GetServer().Get<local::AnalyticsCollector>();
  // The first event is the answer to the enjoyment question, the second the trip to the store.
  Player().WaitUntil("the ratings", [&] { return collector.Events("GameRate").size() == 2; });
  const Json enjoyed = collector.Events("GameRate").at(0)["event"];
  EXPECT_EQ(enjoyed["rating"].AsInt(), 1);
  // The raised level is the one the player has reached, while the reason names the one completed
  // before it: 6 gives "completed_level_5".
  EXPECT_EQ(enjoyed["triggerReason"].ToString(), "completed_level_5");
  EXPECT_TRUE(collector.Events("GameRate").at(1)["event"]["sentToAppStore"].AsBool());
}

TEST_F(RateMeTest, EachBootCountsDownAndAPeriodOverStartsAfresh) {
  const auto config = MakeShared<RateMeServiceConfig>();
  const auto save = MakeShared<RateMeServiceSaveData>();
  save->numberOfTimesGameHasBootSinceLastDisplayCountDown = 10;
  for (int boot = 1; boot <= 10; ++boot) {
    // The service is thrown away after each round, so the count has to live in the save. Boots 1
    // to 9 answer no and the tenth answers yes.
    const auto service = MakeShared<RateMeService>(config, save);
    EXPECT_EQ(service->CanShowRateMeFeatureThisBoot(), boot == 10) << "boot " << boot;
  }
  // A year-old period with three prompts and a rating is written into the save first, then a new
  // service is built on it. That service must allow the prompt again and have forgotten both the
  // rating and the earlier prompts.
  save->initialDateTimeOfSurfacedHardPrompt = DateTime::UtcNow() - TimeSpan::FromDays(365);
  save->numberOfTimesHardPromptSurfacedSinceInitialDateTime = 3;
  save->userWasRatedOrSurvey = true;
  const auto service = MakeShared<RateMeService>(config, save);
  EXPECT_TRUE(service->IsAllowedToSurfaceHardPrompt());
  EXPECT_FALSE(service->UserWasRatedOrSurvey());
  EXPECT_FALSE(service->HasSurfacedHardPromptBeenSeenPreviously());
}

}  // namespace
}  // namespace quillmoor
