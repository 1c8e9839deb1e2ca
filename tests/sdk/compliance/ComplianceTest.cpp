/*
 * Follows a player's age and consent choices through the compliance service: into the state in
 * memory, the state file, the analytics events and the requests to the local web service. The
 * fixture starts the SDK, then analytics, then compliance, and calling it again stands for a
 * restart, so tests prepare files or the device's country before that call. The last tests need no
 * running SDK: they check the age rules by region and the permission table directly.
 */
#include "local/analytics/AnalyticsCollector.h"
#include "local/sdk/ComplianceWebService.h"
#include "platform/device/Device.h"
#include "sdk/SdkAnalytics.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/common/collections/StorageDictionary.h"
#include "sdk/compliance/ComplianceService.h"
#include "sdk/marro/MarroService.h"

namespace sdk::compliance {
namespace {

namespace files = platform::files;
using analytics::EngineAnalyticsService;
namespace event = qv::analytics::event;
using testing::ElementsAre;
using testing::HasSubstr;

class ComplianceTest : public SdkTest {
 protected:
  /// A second call is a restart.
  void StartSdks(std::shared_ptr<ICompliancePersist> persist = nullptr) {
    Start(Settings().AnalyticsGameName("Quillmoor"));
    StartAnalyticsSdk();
    // A null persister leaves the service with its usual one, which writes the file named by
    // StateFile.
    ComplianceService::Init(persist);
    Play(1);
  }
  static std::shared_ptr<IComplianceService> Compliance() { return ComplianceService::Service(); }
  std::string StateFile() const { return DataPath("Orvane.ComplianceSdk/compliance.json"); }
  Json StoredState() const { return Json::Parse(files::Read(StateFile())); }
  std::vector<Json> Events(std::string_view name) {
    // Events reach the collector some time after they are raised, so time is played on before they
    // are read.
    Play(2);
    return Server().Get<local::AnalyticsCollector>().Events(name);
  }
  // The identifier is dereferenced unchecked, so the SDKs must have been started first.
  static std::string Marro() { return *marro::MarroService::Service()->GetIdentifier(); }
};

TEST_F(ComplianceTest, TheAgeGateSetsTheAgeClassByTheRegionsThresholds) {
  StartSdks();
  EXPECT_TRUE(Compliance()->ShowAgeGate());
  EXPECT_FALSE(files::Exists(StateFile())) << "a fresh state is written at its first change";
  // An age of 0 is not taken as an answer: no state is stored for it.
  Compliance()->SetAge(0);
  EXPECT_FALSE(files::Exists(StateFile()));

  // The ages sit on both sides of each threshold for the US: Teen begins at 13 and Adult at 16.
  const std::vector<std::pair<int, std::string>> ages = {
      {12, "Child"}, {13, "Teen"}, {15, "Teen"}, {16, "Adult"}, {40, "Adult"}};
  for (const auto& [age, ageClass] : ages) {
    Compliance()->SetAge(age);
    EXPECT_EQ(StoredState()["AgeClass"], ageClass) << age;
  }
  const Json stored = StoredState();
  EXPECT_EQ(stored["Action"], "DoNothing");
  // The age went from 15 to 16 to 40. Had the last step counted as a change, the previous class
  // would now be Adult.
  EXPECT_EQ(stored["PreviousAgeClass"], "Teen");
  EXPECT_EQ(stored["CountryCode"], "US");
  EXPECT_EQ(stored["DeviceId"], Marro());
  EXPECT_FALSE(Compliance()->ShowAgeGate());
  EXPECT_FALSE(Compliance()->ComplianceState()->UnderAge());

  std::vector<std::string> reported;
  for (const Json& each : Events("AgeGateResult")) {
    reported.push_back(each["event"]["reportedAgeClass"].StringOr());
  }
  // The second 40 is the same class as 16, so it changes nothing and reports nothing.
  EXPECT_THAT(reported, ElementsAre("Child", "Teen", "Adult"));
}

TEST_F(ComplianceTest, RegionsInheritThresholdsOrHaveNoGate) {
  StartSdks();
  const auto state = Compliance()->ComplianceState();
  Compliance()->SetAge(14);
  EXPECT_EQ(state->AgeClass, AgeClass::Teen);

  // The injected country is read once per service; a region without a gate knows no class.
  platform::Device::Profile().country = "AQ";
  // Without this the restart could read back the Teen state stored above, and the new region would
  // not be tested alone.
  files::Delete(StateFile());
  StartSdks(std::make_shared<MemoryCompliancePersister>());
  EXPECT_FALSE(Compliance()->ShowAgeGate());
  // An age given where there is no gate is accepted quietly and leaves the class unknown.
  Compliance()->SetAge(9);
  EXPECT_EQ(Compliance()->ComplianceState()->AgeClass, AgeClass::UnknownAge);
  EXPECT_FALSE(files::Exists(StateFile())) << "the memory persister writes nothing";
}

TEST_F(ComplianceTest, ADamagedOrLegacyStateIsReadSafely) {
  files::Write(DataPath("Orvane.ComplianceSdk/compliance.json"), "{not json");
  StartSdks();
  // A file that cannot be parsed counts as no state, so the service still starts, with the age
  // class unknown.
  EXPECT_EQ(Compliance()->ComplianceState()->AgeClass, AgeClass::UnknownAge);
  EXPECT_TRUE(Logged("Could not retreive compliance state: "));

  // The child-privacy SDK's file becomes a child's state, and goes once it is stored.
  const std::string legacy = files::Join(platform::Folders::Data(), "coppa/coppa.json");
  // The type may be a name, as here, or a number, as in the next test, where 2 becomes an adult.
  files::Write(legacy, R"({"Type": "UnderAge", "CoppaId": "c-1"})");
  StartSdks();
  EXPECT_EQ(Compliance()->ComplianceState()->AgeClass, AgeClass::Child);
  EXPECT_EQ(Compliance()->ComplianceState()->CoppaId, "c-1");
  EXPECT_FALSE(Compliance()->ShowAgeGate());
  EXPECT_FALSE(files::Exists(legacy));
}

// The old file may go just when its content has been stored in the new place. The first start
// cannot write, so the old file stays and the class is unknown; once the way is free, the second
// start completes the move.
TEST_F(ComplianceTest, ALegacyStateStaysWhenItCannotBeStored) {
  // A file where the SDK's folder should be: nothing can be written under it.
  files::Write(DataPath("Orvane.ComplianceSdk"), "in the way");
  const std::string legacy = files::Join(platform::Folders::Data(), "coppa/coppa.json");
  files::Write(legacy, R"({"Type": 2})");
  ExpectError("Could not create age state storage directory");
  StartSdks();
  EXPECT_EQ(Compliance()->ComplianceState()->AgeClass, AgeClass::UnknownAge);
  EXPECT_TRUE(files::Exists(legacy)) << "the age class must not be lost";

  files::Delete(DataPath("Orvane.ComplianceSdk"));
  StartSdks();
  EXPECT_EQ(Compliance()->ComplianceState()->AgeClass, AgeClass::Adult);
  EXPECT_FALSE(files::Exists(legacy));
}

TEST_F(ComplianceTest, AConsentChoiceIsSentAndStoredOnlyWhenTheServiceTakesIt) {
  StartSdks();
  Compliance()->SetAge(30);
  const auto state = Compliance()->ComplianceState();
  EXPECT_EQ(state->Permission(PermissionName::BehavioralMarketingAdvertising),
            PermissionValue::Permitted);

  // The choice takes three forms: OptOut in the call, false in the request body, and Restricted in
  // the state and its file. A test of one form says nothing about the others.
  const auto set =
      Compliance()->SetComplianceStatus(ComplianceOption::DataSharing, ComplianceStatus::OptOut);
  Await(set);
  // The pattern matches the host's beginning and the path together, so other SDK traffic is left
  // out of the count.
  const auto sent = Server().Requests("compliance-*/options/*");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "PUT");
  EXPECT_EQ(sent[0].host, "compliance-main-prd.services.quillmoor.test");
  // The path carries the kind of identifier and then the identifier itself, the same one the state
  // stores as DeviceId.
  EXPECT_EQ(sent[0].path, "/v1/options/idType/Marro/id/" + Marro());
  const Json body = Json::Parse(sent[0].body);
  EXPECT_EQ(body["options"], Json::Object({{"DataSharing", false}}));
  EXPECT_EQ(body["gameName"], "Quillmoor");
  EXPECT_EQ(StoredState()["ComplianceStatus"], Json::Object({{"DataSharing", "Restricted"}}));
  EXPECT_EQ(Server().Get<local::ComplianceWebService>().Options("Marro", Marro()),
            Json::Object({{"DataSharing", false}}));
  // Opting out of data sharing takes away behavioural advertising, whatever the age.
  EXPECT_EQ(state->Permission(PermissionName::BehavioralMarketingAdvertising),
            PermissionValue::Restricted);
  const auto events = Events("Compliance");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"]["choices"][0]["choice"], "OptOut");

