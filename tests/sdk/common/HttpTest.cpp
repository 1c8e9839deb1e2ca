/*
 * Checks the HTTP layer: building requests, sending them, and the services that wrap a sender to
 * add caching, retries, back-off, lanes or replay. The fixture routes a.test to a handler that
 * returns a small JSON list with an ETag, and answers 304 when the request carries If-None-Match.
 * Raw sends without the cache and Cached goes through it, while Sent counts what really reached
 * the server. Comparing that count with the responses shows whether a wrapper sent, held back or
 * repeated a request.
 */
#include <httplib.h>
#include "sdk/SdkTest.h"
#include "sdk/common/http/HttpFutureExtensions.h"
#include "sdk/common/http/JsonHttpService.h"
#include "sdk/common/http/MultipartRequestBuilder.h"
#include "sdk/common/http/services/CachedHttpService.h"
#include "sdk/common/http/services/HttpBackends.h"
#include "sdk/common/http/services/HttpDecorators.h"

namespace sdk {

namespace {

using engine::TimeSpan;
using local::Fault;
using testing::HasSubstr;

class SdkHttp : public SdkTest {
 protected:
  SdkHttp() {
    Start();
    // The handler reads cacheControl at each request, so a test can change the header between two
    // calls.
    Server().Route("*", "a.test/*", [this](const local::Request& request) {
      local::Response response =
          local::TextResponse(request.headers.Find("If-None-Match") ? 304 : 200, "[1]");
      response.headers.Set("ETag", "\"1\"");
      response.headers.Set("Cache-Control", cacheControl);
      return response;
    });
  }

  static HttpServicePtr Raw() { return Injector()->RawHttpService.Value(); }
  static HttpRequest Get(const std::string& path = "x") {
    return HttpRequestBuilder::Get("https://a.test/" + path).Build();
  }
  static HttpResponsePtr Cached() { return Await(Injector()->HttpService.Value()->Request(Get())); }
  size_t Sent() { return Server().Requests().size(); }

