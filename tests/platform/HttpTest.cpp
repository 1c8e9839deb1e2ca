/*
 * Checks which requests are refused, how callbacks interleave with frames, and how addresses are
 * parsed and escaped. Outcomes arrive during a platform update, so tests either step frames by
 * hand or let Sandbox::Exchange do it.
 */
#include <gmock/gmock.h>

#include "platform/Sandbox.h"
#include "platform/device/Device.h"
#include "platform/http/Url.h"

namespace platform {
namespace {

using testing::HasSubstr;

TEST(Http, UnsafeRequestsAreRefusedBeforeAnythingIsSent) {
  const Sandbox sandbox;
  const std::pair<const char*, const char*> cases[] = {
      {"file:///etc/passwd", "Malformed"},
      {"http://127.0.0.1@192.0.2.1/", "Malformed"},
      {"ftp://127.0.0.1/", "Only https"},
      {"http://192.0.2.1/", "Only https"},
      {"http://127.0.0.1.elsewhere.net/", "Only https"},
      {"https://backend.quillmoor.test/", "Cannot resolve"},
  };
  // The last address satisfies the https rule and fails only at name lookup, since .test names are
  // reserved and do not resolve.
  for (const auto& [url, error] : cases) {
    EXPECT_THAT(Sandbox::Exchange({.url = url}).error, HasSubstr(error)) << url;
  }
  const HttpRequest smuggler{.url = "http://127.0.0.1/", .headers = {{"A", "1\r\nB: 2"}}};
  EXPECT_THAT(Sandbox::Exchange(smuggler).error, HasSubstr("header"));

  Device::Profile().reachability = Reachability::NotReachable;
  EXPECT_THAT(Sandbox::Exchange({.url = "http://127.0.0.1/"}).error, HasSubstr("No network"));
}

TEST(Http, ACallbackMayAbortOthersAndSendMore) {
  const Sandbox sandbox;
  std::string calls;
  // Declared before the first request because that callback captures it, and assigned before any
  // callback can run, since callbacks wait for an update.
  HttpCall second;
  Http::Get("bad", [&](const HttpResponse&) {
    calls += "1";
    second.Abort();
    Http::Get("bad", [&](const HttpResponse&) { calls += "3"; });
  });
  second = Http::Get("bad", [&](const HttpResponse&) { calls += "2"; });
  EXPECT_EQ(calls, "");
  Platform::Update();
  EXPECT_EQ(calls, "1");
  Platform::Update();
  EXPECT_EQ(calls, "13");
}

TEST(Url, PartsAndEscapes) {
  const Url url = Url::Parse("HTTPS://Host.test:8080/a%20b?x=1+2&y=%2F#top").value();
  EXPECT_EQ(url.ToString(), "https://host.test:8080/a%20b?x=1+2&y=%2F#top");
  // The plus sign decodes to a space, which is encoded again as %20.
  EXPECT_EQ(Url::EncodeFields(Url::DecodeFields(url.query)), "x=1%202&y=%2F");
  EXPECT_EQ(Url::Unescape("100%zz%4"), "100%zz%4");
}

}  // namespace
}  // namespace platform
