#include <gmock/gmock.h>

#include "engine/core/LastingMemory.h"
#include "local/LocalServices.h"
#include "local/server/Database.h"
#include "local/transport/DirectTransport.h"
#include "local/transport/SocketListener.h"
#include "platform/Sandbox.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"
#include "platform/storage/Files.h"

namespace local {
namespace {

using engine::Json;
using platform::Http;
using platform::HttpRequest;
using platform::Sandbox;
using Mode = LocalServices::Mode;

/// Echoes bodies, and keeps a tally in the database.
class TallyService : public Service {
 public:
  explicit TallyService(Server& server) : _server(server) {
    server.Route("*", "tally.*/echo/*",
                 [](const Request& request) { return TextResponse(201, request.body); });
    server.Route("POST", "tally.*/add", std::bind_front(&TallyService::Add, this));
  }

  int Total() {
    const auto lock = _server.Lock();
    return _server.Db().Load("tally", "total").IntOr();
  }

 private:
  Response Add(const Request& request) {
    const Json amounts = request.JsonBody();
    for (const Json& amount : amounts.Items()) {
      _server.Db().Store("tally", "total", Total() + amount.AsInt());
    }
    return JsonResponse(Total());
  }

  Server& _server;
};

LOCAL_SERVICE(TallyService);

HttpRequest AddRequest(std::string amounts) {
  return {.method = "POST", .url = "https://tally.quillmoor.test/add", .body = std::move(amounts)};
}

/// Both transports must behave alike.
class LocalServer : public testing::TestWithParam<Mode> {
 protected:
  Server& GetServer() { return _services->GetServer(); }

