/*
 * Signs a player in by asking for a password in a sheet and posting it to a configurable HTTP
 * host, then turns the JSON reply into an AppleSignInAnswer. Login goes from the sheet to the
 * authorize request, while GetCredentialState goes straight to the server with the id it is given.
 * Both send through Post, keep nothing in the object and deliver failures through the same
 * callback as successes.
 */
#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "engine/system/Settings.h"
#include "local/devices/StandInSheet.h"
#include "platform/accounts/AppleSignIn.h"
#include "platform/http/Http.h"

namespace local {
namespace {

using engine::Json;
using engine::Settings;
using platform::AppleCredentialState;
using platform::AppleSignInAnswer;

std::string Host() { return Settings::GetString("apple.host", "https://appleid.quillmoor.test"); }
std::string UserId() { return Settings::GetString("apple.userId", "001234.quillmoor.desktop"); }

// A reply that is not valid JSON reaches `done` as a default Json, so callers judge success by the
// response status and read fields with a fallback.
void Post(const std::string& path, const Json& body,
          std::function<void(const platform::HttpResponse&, const Json&)> done) {
  platform::HttpRequest request{.method = "POST", .url = Host() + path};
  request.headers.Set("Content-Type", "application/json");
  request.body = body.Dump();
  platform::Http::Send(request, [done](const platform::HttpResponse& response) {
    done(response, Json::TryParse(response.body).value_or(Json()));
  });
}

/// Sign in with Apple on a desktop: a sheet over the game asks to go on, and the platform's
/// account servers are a local service.
class AppleSignInStandIn : public platform::AppleSignIn {
 public:
  void Login(Callback callback) override {
    StandInSheet::AskPassword(
        "AppleSignInSheet",
        {.title = "Sign in with Apple",
         .body = "Sign in to Quillmoor with your Apple ID?\nYour e-mail stays hidden. Your "
                 "password, or a new one at your first sign-in:",
         .accept = "Continue",
         .refuse = "Cancel"},
        [callback = std::move(callback)](std::optional<std::string> password) {
          // An empty password also arrives here when the sheet could not be opened, so that case
          // is reported as a cancellation too, and no request is sent.
          if (!password) {
            return callback(
                {.credentialState = AppleCredentialState::NotFound, .error = "The user cancelled"});
          }
          Post("/auth/authorize", Json::Object({{"userId", UserId()}, {"password", *password}}),
               [callback](const platform::HttpResponse& response, const Json& body) {
                 // 401 has to be tested before the general check, which it would also fail;
                 // otherwise a wrong password would read as a server that did not answer.
                 if (response.status == 401) return callback({.error = "The password was refused"});
                 if (!response.IsSuccess()) {
                   return callback({.error = "The account servers did not answer"});
                 }
                 AppleSignInAnswer answer{.credentialState = AppleCredentialState::Authorized};
                 // Only the user id and the two tokens come from the reply; the e-mail address and
                 // display name are the same for whichever account signs in.
                 answer.userInfo = {
                     .userId = body["userId"].StringOr(),
                     .email = "hidden@privaterelay.quillmoor.test",
                     .displayName = "Wren Alder",
                     .idToken = body["identityToken"].StringOr(),
                     .authorizationCode = body["authorizationCode"].StringOr(),
                     .userDetectionStatus = platform::AppleUserDetectionStatus::LikelyReal};
                 callback(answer);
               });
        });
  }

  void GetCredentialState(const std::string& userId, Callback callback) override {
    Post("/auth/credential", Json::Object({{"userId", userId}}),
         [callback, userId](const platform::HttpResponse& response, const Json& body) {
           if (!response.IsSuccess())
             return callback({.error = "The account servers did not answer"});
           const std::string state = body["state"].StringOr();
           // The match is exact, and whatever is neither of the two words ends as NotFound:
           // "Revoked" gives Revoked, but "revoked" or a reply without a state gives NotFound.
           AppleSignInAnswer answer{.credentialState =
                                        state == "Authorized" ? AppleCredentialState::Authorized
                                        : state == "Revoked"  ? AppleCredentialState::Revoked
                                                              : AppleCredentialState::NotFound};
           answer.userInfo.userId = userId;
           callback(answer);
         });
  }
};

[[maybe_unused]] const bool kRegistered = platform::AppleSignIn::Register<AppleSignInStandIn>();

}  // namespace
}  // namespace local
