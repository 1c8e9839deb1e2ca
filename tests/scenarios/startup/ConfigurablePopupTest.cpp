/*
 * Checks when a configured popup may show, what it records in the save, and that the popup queue
 * reports its end however the popup is closed. The first three cases play the popup through the
 * booted game and count finished queues in _finished. The last two build their own configuration
 * and service, and read the saved views directly. The clock is set in the fixture's constructor,
 * before the boot, so that the campaign is running when the game starts.
 */
#include "engine/system/Settings.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/save/areas/live/ConfigurablePopupsSaveData.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/screens/popups/configurable/ConfigurablePopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/AddressOpener.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// Announcements from content: when they show, for whom, and that the queue always hears back.
class ConfigurablePopupTest : public ScenarioTest {
 protected:
  /// Lantern Night's campaign is on.
  ConfigurablePopupTest() { Settings::Set("clock.start", "2027-06-20T10:00:00Z"); }

  // Listens after the boot and before the display, so _finished counts the queues asked for from
  // here on.
  void BootAndShowBootPopups() {
    Boot();
    Game().StepSeconds(1);
    Service::Get<PopupService>()->OnDisplaySequenceFinished.AddOwnerless([this] { ++_finished; });
    Service::Get<PopupService>()->DisplayLocationPopups(PopupLocation::Boot);
  }
  static Shared<save::ConfigurablePopupsSaveData> Views() {
    return Service::Get<MemoryCard>()->configurablePopupsSaveData;
  }
  // The time window covers the whole of 2027 and so contains the fixture's clock. What a test does
  // not set keeps its default.
  static Shared<ConfigurablePopupInfoConfig> Config(std::string id) {
    const auto config = MakeShared<ConfigurablePopupInfoConfig>();
    config->popupZuraId = std::move(id);
    config->timeConstraint = TimeConstraint(DateTime(2027, 1, 1), DateTime(2028, 1, 1));
    return config;
  }
  // Creating the service has effects of its own: it counts a boot for a popup the player may see,
  // and drops the saved views of one the player may not. Some tests call this for that alone and
  // ignore the result.
  static Shared<ConfigurablePopupService> ServiceFor(Shared<ConfigurablePopupInfoConfig> config) {
    return ConfigurablePopupService::Create(Service::Get<PopupService>(),
                                            Service::Get<TimeService>(), Service::Get<MemoryCard>(),
                                            Service::Get<PlayFabRequestService>(), {config});
  }

  int _finished = 0;
};

TEST_F(ConfigurablePopupTest, ItShowsOnceAndTheBackKeyStillLetsTheQueueGoOn) {
  BootAndShowBootPopups();
  Player().WaitForText("Lantern Night");
  EXPECT_EQ(Views()->GetViewCount("news_lantern_night"), 1);
  EXPECT_EQ(Views()->GetBootsSinceViewCount("news_lantern_night"), 0);
  Game().PressBack();
  Player().WaitUntilGone("NivoraConfigurablePopup");
  EXPECT_EQ(_finished, 1);

  // One viewing in all: a later boot's queue has nothing of it.
  Service::Get<PopupService>()->DisplayLocationPopups(PopupLocation::Room);
  Game().StepSeconds(1);
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("NivoraConfigurablePopup"));
  // A queue with nothing to show must report its end as well, which makes this the second.
  EXPECT_EQ(_finished, 2);
}

TEST_F(ConfigurablePopupTest, ItsLinkOpensOnlyAfterTheDialogSaysYes) {
  BootAndShowBootPopups();
  Player().Tap("Read more");
  Player().Tap("DialogPopup/No");
  Player().WaitUntilGone("DialogPopup");
  // A refusal closes only the dialog. The popup stays, so the link can be tried again.
  EXPECT_TRUE(WindowManager::Instance()->GetActiveWindow("NivoraConfigurablePopup"));
  EXPECT_TRUE(platform::AddressOpener::Opened().empty());

  Player().Tap("Read more");
  Player().Tap("DialogPopup/Yes");
  Player().WaitUntilGone("NivoraConfigurablePopup");
  Game().StepSeconds(1);
  EXPECT_THAT(platform::AddressOpener::Opened(),
              testing::ElementsAre("https://quillmoor.example/news/lantern-night"));
  EXPECT_EQ(_finished, 1);
}

