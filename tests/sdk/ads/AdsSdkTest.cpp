/*
 * Runs the ad service through start, load, show, reward and restart against an ad network steered
 * by text settings, with the local services standing behind it. The fixture brings the SDKs up in
 * a fixed order: common services, analytics, compliance with an age, the mediation bridge, then
 * the ad service. Tests judge a run from three sides: the result a call returns, the state and
 * counters of `AdMediation`, and the `AdProcess` events that reach the analytics collector.
 * Answers arrive as frames are played, so most checks follow a `Play` or an `Await`. Calling a
 * start helper again within a test acts as a restart of the app, because the files on disk and the
 * collected events remain.
 */
#include <filesystem>
#include <fstream>

#include "engine/system/Settings.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#include "local/analytics/AnalyticsCollector.h"
#include "local/sdk/ConfigService.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/AdNetwork.h"
#include "platform/storage/Folders.h"
#include "sdk/SdkAnalytics.h"
#include "sdk/SdkTest.h"
#include "sdk/adquality/AdQualityService.h"
#include "sdk/ads/EngineAdService.h"
#include "sdk/ads/bridge/IronSourceBridgeService.h"
#include "sdk/common/collections/StorageDictionary.h"
#include "sdk/common/config/ConfigSettings.h"
#include "sdk/common/config/EngineConfigService.h"
#include "sdk/compliance/ComplianceService.h"
#include "sdk/marro/MarroService.h"

namespace sdk::ads {
namespace {

using engine::Settings;
using platform::AdMediation;
using testing::HasSubstr;

/// The triggers and placements of the game, with a banner besides.
AdConfigPtr GameConfig() {
  const auto config = std::make_shared<AdConfig>();
  // Both lists begin absent and must be created before `add` reaches through them.
  config->Placements.emplace();
  config->Triggers.emplace();
  // Adds a placement and a trigger that belong together: the trigger's search options repeat the
  // name and the two numbers of the placement's metadata. Asking for "OutOfLives" therefore ends
  // at the unit "rv_lives", which the rewarded video test reads back as its `PlacementId`.
  const auto add = [&](AdType type, const std::string& name, const std::string& unit) {
    config->Placements->emplace_back(unit,
                                     std::make_shared<PlacementMetadata>(type, name, 15, 0.01f));
    Trigger trigger;
    trigger.Name = name;
    trigger.IsAvailable = true;
    // Far above what a test here shows, so the daily cap stays out of the way. The capped cases
    // use the remote root instead.
    trigger.RewardAdDailyCap = 999;
    trigger.AdSearchOptions = AdSearchOptions::Wanted(15, 0.01f, name);
    config->Triggers->push_back(trigger);
  };
  add(AdType::RewardedVideo, "OutOfLives", "rv_lives");
  add(AdType::Interstitial, "Interstitial", "is_level");
  add(AdType::Banner, "Banner", "bn_village");
  return config;
}

class AdsSdkTest : public SdkTest {
 protected:
  // The settings have to be in place before a test starts the SDKs. A test that wants another
  // network changes them afterwards in its own body.
  AdsSdkTest() {
    Settings::Set("ads.network.seconds", "1");
    Settings::Set("ads.network.fill", "yes");
    AdMediation::Reset();
    platform::AdNetwork::Reset();  // A network of its own, holding no ad of an earlier test.
    platform::AdQualityPlugin::Reset();
  }
  ~AdsSdkTest() override {
    // Settings are reached through static calls and would outlive the fixture, so keys that single
    // tests set, such as "ads.network.start", are emptied here too.
    for (const char* key :
         {"ads.network.seconds", "ads.network.fill", "ads.network.capped", "ads.network.start"}) {
      Settings::Set(key, "");
    }
    AdMediation::Reset();
    platform::AdNetwork::Reset();
    platform::AdQualityPlugin::Reset();
  }