  Sandbox _sandbox;
  std::optional<LocalServices> _services{std::in_place, GetParam(), _sandbox.Path() + "/services"};
};

INSTANTIATE_TEST_SUITE_P(Transports, LocalServer, testing::Values(Mode::Sockets, Mode::Direct));

TEST_P(LocalServer, HandlersSeeWhatWasSent) {
  HttpRequest request{.method = "PUT",
                      .url = "https://tally.quillmoor.test/echo/a%20b?q=1%262",
                      .headers = {{"X-Signature", "a+b="}, {"Content-Encoding", "gzip"}}};
  request.SetMultipartBody({{"log", platform::crypto::RandomBytes(100'000), "log.bin"}});
  const std::string plain = std::exchange(request.body, platform::Gzip(request.body));
  GetServer().SetClock(engine::DateTime(2031, 5, 6));

  const Response response = Sandbox::Exchange(request);
  EXPECT_EQ(response.status, 201);
  EXPECT_TRUE(response.body == plain);
  EXPECT_THAT(response.headers.Get("date"), testing::HasSubstr("06 May 2031"));

  const Request seen = GetServer().Requests("*/echo/a b").at(0);
  EXPECT_EQ(seen.query.at("q"), "1&2");
  EXPECT_EQ(seen.headers.Get("x-signature"), "a+b=");
  EXPECT_EQ(seen.headers.Get("Content-Type"), request.headers.Get("Content-Type"));
  EXPECT_EQ(Sandbox::Exchange({.url = "https://other.quillmoor.test/echo/a"}).status, 404);
}

TEST_P(LocalServer, StateOutlivesARestartAndABadRequestChangesNothing) {
  const auto makeKey = [] { return platform::crypto::RandomBytes(8); };
  const std::string key = GetServer().Secret("key", makeKey);
  EXPECT_EQ(Sandbox::Exchange(AddRequest("[2]")).body, "2");
  EXPECT_EQ(Sandbox::Exchange(AddRequest("[5, \"x\"]")).status, 400);

  _services.reset();
  EXPECT_TRUE(Sandbox::Exchange(AddRequest("[1]")).IsNetworkError());
  _services.emplace(GetParam(), _sandbox.Path() + "/services");
  EXPECT_EQ(Sandbox::Exchange(AddRequest("[1]")).body, "3");
  EXPECT_EQ(GetServer().Secret("key", makeKey), key);
}

TEST_P(LocalServer, FaultsApplyInOrderAndRunOut) {
  for (const Fault& fault : {Fault::Status(503), Fault::Rubbish(), Fault::Drop(),
                             Fault::LoseAnswer(), Fault::Stall(), Fault::Delay(0.05)}) {
    GetServer().InjectFault("*/add", fault, 1);
  }
  EXPECT_EQ(Sandbox::Exchange(AddRequest("[1]")).status, 503);
  EXPECT_FALSE(Json::TryParse(Sandbox::Exchange(AddRequest("[1]")).body));
  EXPECT_TRUE(Sandbox::Exchange(AddRequest("[1]")).IsNetworkError());
  EXPECT_EQ(GetServer().Get<TallyService>().Total(), 0);
  EXPECT_TRUE(Sandbox::Exchange(AddRequest("[1]")).IsNetworkError());

  HttpRequest impatient = AddRequest("[1]");
  impatient.timeoutSeconds = 1;
  EXPECT_TRUE(Sandbox::Exchange(impatient).timedOut);
  EXPECT_EQ(Sandbox::Exchange(AddRequest("[1]")).body, "2");
}

TEST_P(LocalServer, ABurstIsServedBesideAStalledRequest) {
  GetServer().InjectFault("*/echo/*", Fault::Stall());
  const platform::HttpCall stalled = Http::Get("https://tally.quillmoor.test/echo/a", nullptr);
  int answers = 0;
  for (int request = 0; request < 40; ++request) {
    Http::Send(AddRequest("[1]"), [&](const Response&) {
      if (++answers == 40) stalled.Abort();
    });
  }
  EXPECT_TRUE(Sandbox::FinishRequests());
  EXPECT_EQ(GetServer().Get<TallyService>().Total(), 40);
}

TEST(LocalServerLog, KeepsTheLatestRequestsWithTheHeadOfEachBody) {
  Server server;
  const int count = static_cast<int>(Server::kJournalLength) + 5, large = count - 2;
  const auto request = [&](int number) {
    Request made{.method = number % 2 ? "POST" : "GET",
                 .host = "tally.quillmoor.test",
                 .path = fmt::format("/echo/{}", number),
                 .body = std::string(number == large ? Server::kJournalBodyHead + 10 : 3, 'b')};
    made.query.insert_or_assign("n", std::to_string(number));
    made.headers = {{"X-Same", "1"}, {"X-Same", "2"}, {"X-Empty", ""}};
    return made;
  };
  for (int number = 0; number < count; ++number) server.Handle(request(number));
  const std::vector<Request> kept = server.Requests();
  ASSERT_EQ(kept.size(), Server::kJournalLength);
  for (const int number : {5, large, count - 1}) {
    const Request& seen = kept.at(number - 5);
    const Request sent = request(number);
    EXPECT_EQ(seen.method, sent.method);
    EXPECT_EQ(seen.host + seen.path, sent.host + sent.path);
    EXPECT_EQ(seen.query.at("n"), std::to_string(number));
    const std::vector<platform::HttpHeaders::Field> fields(seen.headers.begin(),
                                                           seen.headers.end());
    EXPECT_EQ(fields,
              std::vector<platform::HttpHeaders::Field>(sent.headers.begin(), sent.headers.end()));
    EXPECT_EQ(seen.body, sent.body.substr(0, Server::kJournalBodyHead)) << number;
  }
  EXPECT_EQ(server.Requests(fmt::format("*/echo/{}", count - 1)).size(), 1u);
  server.ClearRequests();
  EXPECT_TRUE(server.Requests().empty());
}

TEST(LocalServices, DirectAnswersComeOnAFixedFrame) {
  const Sandbox sandbox;
  LocalServices services(Mode::Direct);
  services.GetServer().InjectFault("*", Fault::Delay(0.5));
  const platform::HttpCall call = Http::Send(AddRequest("[1]"), nullptr);
  int frames = 0;
  for (; call.IsRunning(); ++frames) platform::Platform::Update();
  EXPECT_EQ(frames, DirectTransport::kLatencyFrames + 30);
}

TEST(LocalServices, APortIsNotSharedAndAnotherProcessCanBeNamed) {
  const Sandbox sandbox;
  Server server;
  const SocketListener listener(server);
  EXPECT_ANY_THROW(SocketListener(server, *platform::Url::Parse(listener.Address())->port));

  engine::Settings::Set("services.address", listener.Address());
  const auto services = LocalServices::FromSettings(Mode::Direct);
  engine::Settings::Unset("services.address");
  Sandbox::Exchange(AddRequest("[4]"));
  EXPECT_EQ(server.Get<TallyService>().Total(), 4);
}

TEST(LocalServices, ADamagedDatabaseDoesNotStopTheGame) {
  const Sandbox sandbox;
  platform::files::Write(sandbox.Path() + "/services/services.sqlite", std::string(4096, 'x'));
  const auto services = LocalServices::FromSettings(Mode::Direct);
  EXPECT_TRUE(Sandbox::Exchange(AddRequest("[1]")).IsNetworkError());
}

TEST(LocalServerDatabase, ItsBlocksLieApartFromTheHeap) {
  if (!engine::LastingMemory::kApart) GTEST_SKIP() << "The address sanitizer sees every block";
  const std::size_t before = engine::MemoryApart::InUse();
  Database database("");
  database.Store("tally", "total", 3);
  EXPECT_GT(engine::MemoryApart::InUse(), before);
  EXPECT_EQ(database.Load("tally", "total").IntOr(), 3);
}

}  // namespace
}  // namespace local
