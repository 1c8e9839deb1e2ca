#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "local/accounts/AccountProviders.h"
#include "local/transport/SocketListener.h"
#include "platform/Sandbox.h"

namespace local {
namespace {

using engine::Json;

/// A client of its own, on a raw socket, that may stop half way as a hostile one would.
class RawClient {
 public:
  explicit RawClient(const std::string& address) {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{.sin_family = AF_INET};
    where.sin_port =
        htons(static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
    _connected = connect(_socket, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
  }
  ~RawClient() { close(_socket); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(sent);
    }
    return _connected;
  }
  /// The status of the answer, once the server has closed the connection; 0 for none.
  int Status() {
    std::string answer;
    char buffer[4096];
    while (const ssize_t count = recv(_socket, buffer, sizeof buffer, 0)) {
      if (count < 0) break;
      answer.append(buffer, count);
    }
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
  }

 private:
  int _socket = -1;
  bool _connected = false;
};

std::string Post(std::string_view path, std::string_view body) {
  return fmt::format(
      "POST {} HTTP/1.1\r\nHost: tally.quillmoor.test\r\nContent-Type: text/plain\r\n"
      "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
      path, body.size(), body);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class HostileClient : public testing::Test {
 protected:
  platform::Sandbox _sandbox;
  Server _server;
  SocketListener _listener{_server};
};

TEST_F(HostileClient, StalledConnectionsDoNotDelayOthers) {
  std::vector<std::unique_ptr<RawClient>> stalled;
  for (int client = 0; client < 100; ++client) {
    stalled.push_back(std::make_unique<RawClient>(_listener.Address()));
    // Headers that promise a body, which never comes.
    ASSERT_TRUE(stalled.back()->Send(Post("/sink", std::string(1000, 'x')).substr(0, 150)));
  }
  for (int request = 0; request < 20; ++request) {
    const auto start = std::chrono::steady_clock::now();
    RawClient client(_listener.Address());
    ASSERT_TRUE(client.Send(Post("/nothing", "1")));
    EXPECT_EQ(client.Status(), 404);
    // A request queued behind the stalled ones would wait for their two seconds of read timeout;
    // half of that leaves room for a loaded machine and the sanitizers.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << request;
  }
}

TEST_F(HostileClient, LargeBodiesLeaveNoMemoryBehind) {
  [[maybe_unused]] const double before = ResidentMegabytes();
  for (int round = 0; round < 40; ++round) {
    const bool tooLarge = round % 4 == 0;
    RawClient client(_listener.Address());
    ASSERT_TRUE(client.Send(Post("/sink", std::string((tooLarge ? 5 : 3) << 20, 'x'))));
    EXPECT_EQ(client.Status(), tooLarge ? 413 : 404);
  }
  {
    const std::vector<Request> kept = _server.Requests();
    ASSERT_EQ(kept.size(), 30u);  // Those of a size that is refused are not kept.
    EXPECT_EQ(kept.back().body.size(), Server::kJournalBodyHead);
  }

  for (int round = 0; round < 1000; ++round) {
    RawClient client(_listener.Address());
    ASSERT_TRUE(client.Send(Post("/sink", "small")));
    client.Status();
  }
  EXPECT_EQ(_server.Requests().size(), Server::kJournalLength);
#if !__has_feature(address_sanitizer)
  // The address sanitizer holds freed memory back in quarantine, so there the size says nothing.
  EXPECT_LT(ResidentMegabytes(), before + 20);
#endif
}

/// The social network and the Apple ID servers, asked as the stand-ins on the desktop ask them.
class AccountServers : public testing::Test {
 protected:
  Response Ask(std::string method, std::string url, Json body, std::string bearer = {}) {
    const auto parsed = platform::Url::Parse(url);
    Request request{.method = std::move(method),
                    .host = parsed->host,
                    .path = parsed->path,
                    .body = body.Dump()};
    if (!bearer.empty()) request.headers.Set("Authorization", "Bearer " + bearer);
    return _server.Handle(std::move(request)).response;
  }
  Response SignIn(const std::string& user, const std::string& password, std::string name = "") {
    return Ask("POST", "https://social.quillmoor.test/oauth/token",
               Json::Object({{"userId", user}, {"name", name}, {"password", password}}));
  }
  static std::string TokenOf(const Response& response) {
    return Json::Parse(response.body)["access_token"].StringOr();
  }

  platform::Sandbox _sandbox;
  Server _server;
};

TEST_F(AccountServers, ASignInNeedsTheUsersOwnPassword) {
  EXPECT_EQ(SignIn("1001", "").status, 401);
  const Response first = SignIn("1001", "hearth-pass", "Wren Alder");
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(SignIn("1001", "guess", "Mallory").status, 401);
  EXPECT_EQ(SignIn("1001", "").status, 401);
  EXPECT_EQ(SignIn("1001", "hearth-pass", "Mallory").status, 200);
  EXPECT_EQ(_server.Get<SocialGraph>().NameOf("1001"), "Wren Alder");

  const Json stored = _server.Db().Load("social.credentials", "1001");
  EXPECT_THAT(stored.Dump(), testing::Not(testing::HasSubstr("hearth-pass")));
  EXPECT_GE(stored["iterations"].IntOr(), 100'000);

  const auto apple = [&](const std::string& password) {
    return Ask("POST", "https://appleid.quillmoor.test/auth/authorize",
               Json::Object({{"userId", "001.wren"}, {"password", password}}))
        .status;
  };
  EXPECT_EQ(apple(""), 401);
  EXPECT_EQ(apple("orchard"), 200);
  EXPECT_EQ(apple("guess"), 401);
  EXPECT_EQ(apple("orchard"), 200);
}

TEST_F(AccountServers, ASecondPlayerCannotActAsTheFirst) {
  const std::string wren = TokenOf(SignIn("1001", "hearth-pass", "Wren Alder"));
  const std::string rook = TokenOf(SignIn("2002", "rook-pass", "Rook"));
  ASSERT_FALSE(wren.empty());
  ASSERT_FALSE(rook.empty());

  // Rook can rename only himself, and his token logs in to his own game account.
  EXPECT_EQ(Ask("POST", "https://social.quillmoor.test/me", Json::Object({{"name", "Wren"}}), rook)
                .status,
            200);
  EXPECT_EQ(Ask("POST", "https://social.quillmoor.test/me", Json::Object({{"name", "x"}})).status,
            401);
  EXPECT_EQ(_server.Get<SocialGraph>().NameOf("1001"), "Wren Alder");
  EXPECT_EQ(_server.Get<SocialGraph>().UserOf(rook), "2002");
  EXPECT_EQ(
      Json::Parse(Ask("GET", "https://social.quillmoor.test/me", {}, rook).body)["id"].StringOr(),
      "2002");
  EXPECT_FALSE(_server.Get<SocialGraph>().UserOf("made-up"));

  // Each social token opens its own player's cloud save, and nobody's without a session.
  const auto backend = [&](const std::string& path, Json body, const std::string& session) {
    Request request{.method = "POST",
                    .host = "quillmoor.backend.test",
                    .path = "/Client/" + path,
                    .body = body.Dump()};
    if (!session.empty()) request.headers.Set("X-Authorization", session);
    return Json::Parse(_server.Handle(std::move(request)).response.body);
  };
  const auto sessionOf = [&](const std::string& token) {
    return backend("LoginWithFacebook",
                   Json::Object(
                       {{"TitleId", "quillmoor"}, {"AccessToken", token}, {"CreateAccount", true}}),
                   "")["data"]["SessionTicket"]
        .StringOr();
  };
  const std::string wrenSession = sessionOf(wren), rookSession = sessionOf(rook);
  ASSERT_FALSE(wrenSession.empty());
  ASSERT_FALSE(rookSession.empty());
  const auto saveOf = [&](const std::string& session) {
    return backend("GetUserData", Json::Object({{"Keys", Json::Array({"save"})}}), session).Dump();
  };
  backend("UpdateUserData", Json::Object({{"Data", Json::Object({{"save", "wren's"}})}}),
          wrenSession);
  backend("UpdateUserData", Json::Object({{"Data", Json::Object({{"save", "rook's"}})}}),
          rookSession);
  EXPECT_THAT(saveOf(wrenSession), testing::HasSubstr("wren's"));
  EXPECT_THAT(saveOf(rookSession), testing::Not(testing::HasSubstr("wren's")));
  EXPECT_THAT(saveOf(""), testing::Not(testing::HasSubstr("'s")));
  EXPECT_THAT(saveOf("made-up"), testing::Not(testing::HasSubstr("'s")));
}

}  // namespace
}  // namespace local