  // The capitals are intended: directive names must be matched without regard to case.
  std::string cacheControl = "private, Max-Age=60";
};

TEST_F(SdkHttp, CachesAcrossARestartAndThenRevalidates) {
  EXPECT_EQ(Cached()->Headers.Get("X-QV-Cache"), "miss");
  EXPECT_TRUE(FromCache(*Cached()));
  // The cached response must be read back from disk after this start, while the server's log goes
  // on counting.
  Start();
  EXPECT_TRUE(FromCache(*Cached()));
  EXPECT_EQ(Sent(), 1);

  // One second past the 60 allowed, so the entry has to be confirmed with its ETag. The 304 has no
  // new body to offer; the stored one is served and counts as fresh again, so the last call sends
  // nothing.
  engine::WallClock::Advance(TimeSpan::FromSeconds(61));
  EXPECT_EQ(Cached()->Body(), "[1]");
  EXPECT_EQ(Server().Requests().back().headers.Get("If-None-Match"), "\"1\"");
  Cached();
  EXPECT_EQ(Sent(), 2);
}

TEST_F(SdkHttp, HonoursNoStoreAndIgnoresAMaxAgeThatIsNoNumber) {
  cacheControl = "max-age=60, no-store";
  Cached();
  cacheControl = "max-age=soon";
  EXPECT_FALSE(FromCache(*Cached()));
  EXPECT_TRUE(FromCache(*Cached()));
  // The no-store answer was not kept, so the second call went out in full. The third was served
  // from the cache, but only after asking the server, since an unreadable age gives no fresh
  // period.
  EXPECT_EQ(Sent(), 3);
}

TEST_F(SdkHttp, BuildsRequests) {
  EXPECT_FALSE(HttpRequestBuilder::From(Get()).Body("x").Build().Body());
  EXPECT_TRUE(Logged("GET HttpRequests cannot have a Body."));
  const HttpRequest request = HttpRequestBuilder::Put("https://a.test/")
                                  .Header("a", "2")
                                  .BodyFunc([] { return "hi"; })
                                  .Build();
  // The request's own a:2 wins over the global a:1, while B and the timeout are filled in. The
  // trip through JSON also forces the body function to run, so its text is what arrives.
  const HttpRequest sent = FromJson<HttpRequest>(
      ToJson(WithGlobals(request, {.Headers = {{"B", "1"}, {"a", "1"}}, .Timeout = 9})));
  EXPECT_EQ(sent.ToString(),
            "{Method:PUT,Uri:https://a.test/"
            ",Timeout:9,IgnoreNetworkState:False,LoggingDisabled:False,Headers:{B:1,a:2},Body:hi}");
  // An unknown content type is treated as binary and written as base64.
  EXPECT_EQ(BodyConverter("hi", {{"Content-Type", "X-sample/1"}}), "aGk=");
  // The length of 4 is needed because the text contains zero bytes, at which a plain literal would
  // end.
  EXPECT_EQ(BodyConverter(Bytes("h\0i\0", 4), {{"Content-Type", "text/plain; charset=UTF-16"}}),
            "hi");
}

TEST_F(SdkHttp, ParsesOnlySuccessfulBodies) {
  const auto request = [] { return JsonHttpService(Raw()).Request<std::vector<int>>(Get()); };
  std::string handled;
  // Exactly one of the two handlers should run for each response, and the response itself is
  // passed on to the caller.
  const auto sort = [&](auto future) {
    return Await(OnUnhandledStatus(OnStatus(future, 200, 300, [&](auto) { handled += "ok "; }),
                                   [&](auto) { handled += "other"; }));
  };
  EXPECT_EQ(sort(request())->Body(), std::vector{1});
  Server().InjectFault("*", Fault::Status(500, "sorry"), 1);
  // An error page need not be JSON, so its body is kept as text and not parsed.
  EXPECT_EQ(sort(request())->BodyAsString(), "sorry");
  EXPECT_EQ(handled, "ok other");

  ExpectError("An error occurred deserializing JSON: [1,");
  // Has no count, so both requests below get the cut-off list. The service wraps the parse failure
  // in its own exception, whereas the extension lets the JSON error through.
  Server().InjectFault("*", Fault::Status(200, "[1,"));
  EXPECT_TRUE(Finish(request()).Exception().Is<HttpServiceException>());
  EXPECT_TRUE(Finish(JsonHttpServiceExtensions::Get<Json>(*Raw(), Get().Uri, {}))
                  .Exception()
                  .Is<engine::JsonError>());
}

TEST_F(SdkHttp, TheSecondBackendAnswersOnAWorkerThread) {
  WebClientHttpService client(Executor(), Injector()->HttpGlobals.Value(),
                              std::make_shared<NullNetworkState>());
  Server().InjectFault("*", Fault::Status(404, "gone"));
  const HttpFuture response = client.Request(Get());
  const auto thread = response.Then([] { return std::this_thread::get_id(); });
  platform::Sandbox::FinishRequests();
  // The continuation reports the thread it ran on, which must not be the test's own. The long
  // limit is only an upper bound for a real thread to finish.
  EXPECT_NE(thread.Get(20'000), std::this_thread::get_id());
  EXPECT_FALSE(response.Value()->Body());
}

TEST_F(SdkHttp, RetriesServerErrorsAndFailures) {
  const auto retry =
      std::make_shared<RetryHttpService>(Raw(), Executor(), 3, TimeSpan::FromSeconds(1));
  // Three faults use up all three attempts, so the last 503 is returned as a normal response. When
  // the connection drops there is no response to return, and the retry reports its own failure.
  Server().InjectFault("*", Fault::Status(503), 3);
  EXPECT_EQ(Await(retry->Request(Get()))->StatusCode, 503);
  EXPECT_EQ(Sent(), 3);
  Server().InjectFault("*", Fault::Drop());
  EXPECT_EQ(Finish(retry->Request(Get())).Exception().Message(),
            "Maximum number of request attempts exceeded!");
}

TEST_F(SdkHttp, BacksOffWithoutSending) {
  const auto service = std::make_shared<BackOffHttpService>(
      Raw(), Executor(), TimeFunctions::Instance(), std::make_shared<FixedBackoff>(1000));
  Server().InjectFault("*", Fault::Status(503), 1);
  // The first round sends and receives the 503; the second is refused locally with the same
  // message, so the count stays at 1.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Finish(service->Request(Get())).Exception().Message(), "Offline");
  EXPECT_EQ(Sent(), 1);
  // Goes just past the fixed wait of 1000 milliseconds, after which sending is allowed again.
  Play(1.1);
  EXPECT_EQ(Await(service->Request(Get()))->StatusCode, 200);
}

TEST_F(SdkHttp, AFailureFailsOnlyWhatWaitsInItsLane) {
  const auto queue = std::make_shared<QueuedHttpService>(Raw(), 2);
  Server().InjectFault("*/bad", Fault::Drop());
  // With two lanes, the first and third requests share one and the second has the other. The third
  // must fail with the first without being sent.
  const HttpFuture bad = queue->Request(Get("bad")), beside = queue->Request(Get()),
                   behind = queue->Request(Get("behind"));
  EXPECT_TRUE(Finish(behind).Exception());
  EXPECT_EQ(Await(beside)->StatusCode, 200);
  EXPECT_TRUE(Server().Requests("*/behind").empty());
  // Two more requests reach both lanes, showing that the failed lane accepts work again.
  for (int lane = 0; lane < 2; ++lane) EXPECT_EQ(Await(queue->Request(Get()))->StatusCode, 200);
}

TEST_F(SdkHttp, ReplaysCutOffRequestsOnce) {
  struct NeverAnswers : IHttpService {
    HttpFuture Request(const HttpRequest&) override {
      return Executor()->CreateSettableFuture<HttpResponsePtr>();
    }
  };
  // Both posts are saved but never answered, which leaves the queue as a process that ended midway
  // would.
  PersistentHttpService dying(std::make_shared<NeverAnswers>(), DataPath("queue"));
  for (const char* body : {"one", "two"}) dying.Post(Get().Uri, {}, body);
  // An extra entry that cannot be parsed; it must be skipped without losing the two good ones.
  platform::files::Write(DataPath("queue/0"), "{");
  ExpectError("Skipping the unreadable pending request");
  // The first run replays both requests and the second must find nothing left. Their order is not
  // fixed, so either is accepted.
  for (int run = 0; run < 2; ++run) {
    PersistentHttpService restarted(Raw(), DataPath("queue"));
    Play(0.1);
  }
  ASSERT_EQ(Sent(), 2);
  EXPECT_THAT(Server().Requests()[0].body + Server().Requests()[1].body,
              testing::AnyOf("onetwo", "twoone"));
}

TEST_F(SdkHttp, AFormParsesOnAnIndependentServerAndCannotInjectHeaders) {
  httplib::Server server;
  server.set_keep_alive_max_count(1);  // An open connection would hold up `stop`.
  server.Post("/", [](const httplib::Request& request, httplib::Response& response) {
    std::string fields;
    for (const auto& [name, part] : request.files)
      fields += name + "|" + part.filename + "|" + part.content + ";";
    response.set_content(fields, "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  // Declared after the server, so the thread is joined before the server is destroyed. That join
  // waits until the server has been stopped.
  const std::jthread listening([&] { server.listen_after_bind(); });

  auto form = FormDataMultipartRequestBuilder::Create(fmt::format("http://127.0.0.1:{}/", port));
  // Put in the header as it stands, the quote would end the field name and the line break would
  // begin a header X. Written as %22, %0D and %0A, they stay part of the name.
  form.StringFormField("a\"\r\nX: y", "1").JsonFormField("b", std::vector{2}, "p.json");
  EXPECT_THROW(form.Header("X", "a\r\nb"), std::invalid_argument);
  const HttpFuture answer = Finish(Raw()->Request(form.Build()));
  server.stop();
  EXPECT_EQ(answer.Get(0)->Body(), "a%22%0D%0AX: y||1;b|p.json|[2];");
}

}  // namespace

}  // namespace sdk
