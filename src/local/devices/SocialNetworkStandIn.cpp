/*
 * Logs the player in to a social network through a password sheet and a configurable HTTP host,
 * and holds the access token in memory and in a session file. The constructor restores a saved
 * token, log-in and refresh replace it through Keep, and Forget drops both copies. A restored
 * token counts as a log-in only after Init's posted step has succeeded. Api attaches the token to
 * its queries when there is one.
 */
#include "engine/loop/FrameLoop.h"
#include "engine/system/Settings.h"
#include "local/devices/StandInSheet.h"
#include "platform/accounts/SocialNetwork.h"
#include "platform/http/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace local {
namespace {

namespace files = platform::files;
using engine::Json;
using engine::Settings;
using platform::SocialAccessToken;
using platform::SocialLoginResult;

std::string Host() { return Settings::GetString("social.host", "https://social.quillmoor.test"); }
std::string SessionFile() {
  return files::Join(platform::Folders::Data(), "device/social-network.json");
}

/// The social-network user of this desktop: "Wren Alder" unless the settings say otherwise, so
/// that two data folders log in to the same account.
std::string UserName() { return Settings::GetString("social.user", "Wren Alder"); }
// The default id is derived from the name, so changing "social.user" also changes the account
// unless "social.userId" is set. The remainder is not padded with zeros: 42 gives "100042".
std::string UserId() {
  return Settings::GetString(
      "social.userId", "1000" + std::to_string(std::hash<std::string>()(UserName()) % 100000000));
}

// Without a string in "access_token" there is no token at all, which is how text that does not
// parse, passed in as a default Json, ends up as not logged in. The other fields are optional: an
// expiry that is absent or unreadable becomes a default DateTime.
std::optional<SocialAccessToken> TokenFrom(const Json& json) {
  if (!json["access_token"].IsString()) return std::nullopt;
  SocialAccessToken token{.tokenString = json["access_token"].AsString(),
                          .userId = json["user_id"].StringOr()};
  token.expirationTime =
      engine::DateTime::TryParse(json["expires"].StringOr(), engine::DateTimeStyle::Universal)
          .value_or(engine::DateTime());
  for (const Json& permission : json["permissions"].Items())
    token.permissions.push_back(permission.StringOr());
  return token;
}

// The keys must stay the same as those TokenFrom reads, since the session file written from this
// is parsed there at the next start.
Json JsonOf(const SocialAccessToken& token) {
  Json permissions = Json::ArrayOf(token.permissions);
  return Json::Object({{"access_token", token.tokenString},
                       {"user_id", token.userId},
                       {"expires", token.expirationTime.ToString("O")},
                       {"permissions", permissions}});
}

/// The social network's SDK on a desktop: its log-in screen is a sheet over the game, its servers
/// are a local service, and its log-in is kept in a file of the data folder, as the app's would be.
class SocialNetworkStandIn : public platform::SocialNetwork {
 public:
  SocialNetworkStandIn() {
    if (const auto text = files::TryRead(SessionFile())) {
      _token = TokenFrom(Json::TryParse(*text).value_or(Json()));
    }
  }

  void Init(InitCallback onInitComplete, VisibilityCallback onHideGame) override {
    _onHideGame = std::move(onHideGame);
    // "social.initFails" plays an SDK that answers without having started.
    engine::FrameLoop::Post([this, onInitComplete = std::move(onInitComplete)] {
      // When the start fails the callback still runs, so a caller has to ask IsInitialized and
      // cannot take the call itself as success.
      _initialized = !Settings::GetBool("social.initFails");
      if (onInitComplete) onInitComplete();
    });
  }
  bool IsInitialized() const override { return _initialized; }
  bool IsLoggedIn() const override { return _initialized && _token.has_value(); }
  // Unlike IsLoggedIn, this does not look at _initialized, so a token restored from the file is
  // returned even before Init has finished.
  std::optional<SocialAccessToken> CurrentAccessToken() const override { return _token; }