  /// The SDKs as the game starts them, for a player of that age.
  void StartSdks(int age, std::string appKey = "app-key") {
    // Cleared first, so that after a second call in one test the counter and the message speak of
    // the latest start alone.
    _started = 0;
    _failure.clear();
    Start(Settings().AnalyticsGameName("Quillmoor"));
    StartAnalyticsSdk();
    // The persister is new on each start and keeps nothing from the run before, so the age has to
    // be given again. It is set ahead of the ad service, which settles at its start whether the
    // player may see ads.
    compliance::ComplianceService::Init(std::make_shared<compliance::MemoryCompliancePersister>());
    compliance::ComplianceService::Service()->SetAge(age);
    bridge::IronSourceBridgeService::Init();
    EngineAdService::Init(
        AdSettingsBuilder::Create().MediationAppId(std::move(appKey)).Build(), GameConfig(),
        bridge::IronSourceBridgeService::Service(), [this] { ++_started; },
        [this](const Error& error) { _failure = error.Message(); });
    EngineAdService::Service();
    // Half a second is 30 frames, enough for the network to answer its start. A test that needs to
    // act while the start is still pending cannot use this helper.
    Play(0.5);
  }
  static std::shared_ptr<IAdService> Ads() { return EngineAdService::Service(); }
  static AdResultPtr Loaded(const std::string& trigger, AdType type) {
    const auto result = Await(Ads()->LoadAdForTrigger(trigger, type));
    Play(0.2);
    return result;
  }
  std::vector<Json> Processes() {
    // The events travel to the local server over sockets, so a second of frames is played before
    // the collector is read. It returns what it has gathered during the whole test, not just since
    // the last call.
    Play(1);
    return Server().Get<local::AnalyticsCollector>().Events("AdProcess");
  }
  std::vector<Json> Shows() {
    std::vector<Json> shows;
    for (const Json& each : Processes()) {
      // An ad that was loaded but not shown has a process as well. Its show step is null, and it
      // is left out.
      if (!each["event"]["showStep"].IsNull()) shows.push_back(each["event"]);
    }
    return shows;
  }