  // One refused request is enough to show that the file is written after the service's answer. The
  // task fails with the status code and the file keeps its old text, while the state in memory
  // already has the new choice.
  Server().InjectFault("compliance-*", local::Fault::Status(500), 1);
  const std::string before = files::Read(StateFile());
  const auto failed =
      Compliance()->SetComplianceStatus(ComplianceOption::PrivacyPolicy, ComplianceStatus::OptIn);
  // The error is announced before Finish, since the request runs to its end in there.
  ExpectError("Compliance service request failed with status code 500");
  EXPECT_THAT(Finish(failed).Exception().Message(), HasSubstr("status code 500"));
  EXPECT_EQ(files::Read(StateFile()), before);
  EXPECT_EQ(state->ComplianceStatus.at(ComplianceOption::PrivacyPolicy), PermissionValue::Permitted)
      << "the choice stays in memory";
}

TEST_F(ComplianceTest, TheServerAnswersItsTimeAndStoredChoices) {
  StartSdks();
  EXPECT_EQ(Await(Compliance()->GetServerUtcEpochTime()), Server().Now().ToUnixMilliseconds());
  Compliance()->SetAge(20);
  Await(Compliance()->SetComplianceStatus(ComplianceOption::DataSharing, ComplianceStatus::OptIn));
  // Reset clears the local side: the file goes and the age gate is due again. The web service's
  // copy is untouched, which is what the refresh below relies on.
  Compliance()->Reset();
  EXPECT_FALSE(files::Exists(StateFile()));
  EXPECT_TRUE(Compliance()->ShowAgeGate());
  // Refreshing brings back what the service keeps.
  const auto state = Await(Compliance()->RefreshComplianceStatus());
  EXPECT_EQ(state->ComplianceStatus.at(ComplianceOption::DataSharing), PermissionValue::Permitted);
  // Refreshing also writes the state file again, so the choice would outlast a restart.
  EXPECT_EQ(StoredState()["ComplianceStatus"], Json::Object({{"DataSharing", "Permitted"}}));
}

// Feeds the mapper its rules from a string, so that each test can state its regions in place. The
// text is parsed when the mapper asks for its rules, not in the constructor.
class Rules final : public BaseAgeMapper {
 public:
  explicit Rules(std::string json) : _json(std::move(json)) {}

