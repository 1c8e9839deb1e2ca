/*
 * Checks the services that the SDKs share: startup and scopes, preferences, HTTP, service
 * addresses, context, device data and the user id. Most tests put preferences, files or faults in
 * place, call Start and then look at a future, a file or the log. What is read at startup has to
 * be in place before Start, and a second Start within a test plays the part of a restart. Time is
 * stepped by hand, so the timeout and offline checks use exact seconds.
 */
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "sdk/SdkTest.h"
#include "sdk/common/device/PlatformIdentifiers.h"
#include "sdk/common/device/Storage.h"
#include "sdk/common/http/IHttpService.h"
#include "sdk/common/settings/LibraryBuildInfo.h"
#include "sdk/common/settings/ServiceSettings.h"
#include "sdk/marro/MarroInjector.h"

namespace sdk {

namespace {

namespace files = platform::files;
using testing::HasSubstr;

class SdkCommon : public SdkTest {
 protected:
  // Has to run before Settings(), which already parses this text, as the test with broken JSON
  // shows.
  static void SetPreferences(const std::string& text) {
    AddContent(
        Json::Object({{"text", "Prefs"}, {"address", "qv-settings/commonSdk"}, {"body", text}})
            .Dump());
  }
  // Returns the future without waiting, so a test can look at it before, during or after the
  // request.
  static HttpFuture Get() {
    return Injector()->RawHttpService.Value()->Get(ToUri("https://a.test/x"), {});
  }
  static Context CurrentContext() {
    return Injector()->CommonContext.Value()->GetContextFuture().Get(0);
  }
};

TEST_F(SdkCommon, StartsOnceAndLogsItsSettings) {
  EXPECT_THAT(Thrown(EngineCommonService::Service),
              HasSubstr("ICommonInjector must be explicitly initialized."));
  Start();
  // A second Init changes nothing: the environment stays Production although Staging is passed.
  EngineCommonService::Init(Settings().RuntimeEnvironment(RuntimeEnvironment::Staging).Build());
  EXPECT_EQ(EngineCommonService::Service()->CommonSettings()->RuntimeEnvironment,
            RuntimeEnvironment::Production);
  for (const char* text : {"ServiceLoggerWriter: 2025-05-01T12:00:00Z   INFO Orvane.CommonSdk.",
                           "Using CommonSettings:", R"("Production")", R"("Google")"}) {
    EXPECT_TRUE(Logged(text)) << text;
  }
  EXPECT_FALSE(Logged("You should initialize"));
  EngineCommonService::Dispose();
  // Using the service after Dispose gives a different error from using it before the first start.
  EXPECT_EQ(Thrown(EngineCommonService::Service), "Scope already disposed!");
}

TEST_F(SdkCommon, AnSdkStartedFirstGetsDefaultSettingsAndSharesTheServices) {
  // Created before Start, so no common settings exist yet; defaults are used and a warning is
  // logged. The later Start takes over the same executor.
  const auto injector = marro::MarroInjector::Create();
  Start();
  EXPECT_TRUE(Logged("You should initialize the CommonSettings"));
  EXPECT_EQ(injector->Executor, Injector()->Executor);
  // Another scope gets services of its own. Once it is left, Create returns the first injector
  // again.
  InjectorScope::WithScope(InjectorScope::Create(), [&] {
    EXPECT_NE(marro::MarroInjector::Create()->Executor, injector->Executor);
  });
  EXPECT_EQ(marro::MarroInjector::Create(), injector);
}

TEST_F(SdkCommon, PreferencesSetTheTimeoutAndLogLevels) {
  SetPreferences(
      R"({"httpServiceTimeout": 2500, "logLevels": {"All": {"a": "Trace"}, "Production": {"a": "Warn"}}})");
  Start();
  // The logger a.b takes its level from a, and the Production entry wins over All. Warn therefore
  // applies instead of Trace, and Info is off.
  EXPECT_FALSE(LoggerManager::GetLogger("a.b").IsInfoEnabled());
  Server().InjectFault("*", local::Fault::Stall());
  const HttpFuture silent = Get();
  // The timeout is 2500 ms: at 2.4 s the request is still open, at 2.6 s it has failed.
  StepSeconds(2.4);
  EXPECT_FALSE(silent.IsDone());
  StepSeconds(0.2);
  EXPECT_EQ(silent.Exception().Message(), "The operation timed out");
}

TEST_F(SdkCommon, MalformedPreferencesFailTheSettings) {
  SetPreferences("{broken");
  EXPECT_THROW(Settings(), engine::JsonError);
}

TEST_F(SdkCommon, FiveFailuresMeanAMinuteOffline) {
  Start();
  Server().InjectFault("*", local::Fault::Drop());
  // All five requests really go out and fail by themselves; the offline state begins after the
  // fifth.
  for (int i = 0; i < 5; ++i) EXPECT_NE(Finish(Get()).Exception().Message(), "Offline");
  Server().ClearFaults();
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(59));
  // The server is well again, but at 59 s the request is still refused at once, without being
  // waited for. At 61 s one goes through, and 404 is simply the server's answer to this address.
  EXPECT_EQ(Get().Exception().Message(), "Offline");
  engine::WallClock::Advance(engine::TimeSpan::FromSeconds(2));
  EXPECT_EQ(Await(Get())->StatusCode, 404);
}

TEST_F(SdkCommon, BuildsServiceAddresses) {
  const auto address = [](const char* id) {
    return ServiceSettings::GenerateServiceUrl(id, "v1", RuntimeEnvironment::Qa1, "main")
        .ToString();
  };
  // The place of the environment depends on the service: compliance has it after the branch, crm
  // and config have it in front, and config also uses the cdn host. Qa1 appears as plain qa in all
  // three.
  EXPECT_EQ(address("compliance"), "https://compliance-main-qa.services.quillmoor.test/v1");
  EXPECT_EQ(address("crm"), "https://qa-crm-main.services.quillmoor.test/v1");
  EXPECT_EQ(address("config"), "https://qa-config-main.cdn.quillmoor.test/v1");
  EXPECT_EQ(Thrown([] { CommonSettingsBuilder::Create(""); }),
            "A valid kqGameId must be specified!");
}

TEST_F(SdkCommon, ContextIsValidatedOnlyOnceItHasAProvider) {
  platform::Preferences::SetString(CommonSettings::GameLocalePref, "de-DE");
  Start(Settings().TimezoneOffset({-5, 0, 0}).AnalyticsMarket(AnalyticsMarket::Amazon));
  EXPECT_EQ(CurrentContext()["locale"], "de-DE");
  // The offset is given in hours and reported in seconds: -5 * 3600 = -18000.
  EXPECT_EQ(CurrentContext()["timezone"], -18000);
  EXPECT_EQ(CurrentContext()["store"], "amazon");
  EXPECT_FALSE(Logged("Missing required"));

  // The required key was missing all along but was not reported while no provider had been added.
  // The error does not hold back the context, which still carries currentLevel.
  ExpectError("CommonContext:Validation error for key 'marro': Missing required context key");
  EngineCommonService::Service()->AddCurrentLevelProvider([] { return 12; });
  EXPECT_EQ(CurrentContext()["currentLevel"], 12);
}

TEST_F(SdkCommon, AccumulatorLetsTheLaterAnswerWinAndSurvivesAProviderThatThrows) {
  Start();
  ExpectError("Problem executing provider: broken");
  ExpectError("Multiple DictionaryAccumulatorProviders returned key `a`!");
  ContextAccumulator accumulator(Executor());
  const auto slow = Executor()->CreateSettableFuture<Context>();
  // Added first but answered last, as its future is completed after accumulation has begun. Its 2
  // must replace the 1, so the time of the answer decides and not the order of adding.
  accumulator.AddProvider([slow] { return slow; });
  accumulator.AddProvider([] { return Context::Map{{"a", 1}}; });
  // The return type is spelled out because a lambda that only throws would be deduced to return
  // void.
  accumulator.AddProvider([]() -> Context::Map { throw Exception("broken"); });
  accumulator.AddKeyValidator("a", [](const std::string&, const Json& value) {
    return value == 2 ? std::optional<std::string>("even") : std::nullopt;
  });
  const auto result = accumulator.AccumulateFuture();
  slow.SetValue(Context::Map{{"a", 2}});
  EXPECT_EQ(result.Get(0).ToString(), "{a:2}");
  // Validation records the error but leaves the value in the result. It sees the final 2, since 1
  // would have passed.
  EXPECT_EQ(accumulator.ValidationErrors().size(), 1);
  // With false, the accumulator hands back the earlier future.
  EXPECT_EQ(accumulator.AccumulateFuture(false), result);
}

TEST_F(SdkCommon, ReadsTheDeviceAnewOnlyOnRefresh) {
  Start();
  const auto factory = Injector()->PlatformIdentifiersFactory.Value();
  const auto adId = [&] { return factory->GetPlatformIdentifiers().Get(0).AdvertisingId; };
  EXPECT_EQ(adId().Id, platform::Device::Profile().advertisingId);
  platform::Device::Profile().limitAdTracking = true;
  // The device now limits tracking, but the cached identifier is still served until Refresh.
  EXPECT_NE(adId(), UnknownAdvertisingId);
  factory->Refresh();
  EXPECT_EQ(adId().ToString(), R"({"Type":"Unknown","Id":null})");

  const auto storage = Injector()->Storage.Value();
  // Both calls must give the same future, so the check is shared. Once it is done, no file may be
  // left in the data folder.
  EXPECT_EQ(storage->AccessTimeSupport(), storage->AccessTimeSupport());
  Await(storage->AccessTimeSupport());
  EXPECT_TRUE(IsEmptyDirectory(DataPath("")));
}

TEST_F(SdkCommon, LibraryVersionsAreListedOncePerAppVersion) {
  const auto version = [&](const char* app) {
    // Builds a new object on each call, so a version can carry over only through the file.
    return LibraryBuildInfo(app, DataPath("")).ForAssembly("Orvane.CommonSdk").Version;
  };
  EXPECT_EQ(version("1"), "1.71.0");
  // Plants a recognisable version for app version 1. Getting "old" back proves that the file is
  // used; app version 2 does not match it, so the list is made again and the file rewritten.
  files::Write(DataPath(".library-versions.json"),
               R"({"AppVersion": "1", "Libraries": {"Orvane.CommonSdk": {"Version": "old"}}})");
  EXPECT_EQ(version("1"), "old");
  EXPECT_EQ(version("2"), "1.71.0");
  EXPECT_THAT(files::Read(DataPath(".library-versions.json")), HasSubstr("1.71.0"));
}

TEST_F(SdkCommon, UserIdComesFromTheFileThenThePreferencesThenTheProvider) {
  const std::string file = DataPath("Orvane.MarroSdk/marro");
  const auto restartedId = [] {
    Start();
    return marro::MarroService::Service()->GetIdentifier().value();
  };
  const std::string made = restartedId();
  EXPECT_THAT(made, testing::MatchesRegex("[0-9A-F-]{36}"));
  EXPECT_EQ(CurrentContext()["marro"], made);

  files::Delete(file);
  // The id outlives the loss of its file.
  EXPECT_EQ(restartedId(), made);
  platform::Preferences::SetString("kq.marro", "older");
  // A different id in the preferences does not count while the file holds one.
  EXPECT_EQ(restartedId(), made);
  // An empty file counts as having no id, so the preferences are used next and their value is
  // written back to the file.
  files::Write(file, "");
  EXPECT_EQ(restartedId(), "older");
  EXPECT_EQ(files::Read(file), "older");
}

}  // namespace

}  // namespace sdk
