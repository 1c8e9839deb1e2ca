/*
 * Answers the sign-in routes of two account providers from tables in the server's database. A
 * sign-in first passes the shared password check, which either refuses it or lets the provider go
 * on; the provider then makes a random token and stores it as the key of a row that leads back to
 * the user. Later requests, and the game backend through `UserOf`, present the token and are
 * resolved by that row. Social tokens end by expiry, which a refresh moves forward, while Apple
 * tokens stop resolving when their user is marked as revoked.
 */
#include "local/accounts/AccountProviders.h"

#include "local/accounts/Credentials.h"

#include <optional>

#include "engine/system/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace local {
namespace {

using engine::Json;
namespace crypto = platform::crypto;

constexpr double kTokenLifeDays = 60;

// `bytes` counts random bytes, not characters: hexadecimal doubles them, so `NewToken(20)` gives
// 40 characters.
std::string NewToken(int bytes) { return platform::ToHex(crypto::RandomBytes(bytes)); }

Response Refused(int status, std::string_view message) {
  return JsonResponse(Json::Object({{"error", Json::Object({{"message", message}})}}), status);
}

// The scheme is matched exactly, case and single space included. A header that does not start so
// gives an empty string, which `UserOf` turns away before it looks in the table.
std::string BearerOf(const Request& request) {
  const std::string header = request.headers.Get("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  return header.starts_with(kBearer) ? header.substr(kBearer.size()) : std::string();
}

/// A sign-in with the body's user and password against the passwords in `table`: who signed in
/// and how, or the refusal to answer with.
struct SignIn {
  std::string user;
  Credentials::Check check = Credentials::Check::Missing;
  // Set exactly when the sign-in failed, so callers must test it before they go on to use `user`.
  std::optional<Response> refusal;
};

SignIn SignInFrom(Server& server, const char* table, const Json& body) {
  SignIn signIn{.user = body["userId"].StringOr()};
  if (signIn.user.empty()) return {.refusal = Refused(400, "No user")};
  // For a user the table does not know yet, this call also stores the password, so it writes as
  // well as checks.
  signIn.check = Credentials(server, table).SignIn(signIn.user, body["password"].StringOr());
  if (signIn.check == Credentials::Check::Missing || signIn.check == Credentials::Check::Wrong)
    signIn.refusal = Refused(401, Credentials::Refusal(signIn.check));
  return signIn;
}

}  // namespace

LOCAL_SERVICE(SocialGraph);
LOCAL_SERVICE(AppleId);

SocialGraph::SocialGraph(Server& server) : _server(server) {
  server.Route("POST", "social.*/oauth/token", [this](const Request& r) { return IssueToken(r); });
  server.Route("POST", "social.*/oauth/refresh", [this](const Request& r) { return Refresh(r); });
  server.Route("GET", "social.*/me", [this](const Request& r) { return Me(r); });
  server.Route("POST", "social.*/me", [this](const Request& r) { return Rename(r); });
}

// A user's first sign-in chooses the password and the name; later ones must give the password,
// and leave the name as it is.
Response SocialGraph::IssueToken(const Request& request) {
  const Json body = request.JsonBody();
  const auto [user, check, refusal] = SignInFrom(_server, "social.credentials", body);
  if (refusal) return *refusal;
  // The second test covers a user whose password is stored but whose profile row is missing:
  // `Chosen` no longer comes for them, so the name has to be written here.
  if (check == Credentials::Check::Chosen || !_server.Db().Load("social.users", user).IsObject())
    _server.Db().Store("social.users", user, Json::Object({{"name", body["name"].StringOr()}}));
  // Each sign-in adds a token row of its own, so tokens from earlier sign-ins stay live until they
  // expire.
  return Grant(NewToken(20), user);
}

Response SocialGraph::Refresh(const Request& request) {
  const std::string token = BearerOf(request);
  const std::optional<std::string> user = UserOf(token);
  if (!user) return Refused(401, "The session has expired");
  // The same token is stored again with a later expiry, so the client's copy stays valid. One that
  // has already expired cannot be revived, because `UserOf` no longer resolves it.
  return Grant(token, *user);
}

Response SocialGraph::Grant(const std::string& token, const std::string& user) {
  const engine::DateTime expires = _server.Now() + engine::TimeSpan::FromDays(kTokenLifeDays);
  // The expiry is stored as text that `UserOf` parses again, so both places must agree on the
  // format. With 60 days, a token granted on 1 March is live until 30 April.
  _server.Db().Store("social.tokens", token,
                     Json::Object({{"userId", user}, {"expires", expires.ToString("O")}}));
  return JsonResponse(Json::Object({{"access_token", token},
                                    {"user_id", user},
                                    {"expires", expires.ToString("O")},
                                    {"permissions", Json::Array({"public_profile"})}}));
}

Response SocialGraph::Me(const Request& request) {
  const std::optional<std::string> user = UserOf(BearerOf(request));
  if (!user) return Refused(401, "Invalid access token");
  return JsonResponse(Json::Object({{"id", *user}, {"name", NameOf(*user)}}));
}

// Only the owner of a name, by a live token of theirs, changes it.
Response SocialGraph::Rename(const Request& request) {
  const std::optional<std::string> user = UserOf(BearerOf(request));
  if (!user) return Refused(401, "Invalid access token");
  const std::string name = request.JsonBody()["name"].StringOr();
  if (name.empty()) return Refused(400, "No name");
  _server.Db().Store("social.users", *user, Json::Object({{"name", name}}));
  return JsonResponse(Json::Object({{"id", *user}, {"name", name}}));
}

std::optional<std::string> SocialGraph::UserOf(const std::string& accessToken) {
  if (accessToken.empty()) return std::nullopt;
  const Json entry = _server.Db().Load("social.tokens", accessToken);
  if (!entry.IsObject()) return std::nullopt;
  const auto expires =
      engine::DateTime::TryParse(entry["expires"].StringOr(), engine::DateTimeStyle::Universal);
  // An expiry that cannot be read counts as expired. A token is still live at the exact moment of
  // its expiry, since only an earlier one is refused.
  if (!expires || *expires < _server.Now()) return std::nullopt;
  return entry["userId"].AsString();
}

std::string SocialGraph::NameOf(const std::string& userId) {
  return _server.Db().Load("social.users", userId)["name"].StringOr();
}

AppleId::AppleId(Server& server)
    : _server(server),
      _bundleId(engine::Settings::GetString("app.bundleId", "com.orvane.quillmoor")) {
  server.Route("POST", "appleid.*/auth/authorize",
               [this](const Request& r) { return Authorize(r); });
  server.Route("POST", "appleid.*/auth/credential",
               [this](const Request& r) { return Credential(r); });
  server.Route("POST", "revoke.*/v1/revoke", [this](const Request& r) { return Revoke(r); });
}

Response AppleId::Authorize(const Request& request) {
  const SignIn signIn = SignInFrom(_server, "apple.credentials", request.JsonBody());
  if (signIn.refusal) return *signIn.refusal;
  const std::string& user = signIn.user;
  const std::string token = NewToken(24);
  const std::string code = NewToken(12);
  // Signing in again clears an earlier revocation: the flag belongs to the user, not to a token.
  _server.Db().Store("apple.users", user, Json::Object({{"revoked", false}}));
  _server.Db().Store("apple.tokens", token, user);
  _server.Db().Store("apple.codes", code, user);
  return JsonResponse(
      Json::Object({{"userId", user}, {"identityToken", token}, {"authorizationCode", code}}));
}

Response AppleId::Credential(const Request& request) {
  const std::string user = request.JsonBody()["userId"].StringOr();
  const Json entry = _server.Db().Load("apple.users", user);
  // Revoking keeps the user's row, so a revoked user stays distinct from one who has no row at
  // all.
  const char* state = !entry.IsObject() ? "NotFound" : IsRevoked(user) ? "Revoked" : "Authorized";
  return JsonResponse(Json::Object({{"state", state}}));
}

// The revoke service takes a code once, and only for the game's own bundle.
Response AppleId::Revoke(const Request& request) {
  if (request.headers.Get("Content-Type") != "application/json")
    return Refused(415, "JSON expected");
  const Json body = request.JsonBody();
  if (body["bundleId"].StringOr() != _bundleId) return Refused(400, "Unknown bundle");
  const std::string code = body["authCode"].StringOr();
  const Json user = _server.Db().Load("apple.codes", code);
  if (!user.IsString()) return Refused(400, "Invalid authorisation code");
  // Erasing the code is what makes it single-use: a second request with it finds no row and gets a
  // 400. The checks above come first, so a request they refuse leaves the code usable.
  _server.Db().Erase("apple.codes", code);
  _server.Db().Store("apple.users", user.AsString(), Json::Object({{"revoked", true}}));
  return JsonResponse(Json::Object({{"revoked", true}}));
}

std::optional<std::string> AppleId::UserOf(const std::string& identityToken) {
  if (identityToken.empty()) return std::nullopt;
  const Json user = _server.Db().Load("apple.tokens", identityToken);
  // Revocation is looked up on each call, so it takes effect at once on tokens handed out earlier,
  // without touching their rows.
  if (!user.IsString() || IsRevoked(user.AsString())) return std::nullopt;
  return user.AsString();
}

// A user without a row counts as not revoked, which is why `Credential` tests for the row first.
bool AppleId::IsRevoked(const std::string& userId) {
  return _server.Db().Load("apple.users", userId)["revoked"].BoolOr();
}

}  // namespace local
