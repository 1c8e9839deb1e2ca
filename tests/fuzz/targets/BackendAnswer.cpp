// The backend's answers as the client reads them: a login, with the title's key for a new account,
// the player's data, the clock, the inventory, the catalogue and the profile.

#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "fuzz/support/Device.h"
#include "fuzz/support/Fuzzing.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "local/LocalServices.h"
#include "platform/Sandbox.h"
#include "platform/crypto/Encoding.h"
#include "platform/crypto/RsaKey.h"
#include "platform/http/Http.h"

namespace quillmoor {
namespace {

using local::Fault;

constexpr char kKey[] = "MemoryCard";

// The input's first byte modulo kRoutes is cast to this, so kRoutes must equal the number of
// enumerators and the values must run from zero. Byte 9 gives 2, PlayerData; byte 255 gives 3,
// Time.
enum class Route { Login, TitleKey, PlayerData, Time, Inventory, Catalogue, Profile };
constexpr int kRoutes = 7;

class Client {
 public:
  // The local server belongs to this client, so each run has to store the shared title key again.
  // The lock is held until the constructor returns.
  Client() {
    backend = PlayFabRequestService::ForThisDevice(MakeShared<NoFacebookWrapper>(), nullptr);
    login = backend->playFabAuthenticator;
    PlayFabApiWrapper::titleId = "quillmoor";
    // Making the title's key takes most of a second; one serves every run.
    static const std::string kTitleKey =
        platform::ToBase64(platform::crypto::RsaKey::Generate().ToPrivatePem());
    const auto lock = Server().Lock();
    Server().Db().Store("secrets", "backend.titleKey", kTitleKey);
  }
  // The body runs before the members are destroyed, so outstanding requests are settled while the
  // server and sandbox still exist.
  ~Client() { Settle(); }

  void Login() {
    login->Login();
    Settle();
  }
  static void Settle() { fuzz::SettleRequests(); }
  local::Server& Server() { return _services.GetServer(); }

  Shared<PlayFabAuthenticator> login;
  Shared<PlayFabRequestService> backend;

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Direct};
};

/// An empty read lets the game upload over the stored copy, so only a plain absence may give one.
void RequireEmptyOnlyWhenAbsent(const UserDataRead& read, std::string_view answer) {
  if (read.failed || read.value) return;
  const Json body = Json::TryParse(answer).value_or(Json());
  const Json& data = body["data"]["Data"];
  fuzz::Require(data.IsObject() && data[kKey].IsNull(),
                "An answer that holds no readable value read as an empty key");
}

void ReadAnswer(std::string_view input) {
  if (input.empty()) return;
  const auto route = static_cast<Route>(static_cast<unsigned char>(input.front()) % kRoutes);
  const std::string body(input.substr(1));
  const fuzz::LogWatch watch;

  Client client;
  // Holds its references to client and body, so it may only be called while this run's locals
  // live.
  const auto answer = [&](const char* pattern) {
    client.Server().InjectFault(pattern, Fault::Status(200, body), 1);
  };
  // These three answers are put in place before the login, which is what they are meant to reach.
  // The other routes need a sound login first and set theirs up afterwards.
  if (route == Route::Login) answer("*/Login*");
  if (route == Route::TitleKey) answer("*/GetTitlePublicKey");
  if (route == Route::Profile) answer("*/GetPlayerProfile");
  client.Login();
  if (route == Route::Login || route == Route::TitleKey || route == Route::Profile) return;
  fuzz::Require(client.login->IsAuthenticated(), "The sound login failed");

  switch (route) {
    case Route::PlayerData: {
      answer("*/GetUserData");
      // Starts unset so that a callback that never came can be told from one that reported an
      // empty read.
      std::optional<UserDataRead> read;
      client.backend->GetPlayFabUserData(kKey,
                                         [&](const UserDataRead& outcome) { read = outcome; });
      Client::Settle();
      fuzz::Require(read.has_value(), "A player-data read was never answered");
      return RequireEmptyOnlyWhenAbsent(*read, body);
    }
    case Route::Time: {
      answer("*/GetTime");
      // Both callbacks raise the same count, so either outcome is accepted, but silence, a second
      // report, or success and error together is not.
      int outcomes = 0;
      client.backend->GetTime([&](const GetTimeResult&) { ++outcomes; },
                              [&](const PlayFabError&) { ++outcomes; });
      Client::Settle();
      return fuzz::Require(outcomes == 1, "The clock's answer was not reported exactly once");
    }
    case Route::Inventory:
    case Route::Catalogue: {
      answer(route == Route::Inventory ? "*/GetUserInventory" : "*/GetCatalogItems");
      // An unset optional means no callback came, which fails; a null Json is an accepted answer.
      std::optional<Json> items;
      const auto take = [&](const Json& list) { items = list; };
      if (route == Route::Inventory) {
        client.backend->GetPlayFabUserInventoryData(take);
      } else {
        client.backend->GetPlayFabVyCatalogData(take);
      }
      Client::Settle();
      return fuzz::Require(items && (items->IsNull() || items->IsArray()),
                           "A list of items was not answered with a list or nothing");
    }
    // Login, TitleKey and Profile have already returned above.
    default:
      return;
  }
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(BackendAnswer, quillmoor::ReadAnswer)