  void LogInWithReadPermissions(LoginCallback callback) override {
    // The visibility callback gets false before the sheet opens and true once it is answered, on
    // refusal as well and before the log-in result is reported. If the sheet cannot open,
    // AskPassword answers at once, so the pair is still complete.
    if (_onHideGame) _onHideGame(false);
    const std::string name = UserName();
    // The accept button shows the name up to its first space: "Wren Alder" gives "Continue as
    // Wren". For a name without a space, find returns npos and substr keeps the whole name.
    StandInSheet::AskPassword(
        "SocialNetworkSheet",
        {.title = "Hearthbook",
         .body = "Quillmoor would like your public profile.\nYou are " + name +
                 ". Your password, or a new one at your first sign-in:",
         .accept = "Continue as " + name.substr(0, name.find(' ')),
         .refuse = "Cancel"},
        [this, callback = std::move(callback)](std::optional<std::string> password) {
          if (_onHideGame) _onHideGame(true);
          if (!password) return callback({.cancelled = true});
          RequestToken(*password, callback);
        });
  }

  void RefreshCurrentAccessToken(LoginCallback callback) override {
    // The error is posted so that the callback runs from the frame loop and not inside this call.
    if (!_token)
      return engine::FrameLoop::Post([callback] { callback({.error = "Not logged in"}); });
    platform::HttpRequest request{.method = "POST", .url = Host() + "/oauth/refresh"};
    request.headers.Set("Authorization", "Bearer " + _token->tokenString);
    platform::Http::Send(request, [this, callback](const platform::HttpResponse& response) {
      // Only a 401 ends the session; after another failure, such as a 500, the token stays and a
      // later refresh can use it again. Forget runs before the callback, so the caller already
      // finds the player logged out.
      if (response.status == 401) Forget();
      if (!response.IsSuccess()) return callback({.accessToken = {}, .error = "Refresh failed"});
      Keep(TokenFrom(Json::TryParse(response.body).value_or(Json())));
      callback({.accessToken = _token});
    });
  }

  void LogOut() override { Forget(); }

  void Api(const std::string& query, const std::string& method, GraphCallback callback) override {
    platform::HttpRequest request{.method = method, .url = Host() + "/" + query};
    // A query may go out without a log-in, just without the header. The query follows the host and
    // a slash, so "me" is sent to the path "/me".
    if (_token) request.headers.Set("Authorization", "Bearer " + _token->tokenString);
    platform::Http::Send(request, [callback](const platform::HttpResponse& response) {
      const Json body = Json::TryParse(response.body).value_or(Json());
      // A success status is not enough, because the result must be a JSON object. The network's
      // own message is passed on where the body has one, and the fixed text stands in where it
      // does not.
      if (!response.IsSuccess() || !body.IsObject()) {
        return callback({.error = body["error"]["message"].StringOr("No answer from the network")});
      }
      callback({.result = body});
    });
  }

  void SetAdvertiserTrackingEnabled(bool enabled) override { _tracking = enabled; }
  void SetAdvertiserIdCollectionEnabled(bool enabled) override { _idCollection = enabled; }

 private:
  // The password goes into the request body only; what outlasts the log-in is the token from the
  // reply.
  void RequestToken(const std::string& password, const LoginCallback& callback) {
    platform::HttpRequest request{.method = "POST", .url = Host() + "/oauth/token"};
    request.headers.Set("Content-Type", "application/json");
    request.body =
        Json::Object({{"userId", UserId()}, {"name", UserName()}, {"password", password}}).Dump();
    platform::Http::Send(request, [this, callback](const platform::HttpResponse& response) {
      // Checked ahead of the general failure, so that a refused password is not reported as an
      // unreachable network.
      if (response.status == 401) return callback({.error = "The password was refused"});
      if (!response.IsSuccess()) return callback({.error = "The network could not be reached"});
      Keep(TokenFrom(Json::TryParse(response.body).value_or(Json())));
      callback({.accessToken = _token});
    });
  }

  void Keep(std::optional<SocialAccessToken> token) {
    _token = std::move(token);
    // The access token is a secret: only the player's own account may read it.
    if (_token) files::TryWrite(SessionFile(), JsonOf(*_token).Dump(), files::Access::OwnerOnly);
  }

  // Both copies have to go: with the file left behind, the constructor would restore the log-in at
  // the next start.
  void Forget() {
    _token.reset();
    files::Delete(SessionFile());
  }

  // Empty until Init is called, hence the test before each use.
  VisibilityCallback _onHideGame;
  std::optional<SocialAccessToken> _token;
  bool _initialized = false;
  bool _tracking = true;
  bool _idCollection = true;
};

[[maybe_unused]] const bool kRegistered = platform::SocialNetwork::Register<SocialNetworkStandIn>();

}  // namespace
}  // namespace local