  int _started = 0;
  std::string _failure;
};

TEST_F(AdsSdkTest, AnAdultWatchesARewardedVideoToItsEnd) {
  StartSdks(30);
  EXPECT_EQ(_started, 1);
  EXPECT_EQ(AdMediation::Current().appKey, "app-key");
  EXPECT_EQ(AdMediation::Current().metaData.at("is_child_directed"), "false");
  EXPECT_EQ(AdMediation::Current().userId, marro::MarroService::Service()->GetIdentifier());
  EXPECT_TRUE(Loaded("OutOfLives", AdType::RewardedVideo)->Succeed);
  EXPECT_TRUE(Await(Ads()->IsAdAvailableForTrigger("OutOfLives", AdType::RewardedVideo))->Succeed);

  // The player's choice is reported before the show, and comes back below as the `opportunityStep`
  // of the same process.
  Ads()->TrackAdOpportunityResultForTrigger(AdType::RewardedVideo,
                                            AdOpportunityActionResult::WatchAd);
  // The future is kept rather than awaited at once, so that the test can look at it while the ad
  // is still open.
  const auto show = Ads()->ShowAdForTrigger("OutOfLives", AdType::RewardedVideo);
  Play(1);
  EXPECT_FALSE(show.IsDone()) << "a show answers once the ad has closed";
  const AdResultPtr result = Await(show);
  EXPECT_TRUE(result->Succeed);
  EXPECT_TRUE(result->Rewarded);
  EXPECT_EQ(result->TriggerId, "OutOfLives");
  EXPECT_EQ(result->PlacementId, "rv_lives");
  const int loadsAfterShow = AdMediation::Current().loads;
  Play(0.5);
  EXPECT_TRUE(Await(Ads()->IsAdAvailableForTrigger("OutOfLives", AdType::RewardedVideo))->Succeed)
      << "a new ad loads after the close";
  EXPECT_GE(AdMediation::Current().loads, loadsAfterShow);

  const auto shows = Shows();
  // Fatal on a mismatch, since the next line indexes the first entry.
  ASSERT_EQ(shows.size(), 1u);
  const Json& process = shows[0];
  EXPECT_EQ(process["trigger"]["triggerId"], "OutOfLives");
  EXPECT_EQ(process["requestStep"]["result"], "Fill");
  EXPECT_EQ(process["loadStep"]["result"], "Loaded");
  EXPECT_EQ(process["opportunityStep"]["userActionResult"], "WatchAd");
  EXPECT_EQ(process["showStep"]["result"], "Complete");
  EXPECT_FALSE(process["rewardStep"].IsNull());
  // The price is read as a double but compared at float precision, so the rounding of 0.012 does
  // not matter.
  EXPECT_FLOAT_EQ(process["requestStep"]["price"].AsDouble(), 0.012f);
  EXPECT_FALSE(process["suspectedCrash"].BoolOr());
}

TEST_F(AdsSdkTest, StartingAgainWhileTheNetworkStartsFinishesOnceAndRecordsOnce) {
  // The steps of `StartSdks` are written out because that helper plays half a second, after which
  // the network would already have started.
  Start(Settings().AnalyticsGameName("Quillmoor"));
  StartAnalyticsSdk();
  compliance::ComplianceService::Init(std::make_shared<compliance::MemoryCompliancePersister>());
  compliance::ComplianceService::Service()->SetAge(30);
  bridge::IronSourceBridgeService::Init();
  EngineAdService::Init(AdSettingsBuilder::Create().MediationAppId("app-key").Build(), GameConfig(),
                        bridge::IronSourceBridgeService::Service(), [this] { ++_started; });
  const auto ads = EngineAdService::Service();
  Step();  // The configuration is resolved, and the network asked to start.
  // Four callbacks now share one counter, one from `Init` and three from these calls. The count of
  // 1 below shows that a start in progress is joined and answered once.
  for (int again = 0; again < 3; ++again) ads->ReInit([this] { ++_started; }, nullptr);
  Play(0.5);
  EXPECT_EQ(_started, 1);
  // No frame is played between this call and the check, so the callback must run inside `ReInit`
  // itself.
  ads->ReInit([this] { ++_started; }, nullptr);
  EXPECT_EQ(_started, 2) << "once started, a new start answers at once";
  ASSERT_TRUE(Loaded("Interstitial", AdType::Interstitial)->Succeed);
  Ads()->TrackAdOpportunityResultForTrigger(AdType::Interstitial,
                                            AdOpportunityActionResult::WatchAd);
  EXPECT_TRUE(Await(Ads()->ShowAdForTrigger("Interstitial", AdType::Interstitial))->Succeed);
  // Had the repeated starts subscribed to the network's events more than once, a single showing
  // could leave several records or stray clicks.
  const auto shows = Shows();
  ASSERT_EQ(shows.size(), 1u) << "every event is recorded once";
  EXPECT_EQ(shows[0]["showStep"]["clicksEpochMs"].Size(), 0u);
}

TEST_F(AdsSdkTest, AChildGetsNoAdAndTheNetworkIsToldSo) {
  StartSdks(10);
  EXPECT_EQ(AdMediation::Current().metaData.at("is_child_directed"), "true");
  EXPECT_EQ(AdMediation::Current().consent, false);
  const int loads = AdMediation::Current().loads;  // The bridge's own start loads nothing.
  // Both the load and the show are tried for each type. They answer as skipped, and the counters
  // below prove that neither call got as far as the mediation.
  for (const AdType type : {AdType::RewardedVideo, AdType::Interstitial}) {
    const std::string trigger = type == AdType::RewardedVideo ? "OutOfLives" : "Interstitial";
    EXPECT_TRUE(Await(Ads()->LoadAdForTrigger(trigger, type))->Skipped);
    EXPECT_TRUE(Await(Ads()->ShowAdForTrigger(trigger, type))->Skipped);
  }
  Play(1);
  EXPECT_EQ(AdMediation::Current().loads, loads);
  EXPECT_EQ(AdMediation::Current().shows, 0);

  // Becoming an adult later changes nothing for this run.
  compliance::ComplianceService::Service()->SetAge(30);
  // The age changes without a new start, so the service still goes by what it learned when it was
  // initialised.
  EXPECT_TRUE(Await(Ads()->LoadAdForTrigger("OutOfLives", AdType::RewardedVideo))->Skipped);
}

TEST_F(AdsSdkTest, AnAdOnScreenWhenTheAppDiesIsReportedOnceAtTheNextStart) {
  {
#if __has_feature(address_sanitizer)
    // The first run dies with its film on screen, so what it left waiting is abandoned on purpose.
    __lsan::ScopedDisabler abandonedAtDeath;
#endif
    StartSdks(30);
    // Set before the ad is loaded. With 30 seconds of film and one second played, the ad is surely
    // still on screen when the run ends.
    Settings::Set("ads.network.seconds", "30");
    ASSERT_TRUE(Loaded("Interstitial", AdType::Interstitial)->Succeed);
    // The future is dropped on purpose, as nobody is left to wait for it once the app has died.
    Ads()->ShowAdForTrigger("Interstitial", AdType::Interstitial);
    Play(1);
    EXPECT_EQ(AdMediation::Current().shows, 1);
  }

  // Counts the flagged processes over the whole test, each adding 1 or 0. The collector belongs to
  // the fixture and survives the restarts, so a total that stays at 1 after the third start means
  // that nothing was reported again.
  const auto crashes = [this] {
    int count = 0;
    for (const Json& each : Processes()) count += each["event"]["suspectedCrash"].BoolOr();
    return count;
  };
  StartSdks(30);  // The process died; the SDKs start again from what is on disk.
  EXPECT_EQ(crashes(), 1);
  StartSdks(30);
  EXPECT_EQ(crashes(), 1) << "reported once";
}

TEST_F(AdsSdkTest, ADamagedCrashRecordIsDroppedAndTheServiceStillStarts) {
  StartSdks(30);
  // Both values are broken JSON, each stored under the name of an ad type. They are written while
  // the first run is alive, so that the next start finds them on disk.
  Injector()->StorageDictionaryFactory.Value()->Create("ads_sdk_crs")->Set("RewardedVideo", "{bad");
  Injector()->StorageDictionaryFactory.Value()->Create("ads_sdk_crc")->Set("Interstitial", "[1,");
  StartSdks(30);
  EXPECT_EQ(_started, 1);
  EXPECT_TRUE(Logged("Dropped a damaged ad crash"));
  // The damaged entry is gone from storage, so a later start does not meet it again.
  EXPECT_EQ(Injector()->StorageDictionaryFactory.Value()->Create("ads_sdk_crc")->Count(), 0u);
}

TEST_F(AdsSdkTest, BadSettingsAndTriggersFailPlainly) {
  StartSdks(30, "");
  ExpectError("You must set the MediationAppId");
  EXPECT_EQ(_failure,
            "Ads SDK - You must set the MediationAppId in order to use Ads SDK, please double "
            "check the settings.");

  // A failed start does not stand in the way of a later one with a proper key.
  StartSdks(30);
  // Taken before the call, so that the comparison below covers this one request: an unknown
  // trigger is skipped without reaching the mediation.
  const int shows = AdMediation::Current().shows;
  const auto result = Await(Ads()->ShowAdForTrigger("NoSuchTrigger", AdType::RewardedVideo));
  EXPECT_TRUE(result->Skipped);
  EXPECT_FALSE(result->Succeed);
  EXPECT_EQ(result->TriggerId, "NoSuchTrigger");
  EXPECT_EQ(AdMediation::Current().shows, shows);
}

TEST_F(AdsSdkTest, ABannerShowsOnceUntilItIsHidden) {
  StartSdks(30);
  EXPECT_TRUE(Await(Ads()->ShowAdForTrigger("Banner", AdType::Banner))->Succeed);
  // The first show has already answered with success, yet a second is refused until the banner is
  // hidden. After the hide, the same trigger can be shown again.
  const auto again = Await(Ads()->ShowAdForTrigger("Banner", AdType::Banner));
  EXPECT_FALSE(again->Succeed);
  EXPECT_EQ(again->ErrorMessage, "Trying to show a banner while is loading.");
  EXPECT_TRUE(Await(Ads()->HideAdForTrigger("Banner", AdType::Banner))->Succeed);
  EXPECT_TRUE(Await(Ads()->ShowAdForTrigger("Banner", AdType::Banner))->Succeed);
}

TEST_F(AdsSdkTest, ANetworkThatNeverStartsLeavesAdsOff) {
  // Has to precede `StartSdks`, because the network is asked to start in there.
  Settings::Set("ads.network.start", "never");
  StartSdks(30);
  // With the half second inside `StartSdks` this makes 150 frames, well beyond what a normal start
  // needs.
  Play(2);
  EXPECT_EQ(_started, 0);
  ExpectError("Service is not initialized");
  const auto result = Await(Ads()->LoadAdForTrigger("OutOfLives", AdType::RewardedVideo));
  EXPECT_FALSE(result->Succeed);
  EXPECT_EQ(AdMediation::Current().loads, 0);
}

TEST_F(AdsSdkTest, TheAdQualityPluginStartsOnceWithTheUserId) {
  Start(Settings().AnalyticsGameName("Quillmoor"));
  using adquality::AdQualityService;
  using adquality::AdQualitySettingsBuilder;
  std::vector<std::string> answers;
  // Both callbacks write to the one list, so its contents show which of them ran and how often.
  // The list is captured by reference and must outlive the services that hold the callbacks.
  const auto settings = [&](std::string key) {
    return AdQualitySettingsBuilder::Create(std::move(key))
        .InitCallback([&] { answers.push_back("started"); },
                      [&](adquality::AdQualityInitError error, const std::string&) {
                        answers.push_back(std::string(engine::EnumName(error)));
                      })
        .Build();
  };
  AdQualityService::Init(settings("7c41e9a2"));
  // The second `Init` changes nothing: there is a single answer, and the user id checked below is
  // the one from `MarroService`, not "ignored".
  AdQualityService::Init(settings("other"), "ignored");
  Play(0.2);
  EXPECT_EQ(answers, std::vector<std::string>{"started"});
  EXPECT_TRUE(AdMediation::Current().qualityStarted);
  EXPECT_EQ(AdMediation::Current().qualityUserId, *marro::MarroService::Service()->GetIdentifier());
  AdQualityService::Service()->SetUserId("player-7");
  EXPECT_EQ(AdMediation::Current().qualityUserId, "player-7");

  Settings::Set("ads.quality.fail", "CONFIG_LOAD_TIMEOUT");
  // `Start` disposes of the running services first, which is what lets the next `Init` take effect
  // instead of being ignored like the one above.
  Start(Settings().AnalyticsGameName("Quillmoor"));
  AdQualityService::Init(settings("7c41e9a2"), "given");
  Play(0.2);
  // The fixture's destructor does not list this key, so it is emptied here, ahead of the check.
  Settings::Set("ads.quality.fail", "");
  EXPECT_EQ(answers.back(), "CONFIG_LOAD_TIMEOUT");
}

/// The SDK over the remote root, as another game would use it.
class RemoteAdsSdkTest : public AdsSdkTest {
 protected:
  // The same order as `StartSdks`, with a configuration service in place of the ready-made
  // `GameConfig`. Triggers such as "ExtraSpin" come from the root that this service delivers.
  void StartRemote() {
    _started = 0;
    _failure.clear();
    Start(Settings().AnalyticsGameName("Quillmoor"));
    StartAnalyticsSdk();
    config::EngineConfigService::Init(config::ConfigSettingsBuilder::Create()
                                          .EmbeddedConfigResourcePath("/EmbeddedConfigRoots")
                                          .Build());
    compliance::ComplianceService::Init(std::make_shared<compliance::MemoryCompliancePersister>());
    compliance::ComplianceService::Service()->SetAge(30);
    bridge::IronSourceBridgeService::Init();
    EngineAdService::Init(
        AdSettingsBuilder::Create().MediationAppId("app-key").Build(),
        config::EngineConfigService::Service(), bridge::IronSourceBridgeService::Service(), nullptr,
        [this] { ++_started; }, [this](const Error& error) { _failure = error.Message(); });
    EngineAdService::Service();
    // Twice the time `StartSdks` takes, as the root must be fetched before the network can be
    // started.
    Play(1);
  }
  std::string Publish(const char* contents) {
    return Server().Get<local::ConfigService>().Publish(SDKAdConfigResolver::AdConfigRootKey,
                                                        Json::Parse(contents));
  }
  // The answer of the load is not looked at, since the show alone tells whether the cap was
  // reached: `Rewarded` while a view is left, `Skipped` after that. The closing second lets the
  // ad's end be dealt with before the next attempt.
  static AdResultPtr WatchCapped() {
    Loaded("ExtraSpin", AdType::RewardedVideo);
    const auto result = Await(Ads()->ShowAdForTrigger("ExtraSpin", AdType::RewardedVideo));
    Play(1);
    return result;
  }
};

TEST_F(RemoteAdsSdkTest, ACappedTriggerServesOnceADayAlsoAfterARestart) {
  StartRemote();
  // Prints the stored failure, which names the reason when the remote root could not be used.
  ASSERT_EQ(_started, 1) << _failure;
  EXPECT_TRUE(WatchCapped()->Rewarded);
  EXPECT_TRUE(WatchCapped()->Skipped);
  EXPECT_TRUE(Logged("The trigger (ID: ExtraSpin) exceeded max cap. Ad will be skipped."));
  // The services are new, so the count that still blocks the trigger must have come from disk.
  StartRemote();
  EXPECT_TRUE(WatchCapped()->Skipped);

  // The fixture's clock starts at noon, so 25 hours lead to about 13:00 on the next day. That is
  // both a new calendar day and more than 24 hours later.
  engine::WallClock::Advance(engine::TimeSpan::FromHours(25));
  StartRemote();
  EXPECT_TRUE(WatchCapped()->Rewarded);
}

TEST_F(RemoteAdsSdkTest, ACountThatIsNoNumberCountsAsNone) {
  StartRemote();
  ASSERT_EQ(_started, 1) << _failure;
  EXPECT_TRUE(WatchCapped()->Rewarded);
  const std::filesystem::path counts =
      std::filesystem::path(platform::Folders::Data()) / "orvane-adssdk" / "LocalDailyCapCache";
  int damaged = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(counts)) {
    if (!entry.is_regular_file()) continue;
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the restart reads it.
    std::ofstream(entry.path(), std::ios::trunc) << "many";
    ++damaged;
  }
  // Without a damaged file the restart would read the intact count, and the checks below would
  // fail for a misleading reason.
  ASSERT_GT(damaged, 0);
  StartRemote();
  // The clock has not been moved to another day, so the new view is owed to the unreadable count.
  // It is counted in turn, and the next attempt is skipped again.
  EXPECT_TRUE(WatchCapped()->Rewarded);
  EXPECT_TRUE(WatchCapped()->Skipped);
}

/// A configuration service that answers with the document it is given.
class FixedConfigService final : public config::IConfigService {
 public:
  explicit FixedConfigService(std::string document) : document(std::move(document)) {}
  void Refresh() override {}
  void AddContextProvider(const ContextAccumulator::PlainProvider&) override {}
  void RemoveContextProvider(const ContextAccumulator::PlainProvider&) override {}
  // Public, so that a test can swap the text while the service is in use.
  std::string document;

