#include <filesystem>

#include "engine/loop/Application.h"
#include "local/analytics/AnalyticsCollector.h"
#include "local/analytics/EventDecoder.h"
#include "platform/device/Device.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/analytics/Samples.h"
#include "sdk/analytics/events/AnalyticsSerializer.h"
#include "sdk/analytics/transport/MessageStore.h"

namespace sdk::analytics {
namespace {

using engine::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace files = platform::files;

class AnalyticsTest : public SdkTest {
 protected:
  // Calling this again within a test acts as a restart: the data folder and the events already
  // collected remain, while the service is set up anew. The closing Play(1) lets the startup
  // events leave, so that later timing checks begin with nothing waiting.
  void StartAnalytics(AnalyticsSettingsBuilder settings = {}) {
    Start(Settings().AnalyticsGameName("Quillmoor"));
    EngineAnalyticsService::Init(settings.Build(), _callbacks.Build());
    Analytics().AppInitialized();
    Play(1);
  }
  static AnalyticsService& Analytics() {
    return static_cast<AnalyticsService&>(*EngineAnalyticsService::Service());
  }
  static event::UUID SendError(std::string id) {
    return Analytics().AppErrorEventBuilder(id).Send();
  }

  // An empty name selects the events of every kind, in the order the collector holds them.
  std::vector<Json> Events(std::string_view name = {}) {
    return Server().Get<local::AnalyticsCollector>().Events(name);
  }
  // Yields one entry for each event of that name, so tests can match runs and sends by position.
  std::vector<std::string> Field(std::string_view name, std::string_view field) {
    std::vector<std::string> values;
    for (const Json& each : Events(name)) values.push_back(each["event"][field].StringOr());
    return values;
  }
  std::string Folder() const { return DataPath("Orvane.AnalyticsSdk"); }
  std::vector<std::string> Boxes() const { return files::List(Folder() + "/boxes"); }

  // The clock jumps while the application is paused, so the service meets the whole gap on
  // resuming. Play(1) then gives the event sent on return time to arrive.
  static void PauseFor(int milliseconds) {
    engine::Application::SetPaused(true);
    engine::WallClock::Set(engine::WallClock::UtcNow() + TimeSpan::FromMilliseconds(milliseconds));
    engine::Application::SetPaused(false);
    Play(1);
  }

