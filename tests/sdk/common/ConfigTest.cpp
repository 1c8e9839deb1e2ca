/*
 * Checks how a config root is put together from an embedded copy, the server's document and the
 * copy stored on disk, and what is served when one of these fails. The fixture embeds maxLevels 1
 * and lastRoom 2, so a value in a result shows which source it came from. A test publishes a
 * document, asks for the root and then looks at the config, the server's request log or the stored
 * file. Restarting drops the configs held in memory but keeps the files and the injected faults,
 * which is how the tests tell memory from disk.
 */
#include "engine/reflect/Describe.h"
#include "local/sdk/ConfigService.h"
#include "sdk/SdkTest.h"
#include "sdk/common/config/ConfigInjector.h"
#include "sdk/common/config/DeltaExtensions.h"
#include "sdk/common/config/EngineConfigService.h"

namespace sdk::config {

namespace {

namespace files = platform::files;
using local::Fault;
using testing::HasSubstr;

constexpr const char* kRoot = "nivora-root-debug";

struct TestRoot {
  ENGINE_STRUCT(TestRoot)

  int maxLevels = 0;
  int lastRoom = 0;
};

ENGINE_DESCRIBE(TestRoot) { ENGINE_FIELDS(maxLevels, lastRoom); }

struct RecordingAnalytics : IConfigAnalytics {
  void RegisterConfigFingerprint(const std::string& value) override { fingerprint = value; }
  std::string fingerprint;
};

class SdkConfig : public SdkTest {
 protected:
  SdkConfig() {
    AddContent(
        R"({"text": "Root", "address": "EmbeddedConfigRoots/nivora-root-debug", "body": {"maxLevels": 1, "lastRoom": 2}})");
    Restart();
  }

  // Sets the analytics hook again after every start, and hands out the same recorder each time, so
  // a fingerprint can be checked whichever start registered it.
  void Restart(const std::string& appVersion = "1.0.0") {
    Start(Settings().ApplicationVersion(appVersion));
    EngineConfigService::Init(
        ConfigSettingsBuilder::Create().EmbeddedConfigResourcePath("/EmbeddedConfigRoots").Build());
    InjectorScope::GetInjector<ConfigInjector>()->ConfigAnalytics = [this] { return analytics; };
  }
  std::string Publish(const char* contents) {
    return Server().Get<local::ConfigService>().Publish(kRoot, Json::Parse(contents));
  }
  // Returns the future without waiting, so that a test can compare two calls or examine a failure.
  // Refreshed waits, and makes the service ask the server for its current token again.
  static IFuture<ConfigPtr<TestRoot>> Root() {
    return EngineConfigService::Service()->GetRoot<TestRoot>(kRoot);
  }
  static ConfigPtr<TestRoot> Refreshed() {
    return Await(EngineConfigService::Service()->OpenRoot<TestRoot>(kRoot));
  }
  std::string File() const { return DataPath("Orvane.ConfigSdk/roots/nivora-root-debug"); }
  Json Stored() const { return Json::Parse(DecompressFromFile(File())); }