 protected:
  // Builds a root of whichever type is asked for and fills it from the current text. Parsing on
  // each call is what lets a changed `document` take effect at the next request. The future is
  // complete when it is returned.
  FutureState GetRoot(const std::string&, const RootType& type) override {
    const auto root = type.create();
    root->ReadContents(Json::Parse(document));
    const auto executor = InjectorScope::GetInjector<ICommonInjector>()->Executor.Value();
    return CompletedFuture(*executor, type.box(root)).State();
  }
};

TEST_F(AdsSdkTest, ARootWithoutTriggersFailsUntilItIsRepaired) {
  Start(Settings().AnalyticsGameName("Quillmoor"));
  StartAnalyticsSdk();
  compliance::ComplianceService::Init(std::make_shared<compliance::MemoryCompliancePersister>());
  // The "triggers" key is missing altogether, which is invalid. An empty list is accepted, as the
  // repaired document below shows.
  const auto remote = std::make_shared<FixedConfigService>(R"({"placements": []})");
  bridge::IronSourceBridgeService::Init();
  EngineAdService::Init(
      AdSettingsBuilder::Create().MediationAppId("app-key").Build(), remote,
      bridge::IronSourceBridgeService::Service(), nullptr, [this] { ++_started; },
      [this](const Error& error) {
        // The outer message names the root that failed and the inner one the cause, so both are
        // joined for a single comparison.
        _failure = error.Message() + " / " + error.InnerException().Message();
      });
  EngineAdService::Service();
  Play(0.5);
  EXPECT_EQ(_failure,
            "Config SDK resolver: An exception occurred while retrieving 'ads_sdk_config_android' "
            "root config / Received invalid config");
  EXPECT_EQ(_started, 0);

  // The ad service was given this same object, so the new text is what it receives when `ReInit`
  // asks for the root again.
  remote->document = R"({"placements": [], "triggers": []})";
  Ads()->ReInit([this] { ++_started; }, nullptr);
  Play(0.5);
  // The callbacks of `Init` and `ReInit` raise the same counter, so 1 means that a single one of
  // them ran.
  EXPECT_EQ(_started, 1);
}

}  // namespace
}  // namespace sdk::ads
