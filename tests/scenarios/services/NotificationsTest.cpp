/*
 * Checks which local notifications the game leaves pending while it is in the background, when it
 * asks for permission to send them, and where pushed messages end up. The clock is set before a
 * start, since delivery times and the prompt's interval are counted from it. A scenario brings the
 * player to the village with a life missing, pauses the application and inspects the copy of the
 * pending list taken during the pause. Scenarios that span several days play earlier starts first
 * and rely on the save these leave.
 */
#include "apps/shared/Progress.h"
#include "engine/loop/Application.h"
#include "engine/system/Settings.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/areas/progress/Tutorials.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/notifications/PushNotificationsService.h"
#include "game/startup/boot/Service.h"
#include "platform/messaging/LocalNotifications.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

using platform::LocalNotifications;

class NotificationsTest : public ScenarioTest {
 protected:
  // Runs before any launch, so a scenario can still choose another day by setting the clock again
  // first. The noon prize expected at 12:00 lies two hours after this start.
  NotificationsTest() { engine::Settings::Set("clock.start", "2027-03-01T10:00:00Z"); }

  void ReachTheVillageWithALifeMissing() {
    // Lets the helper serve both a scenario that has already launched and one that has not. The
    // life is used up last, as the reminder of full lives needs one missing.
    if (!IsLaunched()) Launch();
    Player().WaitForFirstWindow();
    EnterTheVillage();
    TakeTheWelcomeReward();
    Service::Get<InventoryService>()->ConsumeLife();
  }
  void SendToTheBackgroundAndBack(bool comeBack = true) {
    engine::Application::SetPaused(true);
    Game().Step(2);
    // The list has to be copied before the game comes back, because the return cancels what is
    // pending.
    _seenAway = LocalNotifications::Pending();
    if (!comeBack) return;
    engine::Application::SetPaused(false);
    Game().Step(2);
  }
  std::vector<std::string> TitlesAway() const {
    std::vector<std::string> titles;
    for (const auto& each : _seenAway)
      titles.push_back(fmt::format("{} {}", each.title, each.deliveryTime.ToString("HH:mm")));
    return titles;
  }

  // What was pending during the latest time away; each further pause overwrites it.
  std::vector<LocalNotifications::Notification> _seenAway;
};

TEST_F(NotificationsTest, APauseWithALifeMissingTellsOfFullLivesAndOfTheNoonPrizeOnce) {
  ReachTheVillageWithALifeMissing();
  const auto service = Service::Get<PushNotificationsService>();
  ASSERT_TRUE(service);
  SendToTheBackgroundAndBack();
  // Only the hour is fixed; the minutes are left open.
  EXPECT_THAT(TitlesAway(), testing::Contains(testing::StartsWith("Your lives are full! 10:")));
  EXPECT_THAT(TitlesAway(), testing::Contains("A prize is waiting 12:00"));
  EXPECT_TRUE(LocalNotifications::Pending().empty()) << "the return cancels what was pending";
  // Taken before the second pause replaces the list. An equal size afterwards shows that the
  // reminders were not doubled.
  const std::size_t first = _seenAway.size();
  SendToTheBackgroundAndBack();
  EXPECT_EQ(_seenAway.size(), first);
  EXPECT_FALSE(service->ShouldShowPushNotificationsPopup());
}

TEST_F(NotificationsTest, AnEstatePlayerIsWarnedOfTheSetsLastDaysAndOfTheNewOneOnceEach) {
  // Two days before the blossom set follows the frost set.
  engine::Settings::Set("clock.start", "2027-02-27T12:00:00Z");
  // This call launches the game, so the clock had to be changed before it.
  ReachTheVillageWithALifeMissing();
  SendToTheBackgroundAndBack();
  EXPECT_THAT(TitlesAway(), testing::Not(testing::Contains(testing::StartsWith("Last days!"))))
      << "not before the estate's introduction";

  apps::ReachTheEstate();
  SendToTheBackgroundAndBack();
  // Reads the list at the time of the call, so each count speaks of the latest pause. The title
  // must match in full here.
  const auto count = [this](std::string_view title) {
    return std::ranges::count_if(_seenAway, [&](const auto& each) { return each.title == title; });
  };
  EXPECT_EQ(count("Last days!"), 1);
  EXPECT_EQ(count("New decorations!"), 1);
  SendToTheBackgroundAndBack();
  EXPECT_EQ(count("Last days!"), 1) << "a second time away writes them once again, not twice";
}