TEST_F(ConfigurablePopupTest, AnAddressThatIsNotSecureIsNeverOffered) {
  // The asset is changed before the boot, so the popup is shown with this address already in
  // place.
  const auto lantern = Assets::Find<ConfigurablePopupInfoConfig>("ConfigurablePopup_LanternNight");
  lantern->externalUrl = "http://quillmoor.example/news";
  ExpectError("Invalid URL: http://quillmoor.example/news");
  BootAndShowBootPopups();
  Player().Tap("Read more");
  Game().StepSeconds(1);
  // The tap is refused before any question is asked, and the popup can still be closed in the
  // usual way.
  EXPECT_FALSE(WindowManager::Instance()->GetActiveWindow("DialogPopup"));
  Player().Tap("Later");
  Player().WaitUntilGone("NivoraConfigurablePopup");
  EXPECT_EQ(_finished, 1);
}

TEST_F(ConfigurablePopupTest, ViewsWaitForHoursAndBootsUpToTheirLimit) {
  Boot();
  const auto config = Config("spaced");
  config->maxNumberOfViewings = 3;
  config->hoursBetweenViews = 0;
  config->frequencyOfSubsequentPopups = 2;
  const auto service = ServiceFor(config);
  const auto provider = MakeShared<ConfigurablePopupProvider>(service, config);
  const DateTime now = Service::Get<TimeService>()->UtcNow();
  struct Case {
    int views, boots, hoursAgo, hoursBetween;
    bool shown;
  };
  // With no views yet, one boot is enough. After a view, two boots are needed, so 1 fails and 2
  // passes. Three views reach the limit whatever the boots. With 24 hours between views, a last
  // view 10 hours ago blocks the popup, even when two boots have passed.
  for (const Case c :
       {Case{0, 1, 1000, 0, true}, Case{1, 1, 1000, 0, false}, Case{1, 2, 1000, 0, true},
        Case{3, 5, 1000, 0, false}, Case{1, 2, 10, 24, false}, Case{0, 0, 10, 24, false}}) {
    Views()->SetViewCount("spaced", c.views);
    Views()->SetBootsSinceViewCount("spaced", c.boots);
    Views()->SetLastViewedDateTime(
        "spaced", TimeConstants::ToUniversalString(now - TimeSpan::FromHours(c.hoursAgo)));
    // The provider shares this configuration object, so the change reaches it without building a
    // new one.
    config->hoursBetweenViews = c.hoursBetween;
    EXPECT_EQ(provider->CanBeShown(now), c.shown)
        << c.views << " views, " << c.boots << " boots, " << c.hoursAgo << " hours ago";
  }
}

TEST_F(ConfigurablePopupTest, TheRightAgeAndCountryAreNeeded) {
  Boot();
  const auto user = Service::Get<MemoryCard>()->user;
  const auto gated = Config("adults");
  gated->configurablePopupAgeRestriction = ConfigurablePopupAgeRestriction::Adult;
  // With the age at -1 the adult popup leaves no record at all, not even a boot count.
  user->SetAge(-1);
  ServiceFor(gated);
  EXPECT_TRUE(Views()->GetConfigurablePopupData("adults").IsNull());
  user->SetAge(30);
  ServiceFor(gated);
  EXPECT_EQ(Views()->GetBootsSinceViewCount("adults"), 1);

  // Allowed and banned at once is banned, and the player's views are forgotten.
  Service::Get<PlayFabRequestService>()->playerCountryCode = "ES";
  gated->allowedCountries = {"ES"};
  gated->bannedCountries = {"ES"};
  ServiceFor(gated);
  // The check at age 30 left a record with one boot, so an empty one here means that it was
  // removed.
  EXPECT_TRUE(Views()->GetConfigurablePopupData("adults").IsNull());
}

}  // namespace
}  // namespace quillmoor