 protected:
  RegionRules LoadCountyRules() override { return FromJson<RegionRules>(_json); }

 private:
  std::string _json;
};

TEST(AgeMapperTest, CompletesRegionsFromTheDefaultAndRefusesAmbiguousMaps) {
  // The region without countries is the default. KR names an adult age alone and takes 13 for Teen
  // from the default. JP has its gate off, so even its own adult age of 20 is not kept.
  Rules rules(R"({"regions": [{"adult": 18, "teen": 13}, {"countries": ["KR"], "adult": 19},
                              {"countries": ["JP"], "ageGate": false, "adult": 20}]})");
  rules.Init();
  EXPECT_EQ(rules.ForCountry("KR")->Teen, 13);
  EXPECT_EQ(rules.ForCountry("KR")->Adult, 19);
  EXPECT_EQ(rules.ForCountry("JP")->Adult, std::nullopt);
  // A code that no region lists gets the default region's rules, so "kr" yields 18 and not KR's
  // 19.
  EXPECT_EQ(rules.ForCountry("kr")->Adult, 18) << "codes match exactly";

  // An empty list of countries means the same as none at all, so this map has two defaults.
  EXPECT_EQ(Thrown([] { Rules(R"({"regions": [{}, {"countries": []}]})").Init(); }),
            "More than one default section detected (no countries specified) in "
            "age-mapper.json!");
  // Init refuses a country listed twice, as either region could claim it, and below it refuses a
  // map with no default to fall back on.
  EXPECT_EQ(Thrown([] {
              Rules(R"({"regions": [{}, {"countries": ["A"]}, {"countries": ["A"]}]})").Init();
            }),
            "Country code 'A is defined in two or more regions in the age-mapper.json file.");
  EXPECT_THAT(Thrown([] { Rules(R"({"regions": [{"countries": ["A"]}]})").Init(); }),
              HasSubstr("no default region"));
}

TEST(PermissionsTest, TheEmbeddedTableNamesEveryPermission) {
  // The table needs no file or running service: constructing it is enough to look up permissions.
  const Permissions table;
  EXPECT_EQ(
      table.Check(PermissionName::PushNotifications, AgeClass::Child, PermissionValue::Conditional),
      PermissionValue::Restricted);
  // Both calls pass Conditional. The child's push notifications come back Restricted, while an
  // unknown age leaves chat Conditional.
  EXPECT_EQ(table.Check(PermissionName::Chat, AgeClass::UnknownAge, PermissionValue::Conditional),
            PermissionValue::Conditional);
  // No service has filled in this state, so the test gives it a table of its own before asking
  // about permissions.
  ComplianceState teen;
  teen.AgeClass = AgeClass::Teen;
  teen.PermissionTable = std::make_shared<Permissions>();
  EXPECT_TRUE(teen.UnderAge());
  // Being under age is not one answer for everything: the same teen is refused behavioural
  // advertising but allowed push notifications.
  EXPECT_FALSE(teen.UnderAgePermission(PermissionName::BehavioralMarketingAdvertising));
  EXPECT_TRUE(teen.UnderAgePermission(PermissionName::PushNotifications));
}

}  // namespace
}  // namespace sdk::compliance