  const std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(SdkConfig, DownloadsOnceAndLaysTheDocumentOverTheEmbeddedCopy) {
  // The null leaves the embedded value in place: maxLevels goes from 1 to 40, while lastRoom stays
  // 2.
  const std::string token = Publish(R"({"maxLevels": 40, "lastRoom": null})");
  // Both calls must yield one shared future; a second download would also break the count of two
  // requests below, one for the token and one for the document.
  EXPECT_EQ(Root(), Root());
  const auto config = Await(Root());
  EXPECT_EQ(ToJson(config->Contents), R"({"maxLevels":40,"lastRoom":2})");
  EXPECT_EQ(analytics->fingerprint, config->Fingerprint);
  EXPECT_EQ(Stored()["token"], token);
  EXPECT_EQ(Stored()["_contents"]["maxLevels"], 40);

  ASSERT_EQ(Server().Requests().size(), 2);
  const local::Request post = Server().Requests()[0];
  const Json context = post.JsonBody();
  EXPECT_EQ(post.path,
            "/v1/users/" + context["marro"].AsString() + "/roots/nivora-root-debug/token");
  EXPECT_TRUE(post.query.contains("noredirect"));
  EXPECT_EQ(context["store"], "android");
  EXPECT_EQ(context["appVersion"], "1.0.0");
  // Nothing was published in between, so the refresh must return the very same config object, not
  // an equal copy.
  EXPECT_EQ(Refreshed(), config);
}

TEST_F(SdkConfig, WithoutTheServerOnlyASoundCopyOfThisAppVersionServes) {
  Publish(R"({"maxLevels": 40})");
  Await(Root());
  const Bytes sound = files::Read(File());
  // Without a count the fault stays for the rest of the test, across every restart below.
  Server().InjectFault("*", Fault::Drop());
  Restart();
  EXPECT_EQ(Await(Root())->Contents.maxLevels, 40);
  EXPECT_TRUE(Logged("Unable to fetch most current root 'nivora-root-debug'"));

  ExpectError("An error occurred trying to retrieve the persisted config root");
  // Half a compressed file cannot be read. The load must fail, as the embedded copy does not stand
  // in for an unreachable server, and the broken file must be removed so that it is not tried
  // again.
  files::Write(File(), sound.substr(0, sound.size() / 2));
  Restart();
  EXPECT_TRUE(Finish(Root()).Exception().Is<ConfigException>());
  EXPECT_FALSE(files::Exists(File()));

  // Only the temporary file exists now, as if a save had stopped before its final rename. Its
  // complete contents must still be found and served.
  files::Write(File() + ".tmp", sound);
  Restart();
  EXPECT_TRUE(Await(Root())->FromCache);
  // The stored copy belongs to 1.0.0, so under 1.1.0 it is passed over and the failure of the
  // token request comes through.
  Restart("1.1.0");
  EXPECT_THAT(Finish(Root()).Exception().Message(), HasSubstr("POSTing the config context"));
}

TEST_F(SdkConfig, ABadDocumentGivesTheEmbeddedCopyAndIsNoBaseForDeltas) {
  ExpectError("An error occurred deserializing JSON");
  Publish(R"({"maxLevels": 40})");
  // The answers go from a plain server error to valid JSON of the wrong type, a list where
  // maxLevels needs an integer. Each is injected for one request, so every round starts with a
  // fresh fault.
  for (const Fault& fault : {Fault::Status(500), Fault::Rubbish(), Fault::Status(200),
                             Fault::Status(200, R"({"contents": {"maxL)"),
                             Fault::Status(200, R"({"contents": {"maxLevels": []}})")}) {
    Server().InjectFault("*/documents/*", fault, 1);
    EXPECT_EQ(Refreshed()->Contents.maxLevels, 1);
    // A stored file here would later be taken as a sound copy, or as the base of a delta.
    EXPECT_FALSE(files::Exists(File()));
  }
  EXPECT_TRUE(Logged("Unable to fetch config from service "));
  EXPECT_EQ(Refreshed()->Contents.maxLevels, 40);
  EXPECT_TRUE(Server().Requests("*/deltas/*").empty());
}

TEST_F(SdkConfig, ANewVersionComesAsDeltasUnlessTheyCannotBeApplied) {
  const std::string first = Publish(R"({"maxLevels": 40, "a.b": {"c": 1}})");
  Await(Root());
  // Emptying "a.b" tests two things at once: the dot belongs to the key and is no path step, and
  // an emptied object must remain as {} instead of vanishing.
  const std::string second = Publish(R"({"maxLevels": 50, "a.b": {}})");
  Server().ClearRequests();
  EXPECT_EQ(Refreshed()->Contents.maxLevels, 50);
  ASSERT_EQ(Server().Requests().size(), 2);
  EXPECT_EQ(Server().Requests()[1].path, "/v1/deltas/" + first + "/" + second);
  EXPECT_EQ(Server().Requests()[1].headers.Get("Accept"), "application/vnd+orvane.delta+json");
  EXPECT_EQ(Stored()["token"], second);
  EXPECT_EQ(Stored()["_contents"]["a.b"], Json::Object());

  Publish(R"({"maxLevels": 60})");
  // The answer is valid JSON, but a[x] is no usable path. The refresh must still arrive at 60
  // instead of failing or staying at 50.
  Server().InjectFault("*/deltas/*", Fault::Status(200, R"({"contents": [["a[x]", 1]]})"), 1);
  EXPECT_EQ(Refreshed()->Contents.maxLevels, 60);
}

TEST_F(SdkConfig, ATokenThatWouldLeaveTheDeltasAddressIsNeverFetched) {
  Publish(R"({"maxLevels": 40})");
  Await(Root());
  // As the last part of an address, ".." or "." is resolved away, so the request would go to a
  // different path. Only the token request may be sent, and the config already held keeps being
  // served.
  for (const char* answer : {R"({"token": ".."})", R"({"token": "."})"}) {
    Server().ClearRequests();
    Server().InjectFault("*/token", Fault::Status(200, answer), 1);
    EXPECT_EQ(Refreshed()->Contents.maxLevels, 40);
    EXPECT_EQ(Server().Requests().size(), 1) << answer;
  }
  EXPECT_TRUE(Logged("Cannot add the address part \"..\""));
}

TEST_F(SdkConfig, DeltasAreNeverAppliedToACopyOfAnotherVersion) {
  Publish(R"({"maxLevels": 40})");
  Await(Root());
  Publish(R"({"maxLevels": 40, "lastRoom": 9})");
  Refreshed();
  // Same contents as the first version, while the file on disk still holds the second one with
  // lastRoom 9.
  Publish(R"({"maxLevels": 40})");
  Restart();
  Await(Root());  // From the HTTP cache, so the stored copy stays at the second version.
  Publish(R"({"maxLevels": 70})");
  // The step to this version changes only maxLevels. Laid over the stored second version it would
  // give lastRoom 9; the right result takes 2 from the embedded copy.
  EXPECT_EQ(ToJson(Refreshed()->Contents), R"({"maxLevels":70,"lastRoom":2})");
}

TEST_F(SdkConfig, ADisposedConfigIsNeverHandedOutAgain) {
  Publish(R"({"maxLevels": 40})");
  Await(Root())->Dispose();
  const auto held = Root();
  // A wait of 0 demands that the replacement is ready at once, read from the stored copy.
  EXPECT_TRUE(held.Get(0)->FromCache);
  held.Value()->Dispose();
  EXPECT_EQ(Refreshed()->Contents.maxLevels, 40);
}

TEST_F(SdkConfig, ServesTheShippedAdsRoot) {
  const auto config =
      Await(EngineConfigService::Service()->GetRoot<Json>("ads_sdk_config_android"));
  EXPECT_TRUE(config->Token);
  EXPECT_GT(config->Contents["triggers"].Size(), 0);
}

TEST(SdkConfigDelta, DeletesOneElementAndMakesContainers) {
  Json document = Json::Parse(R"({"a": {"b": [1, 2, 3]}, "s": 1})");
  // Without a value the element is deleted and the later ones move up: [1, 2, 3] becomes [1, 3].
  // Deleting a missing key changes nothing.
  ApplyDelta(document, ToTreePath("a.b[1]"), std::nullopt);
  ApplyDelta(document, ToTreePath("missing"), std::nullopt);
  // The number at s gives way to a list, position 0 is filled with null, and the escaped dot makes
  // "x.y" a single key.
  ApplyDelta(document, ToTreePath("s[1].x\\.y"), Json(5));
  EXPECT_EQ(document.Dump(), R"({"a":{"b":[1,3]},"s":[null,{"x.y":5}]})");
  EXPECT_ANY_THROW(ApplyDelta(document, ToTreePath("a[2000000000]"), Json(1)));
  // Each far position would add its padding: a short answer could use up the memory.
  EXPECT_ANY_THROW(ApplyDelta(document, ToTreePath("s[1003]"), Json(1)));
  // The list has two items, so position 1002 needs 1000 nulls as padding and is accepted, while
  // 1003 would need 1001 and is refused.
  ApplyDelta(document, ToTreePath("s[1002]"), Json(1));
  EXPECT_EQ(document["s"].Size(), 1003u);
}

}  // namespace

}  // namespace sdk::config