  AnalyticsCallbacksBuilder _callbacks = AnalyticsCallbacksBuilder::Create().GameBalances([] {
    return std::make_shared<event::GameBalances>(
        event::UUID::Create(), decltype(event::GameBalances::allBalances)::Empty());
  });
};

TEST_F(AnalyticsTest, StartsWithFourEventsOfOneSession) {
  StartAnalytics();
  std::vector<std::string> names;
  for (const Json& each : Events()) {
    names.push_back(each["name"].AsString());
    EXPECT_EQ(each["event"]["sessionUUID"], Analytics().SessionUuid().ToString());
    EXPECT_EQ(each["event"]["deviceId"]["type"], "Marro") << each["event"].Dump();
    EXPECT_EQ(each["clientVersion"], "5.15.0");
  }
  // AppInit comes twice, once for each end of loading, which the timeline check below tells apart.
  // The order also matters for the index 1 used after it.
  EXPECT_THAT(names, ElementsAre("AppInit", "AppForegroundedAndInit", "ItemAction", "AppInit"));
  EXPECT_THAT(Field("AppInit", "timeline"), ElementsAre("LoadStart", "LoadEnd"));
  EXPECT_EQ(Events()[1]["event"]["libraryVersions"]["Orvane_Zura_Core"], "1.8.39");
  EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(AnalyticsTest, EveryEventArrivesWithTheValuesItWasGiven) {
  StartAnalytics();
  const std::vector<Sample> samples = AllSamples();
  // 50 events, each by builder and by one-shot method, each with the least and the most fields: 50
  // * 2 * 2 = 200.
  ASSERT_THAT(samples, SizeIs(50 * 4));
  std::vector<std::string> ids;
  // Sending returns the event's UUID, kept here at the index of its sample. Arrivals are looked up
  // by that id, so the check does not depend on how events were batched.
  for (const Sample& sample : samples) ids.push_back(sample.send(Analytics()).ToString());
  Play(2);

  std::map<std::string, Json> arrived;
  for (const Json& each : Events()) arrived[each["event"]["eventUUID"].AsString()] = each;
  for (size_t i = 0; i < samples.size(); ++i) {
    const std::string name = samples[i].name;
    SCOPED_TRACE(name);
    // SocialConnect gets an id like the others but must not reach the collector. Asserting this
    // first also keeps the operator[] below from inserting an empty entry for an event that never
    // came.
    ASSERT_EQ(arrived.contains(ids[i]), name != "SocialConnect");
    if (name == "SocialConnect") continue;
    const Json& got = arrived[ids[i]];
    EXPECT_EQ(got["schemaId"], samples[i].schemaId);
    EXPECT_EQ(got["subject"], "AnalyticsEvent." + name + "-value");
    const Json expected = Json::Parse(samples[i].fields);
    // Compares just the fields the sample lists, so what the service adds by itself, such as a
    // session id, does not matter here.
    for (const auto& [field, value] : expected.Members())
      EXPECT_EQ(got["event"][field], value) << field;
  }
}

TEST_F(AnalyticsTest, BatchesLeaveWhenIdleOrAfterFiveSeconds) {
  StartAnalytics();
  SendError("alone");
  // The batch has to wait longer than 0.45 s after the last event, and be gone by 0.65 s.
  Play(0.45);
  EXPECT_THAT(Events("AppError"), IsEmpty());
  Play(0.2);
  EXPECT_THAT(Events("AppError"), SizeIs(1));

  // Twelve events 0.4 s apart cover 4.8 s. Each one arrives before the idle wait ends, so none of
  // them has left yet and the count is still 1.
  for (int i = 0; i < 12; ++i) {
    SendError("steady");
    Play(0.4);
  }
  EXPECT_THAT(Events("AppError"), SizeIs(1));
  // The thirteenth event is sent at 4.8 s and the check falls at 5.1 s. A pause of 0.3 s is too
  // short for the idle rule, so the five-second limit sent the batch: 1 + 12 + 1 = 14.
  SendError("steady");
  Play(0.3);
  EXPECT_THAT(Events("AppError"), SizeIs(14));
}

TEST_F(AnalyticsTest, APurchaseTakesTheWaitingEventsAlongAtOnce) {
  StartAnalytics();
  SendError("waiting");
  Analytics().TransactionEventBuilder().Send();
  // 0.1 s is well below the idle wait, so the transaction itself must have set off the sending.
  Play(0.1);
  EXPECT_THAT(Events("AppError"), SizeIs(1));
  EXPECT_THAT(Events("Transaction"), SizeIs(1));
}

TEST_F(AnalyticsTest, StoredBoxesSurviveAnOutageAndARestartPastAGarbageFile) {
  files::Write(Folder() + "/boxes/garbage", "not a box");
  // Set before the start so that the startup events fail as well; otherwise Events() would not be
  // empty below.
  Server().InjectFault("*/v1/messages", local::Fault::Status(503));
  StartAnalytics();
  SendError("boxed");
  // Long enough for the first error to be boxed and refused. The second one is still waiting when
  // the pause comes, and the pause has to bring it to disk.
  Play(1);
  SendError("held in memory");
  engine::Application::SetPaused(true);
  Play(0.1);
  engine::Application::SetPaused(false);
  EXPECT_THAT(Events(), IsEmpty());

  Server().ClearFaults();
  // The restart finds the boxes in the same folder and posts them in their old order. The garbage
  // file is posted too, is answered with 400 and is then removed, so it does not hold up the
  // others.
  StartAnalytics();
  EXPECT_THAT(Field("AppError", "errorId"), ElementsAre("boxed", "held in memory"));
  EXPECT_THAT(Boxes(), IsEmpty());
  EXPECT_TRUE(Logged("Analytics bad request: garbage of size 9 bytes, status 400"));
}

TEST_F(AnalyticsTest, OnlyAPauseBeyondTheTimeoutStartsANewSession) {
  StartAnalytics();
  const std::string first = Analytics().SessionUuid().ToString();
  // The limit is exclusive: exactly 120,000 ms keeps the session, and one millisecond more
  // replaces it. The three foreground events therefore carry first, first, second.
  PauseFor(120'000);
  PauseFor(120'001);
  const std::string second = Analytics().SessionUuid().ToString();
  EXPECT_NE(first, second);
  EXPECT_THAT(Field("AppForegroundedAndInit", "sessionUUID"), ElementsAre(first, first, second));
}

TEST_F(AnalyticsTest, AChildIsMaskedAndTheFingerprintOutlivesTheRun) {
  StartAnalytics();
  Analytics().SetAgeState(event::AgeClass::Child, {});
  Analytics().SetConfigFingerprint("abc");
  Play(1);
  EXPECT_THAT(Field("AgeGateResult", "reportedAgeClass"), ElementsAre("Child"));
  // Looks at the raw end of the last box. The box built with CreateMessageBox(false) in the byte
  // order test ends in 02 00; for a child the last byte is 01.
  EXPECT_TRUE(Server().Requests("*/v1/messages").back().body.ends_with("\x02\x01"));

  StartAnalytics();
  // Both AppInit events of the first run left before the fingerprint was set. Both of the second
  // run have it, although nothing set it again, so it was read from storage.
  EXPECT_THAT(Field("AppInit", "configFingerprint"), ElementsAre("", "", "abc", "abc"));
}

TEST_F(AnalyticsTest, RestrictedPushNeverAsksForTheToken) {
  int asked = 0;
  // The token is the number of the call, so the values sent show which event asked for it. The
  // count must stay at 1 after the restriction, both for the builder and for the one-shot method.
  _callbacks.DeviceToken([&] { return std::to_string(++asked); });
  StartAnalytics();
  Analytics().SetPushNotificationsRestricted(true);
  Analytics().AppForegroundedAndInitEventBuilder().Send();
  Analytics().AppForegroundedAndInitEvent({}, {}, {}, {}, event::ConnectionType::Local, {}, {}, {},
                                          {});
  Play(1);
  EXPECT_THAT(Field("AppForegroundedAndInit", "pushNotificationToken"), ElementsAre("1", "", ""));
  EXPECT_EQ(asked, 1);
}

TEST_F(AnalyticsTest, AnAdvertisingIdThatThePlatformWithdrawsIsNoLongerSent) {
  StartAnalytics();
  platform::Device::Profile().limitAdTracking = true;
  // Identifiers are cached, so changing the device profile has no effect until Refresh.
  Injector()->PlatformIdentifiersFactory.Value()->Refresh();
  Play(1);
  Analytics().AppForegroundedAndInitEventBuilder().Send();
  Play(1);
  std::vector<std::string> advertisingIds;
  for (const Json& each : Events("AppForegroundedAndInit")) {
    // Stays empty when the event has no such identifier, which keeps one entry per event.
    std::string sent;
    for (const Json& id : each["event"]["identifiers"].Items())
      if (id["type"] == "GoogleAdvertisingId") sent = id["value"].AsString();
    advertisingIds.push_back(sent);
  }
  // The profile still holds the id; the limit flag alone makes the second event go without it.
  EXPECT_THAT(advertisingIds, ElementsAre(platform::Device::Profile().advertisingId, ""));
}

TEST_F(AnalyticsTest, AnOversizedEventTravelsAloneAndIsReported) {
  StartAnalytics();
  SendError("before");
  // Too large to share a box. The rising box numbers below show the order: the waiting event
  // first, then the large one, then the report about it in a later box.
  SendError(std::string(950'000, 'x'));
  Play(2);
  const std::vector<Json> errors = Events("AppError"), reports = Events("AnalyticsClientError");
  ASSERT_THAT(errors, SizeIs(2));
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_LT(errors[0]["box"].AsInt(), errors[1]["box"].AsInt());
  EXPECT_LT(errors[1]["box"].AsInt(), reports[0]["box"].AsInt());
}

TEST_F(AnalyticsTest, ABadEventCostsOnlyItself) {
  bool broken = false;
  // Reads the flag by reference, so the test can make the callback throw for a single event after
  // a normal start.
  _callbacks.PlayerState([&] { return broken ? throw std::runtime_error("no state") : nullptr; });
  StartAnalytics();
  ExpectError("An error occurred serializing a AppError event");
  Analytics().AppErrorEventBuilder(std::nullopt).Send();
  Analytics().AppErrorEventBuilder("null value").AddCustomData("key", std::nullopt).Send();
  broken = true;
  // A failure while the event is being built must not reach the caller, who still gets an id that
  // is not empty.
  EXPECT_NE(SendError("throwing callback"), event::UUID());
  broken = false;
  auto builder = Analytics().AppErrorEventBuilder("sound");
  // Sending one builder twice gives the same id, and the collector must see that event once.
  EXPECT_EQ(builder.Send(), builder.Send());
  Play(1);
  EXPECT_THAT(Field("AppError", "errorId"), ElementsAre("sound"));
}

TEST_F(AnalyticsTest, FullStorageIsPostedOnce) {
  StartAnalytics(AnalyticsSettingsBuilder::Create().MaxStorageBytes(5000));
  int full = 0;
  Analytics().AddStatusHandler({nullptr,
                                [&](const AnalyticsStatus& status) {
                                  full += status.Storage() == AnalyticsStatusStorage::Full;
                                }},
                               {AnalyticsStatusType::Storage});
  // Set after the start, so the startup events are delivered and take no storage.
  Server().InjectFault("*/v1/messages", local::Fault::Status(503));
  for (int i = 0; i < 5; ++i) {
    SendError(std::string(2000, 'x'));
    // Longer than the idle wait, so each error gets a box of its own with a little over 2000
    // bytes. Two boxes are still below 5000 and a third is let in; the fourth and fifth are
    // refused, yet the status is posted once.
    Play(0.6);
  }
  EXPECT_EQ(full, 1);
  EXPECT_THAT(Boxes(), SizeIs(3));  // The limit is checked before each write.
}

TEST_F(AnalyticsTest, TheStoreRewritesALostFileAndCountsOnlyWhatItWrote) {
  MessageBoxPersistence store(Folder(), 1000);
  const auto box = std::make_shared<ZuraMessageBox>(ZuraMessageBox{"a", "bytes"});
  store.Store(box);
  // Removes the file behind the store's back. Storing the same box again must notice this and
  // write it anew.
  files::Delete(Boxes().at(0));
  EXPECT_TRUE(store.Store(box));
  EXPECT_EQ(files::Read(Boxes().at(0)), "bytes");
  store.Delete(std::make_shared<ZuraMessageBox>(ZuraMessageBox{"never stored", "xyz"}));
  // The 5 bytes of "bytes" count once despite two calls to Store, and deleting a box that was
  // never stored takes nothing off.
  EXPECT_EQ(store.StorageBytesUsed(), 5u);
}

TEST_F(AnalyticsTest, TheSeedFileFixesTheEmbeddingAndABlankOneIsReplaced) {
  StartAnalytics();
  const std::string seedFile = files::List(Folder()).at(0);
  const auto digestWith = [&](std::string_view contents) {
    // The seed is read at startup, so the contents must be written before the restart.
    files::Write(seedFile, contents);
    StartAnalytics();
    return Analytics().EmbedGeoDistancePoint({51.5, -0.1})->embedderDigestHex;
  };
  // The first three bytes are the UTF-8 byte order mark. The literal is split because a, b and c
  // are hex digits and would otherwise be read as part of the last escape.
  EXPECT_EQ(digestWith("\xEF\xBB\xBF"
                       "abc"),
            "65a3f4636a4d393de6cf078bce5e23c2");
  // Each blank file is replaced by a new seed, so the same point gives two different digests.
  EXPECT_NE(digestWith(" "), digestWith(" "));
}

TEST_F(AnalyticsTest, AnUnwritableSeedFileIsNamedButNotTheSeed) {
  StartAnalytics();
  const std::string folder = DataPath("unwritable"),
                    file = files::Join(folder, "geoDistanceEmbedderSeed");
  files::CreateFolder(file);  // A folder where the file should be.
  // A seed that cannot be saved is still returned, so embedding works for this run. The log may
  // name the path but not the seed.
  const std::string seed = AnalyticsGeoDistanceEmbedder::LoadSeed(folder);
  EXPECT_FALSE(seed.empty());
  EXPECT_TRUE(Logged("There was a problem writing the file " + file));
  EXPECT_FALSE(Logged(seed));
}

TEST_F(AnalyticsTest, TheSeedStaysAndOnlyItsOwnerCanReadIt) {
  StartAnalytics();
  const std::string folder = DataPath("geo");
  const std::string seed = AnalyticsGeoDistanceEmbedder::LoadSeed(folder);
  // The second call has to find the stored seed; a newly made one would differ.
  EXPECT_EQ(AnalyticsGeoDistanceEmbedder::LoadSeed(folder), seed);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(files::Join(folder, "geoDistanceEmbedderSeed")).permissions(),
            perms::owner_read | perms::owner_write);
}

TEST_F(AnalyticsTest, ASilentValidatorWarnsOnce) {
  StartAnalytics();
  EventValidator::Init(AnalyticsSettings().SdkEndpointUri);
  int warnings = 0;
  const int listener = engine::Log::AddListener([&](engine::LogType, const std::string& line) {
    warnings += line.ends_with("not responding: 404");
  });
  // Just the first two requests fail. The third is answered, so three requests and two failures
  // must lead to one warning.
  Server().InjectFault("*/event/validate", local::Fault::Status(404), 2);
  // One at a time: answers that overtake each other would warn again after the success.
  for (const char* id : {"one", "two", "three"}) {
    SendError(id);
    Play(1);
  }
  // The listener refers to a local variable, so it has to go before the test returns.
  engine::Log::RemoveListener(listener);
  EXPECT_THAT(Server().Requests("*/event/validate"), SizeIs(3));
  EXPECT_EQ(warnings, 1);
}

TEST(AnalyticsSettingsTest, RetiredSettingsAreStoredButChangeNothingElse) {
  auto builder = AnalyticsSettingsBuilder::Create();
  const auto defaults = ToJsonTree(*AnalyticsSettingsBuilder::Create().Build());
  builder.MaxEventsPerRequest(12).MaxMemoryBytes(4096).MinEventLogLevel(LogLevel::Error);
  const Json written = ToJsonTree(*builder.Build());
  EXPECT_EQ(written["maxEventsPerMessageBox"].AsInt(), 12);
  EXPECT_EQ(written["maxOfflineMemoryBytes"].AsInt(), 4096);
  EXPECT_EQ(written["maxBytesPerRequest"], defaults["maxBytesPerRequest"]);
  // -1 turns into the largest unsigned 64-bit value, which in effect means no limit.
  builder.MaxBytesPerRequest(int64_t{-1});
  EXPECT_EQ(builder.Build()->MaxBytesPerRequest, std::numeric_limits<uint64_t>::max());
}

TEST(AnalyticsRecordTest, FieldsByPositionCheckTheIndexAndTheKind) {
  EXPECT_THAT(event::OneOfEachRecord(), SizeIs(109));
  EXPECT_EQ(Thrown([] { event::AbTestGroup().Get(12); }), "Bad index 12 in Get()");
  event::MetricStats stats;
  stats.Put(0, 3);
  // A value of the wrong kind is refused and the field keeps its earlier 3.
  EXPECT_THROW(stats.Put(0, std::string("three")), std::bad_any_cast);
  EXPECT_EQ(std::any_cast<int>(stats.Get(0)), 3);
  stats.Put(1, 1.0f);
  // Integers are zigzag encoded, so 3 becomes 06, and 1.0f is 00 00 80 3f with the low byte first.
  // The length 10 is given because the text contains zero bytes.
  EXPECT_EQ(AnalyticsSerializer::Serialize(stats),
            std::string("\x02\x06\x02\0\0\x80\x3f\0\0\0", 10));
}

TEST(AnalyticsRecordTest, RecordsThatNoEventCarriesDecodeToTheirValues) {
  const std::vector<StoredSample> samples = StoredSamples();
  ASSERT_THAT(samples, SizeIs(7));
  for (const StoredSample& sample : samples) {
    SCOPED_TRACE(sample.record->Schema().name);
    // Goes straight from serializer to decoder, as these records are not sent as events.
    const Json got = local::EventDecoder::Decode(sample.schemaId,
                                                 AnalyticsSerializer::Serialize(*sample.record));
    const Json expected = Json::Parse(sample.fields);
    for (const auto& [field, value] : expected.Members()) EXPECT_EQ(got[field], value) << field;
  }
}

TEST(AnalyticsRecordTest, BoxesAndIdsHaveTheCollectorsByteOrder) {
  const auto guid = engine::Guid::TryParse("00112233-4455-6677-8899-aabbccddeeff").value();
  EXPECT_EQ(event::UUID::Create(guid).ToString(), "00112233445566778899AABBCCDDEEFF");
  // The native layout reverses the bytes within the first three groups, so 00112233 becomes
  // 33221100, 4455 becomes 5544 and 6677 becomes 7766. The last eight bytes stay as they are.
  EXPECT_EQ(event::UUID::InNativeLayout(guid).ToString(), "33221100554477668899AABBCCDDEEFF");

  MessageStore store(std::make_shared<event::VersionInfo>("5.15.0", "engine"));
  const std::string subject = "AnalyticsEvent.RoundEnd-value";
  store.EnqueueMessage("A", 1246, subject, "xyz");
  // Numbers and lengths are zigzag varints: 1246 doubles to 2492, written as BC 13; the 3 bytes of
  // xyz give 06; the 29 characters of the subject give 3A; the two version texts of 6 give 0C
  // each. The explicit sizes keep the zero bytes, and the split literals stop the escapes from
  // taking in the 5 and the e that follow.
  const std::string expected = std::string("\x02\xBC\x13\x06xyz\x00\x02\x3A", 10) + subject +
                               std::string(
                                   "\x00\x02\x0C"
                                   "5.15.0"
                                   "\x0C"
                                   "engine"
                                   "\x02\x00",
                                   18);
  EXPECT_EQ(store.CreateMessageBox(false)->ZuraBytes, expected);
}

}  // namespace
}  // namespace sdk::analytics