TEST_F(NotificationsTest, WithNotificationsOffNoneIsWrittenAndThePromptAsksOnceAFortnight) {
  engine::Settings::Set("device.notificationsEnabled", "false");
  // The refusal given in this start has to last into the next two, which only move the clock on
  // and ask again.
  PlayAnEarlierStart([this] {
    ReachTheVillageWithALifeMissing();
    const auto service = Service::Get<PushNotificationsService>();
    SendToTheBackgroundAndBack();
    EXPECT_TRUE(_seenAway.empty());

    EXPECT_FALSE(service->HasPopupForLocation(PopupLocation::Room));
    ASSERT_TRUE(service->HasPopupForLocation(PopupLocation::AfterMatch3Game));
    bool answered = false;
    // The callback arrives some frames after the tap, hence the flag and the wait. The prompt
    // counts as settled only from then on.
    service->DisplayPopup([&](bool) { answered = true; });
    Player().Tap("NivoraNotificationsPopup/NotNow");
    Player().WaitUntil("the queue to hear back", [&] { return answered; });
    EXPECT_FALSE(service->ShouldShowPushNotificationsPopup());
  });
  // Thirteen days after the first start's clock: still too early to ask again.
  engine::Settings::Set("clock.start", "2027-03-14T10:00:00Z");
  PlayAnEarlierStart([this] {
    Player().WaitForFirstWindow();
    Player().WaitUntil("the notifications",
                       [] { return Service::Get<PushNotificationsService>() != nullptr; });
    EXPECT_FALSE(Service::Get<PushNotificationsService>()->ShouldShowPushNotificationsPopup());
  });
  // Fourteen days and one minute after the first start's clock, so the prompt is due once more.
  engine::Settings::Set("clock.start", "2027-03-15T10:01:00Z");
  Boot();
  Player().WaitUntil("the notifications",
                     [] { return Service::Get<PushNotificationsService>() != nullptr; });
  EXPECT_TRUE(Service::Get<PushNotificationsService>()->ShouldShowPushNotificationsPopup());
}

TEST_F(NotificationsTest, AnAdultsPushTokenReachesTheDeskAndOnlyTheDesksMessagesFollowIt) {
  // The token is set only after this start, so the next one meets it with a player who is already
  // past the age gate.
  PlayAnEarlierStart([this] { ReachTheVillageWithALifeMissing(); });
  engine::Settings::Set("push.token", "token-of-this-phone");
  Boot();
  Player().WaitUntil("the notifications",
                     [] { return Service::Get<PushNotificationsService>() != nullptr; });
  const auto service = Service::Get<PushNotificationsService>();
  // The messages below are delivered only once the token has been taken up.
  Player().WaitUntil("the token", [&] { return service->acceptedNotifications(); });
  EXPECT_EQ(service->pushToken(), "token-of-this-phone");
  // Two messages of different origin go out, and just the first may reach the desk's file, which
  // must hold exactly one push.
  platform::PushMessaging::Deliver({{"origin", "helpshift"}, {"message", "An agent answered"}});
  platform::PushMessaging::Deliver({{"origin", "elsewhere"}});
  Game().Step(2);
  // A missing file reads as an empty object and text that does not parse as a default value, so
  // either shows up as failed expectations below.
  const Json desk =
      Json::TryParse(platform::files::TryRead(platform::files::Join(platform::Folders::Data(),
                                                                    "device/support-desk.json"))
                         .value_or("{}"))
          .value_or(Json());
  EXPECT_EQ(desk["deviceToken"].StringOr(), "token-of-this-phone");
  ASSERT_EQ(desk["pushes"].Size(), 1u);
  EXPECT_EQ(desk["pushes"][0]["message"].StringOr(), "An agent answered");
}

}  // namespace
}  // namespace quillmoor
