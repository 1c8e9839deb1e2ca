#include "local/backend/GameBackend.h"

#include <cmath>

#include "engine/system/Settings.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace local {
namespace {

namespace crypto = platform::crypto;
using engine::Json;

constexpr double kSignatureLifeSeconds = 300;

/// Thrown by an operation to answer with one of the backend's error codes.
struct Refusal {
  int code;
  const char* message;
};
constexpr Refusal kInvalidParams{1000, "Invalid input parameters"};
constexpr Refusal kAccountNotFound{1001, "Account not found"};
constexpr Refusal kInvalidTitleId{1004, "Invalid title id"};
constexpr Refusal kNotAuthenticated{1074, "Not authenticated"};
constexpr Refusal kInvalidSignature{1273, "Invalid signature"};
constexpr Refusal kSecretAlreadyConfigured{1294, "Player secret already configured"};
constexpr Refusal kInvalidSharedSecret{1296, "Invalid shared secret key"};
constexpr Refusal kInvalidSignatureTime{1324, "Invalid signature time"};

Json CombinedInfo(const std::string& playerId) {
  return Json::Object({{"AccountInfo", Json::Object({{"PlayFabId", playerId}})}});
}

std::string DataOf(const std::string& playerId) { return "backend.data." + playerId; }

}  // namespace

LOCAL_SERVICE(GameBackend);

GameBackend::GameBackend(Server& server)
    : _server(server),
      _titleId(engine::Settings::GetString("backend.titleId", "quillmoor")),
      _titleSecret(engine::Settings::GetString("backend.titleSecret")),
      _country(engine::Settings::GetString("device.country", "US")) {
  Route("Client/GetTitlePublicKey",
        [this](const Request& request) { return GetTitlePublicKey(request.JsonBody()); });
  Route("Client/LoginWithAndroidDeviceID",
        [this](const Request& request) { return LoginWithDevice(request, "AndroidDeviceId"); });
  Route("Client/LoginWithIOSDeviceID",
        [this](const Request& request) { return LoginWithDevice(request, "DeviceId"); });
  Route("Client/LoginWithCustomID",
        [this](const Request& request) { return LoginWithDevice(request, "CustomId"); });
  RoutePlayer("Client/GetUserData", std::bind_front(&GameBackend::GetUserData, this));
  RoutePlayer("Client/UpdateUserData", std::bind_front(&GameBackend::UpdateUserData, this));
  RoutePlayer("Client/GetPlayerCombinedInfo", [](const std::string& playerId, const Json&) {
    return Json::Object({{"InfoResultPayload", CombinedInfo(playerId)}});
  });
  RoutePlayer("Client/GetTime", [this](const std::string&, const Json&) {
    return Json::Object({{"Time", _server.Now().ToString("O")}});
  });
  RoutePlayer("Client/GetPlayerProfile", [this](const std::string&, const Json&) {
    const Json locations = Json::Array({Json::Object({{"CountryCode", _country}})});
    return Json::Object({{"PlayerProfile", Json::Object({{"Locations", locations}})}});
  });
}

void GameBackend::Route(const std::string& path, Operation operation) {
  _server.Route("POST", "*/" + path, [operation](const Request& request) {
    try {
      return JsonResponse(Json::Object({{"data", operation(request)}}));
    } catch (const Refusal& refusal) {
      return JsonResponse(
          Json::Object({{"errorCode", refusal.code}, {"errorMessage", refusal.message}}), 400);
    }
  });
}

void GameBackend::RoutePlayer(const std::string& path, PlayerOperation operation) {
  Route(path, [this, operation](const Request& request) {
    const Json player =
        _server.Db().Load("backend.sessions", request.headers.Get("X-Authorization"));
    if (!player.IsString()) throw kNotAuthenticated;
    return operation(player.AsString(), request.JsonBody());
  });
}

void GameBackend::ExpireSessions() {
  const auto lock = _server.Lock();
  const Json sessions = _server.Db().LoadAll("backend.sessions");
  for (const auto& [ticket, player] : sessions.Members())
    _server.Db().Erase("backend.sessions", ticket);
}

crypto::RsaKey GameBackend::TitleKey() {
  return crypto::RsaKey::FromPrivatePem(
      _server.Secret("backend.titleKey", [] { return crypto::RsaKey::Generate().ToPrivatePem(); }));
}

Json GameBackend::GetTitlePublicKey(const Json& body) {
  if (body["TitleId"].StringOr() != _titleId) throw kInvalidTitleId;
  if (!crypto::SecretsEqual(body["TitleSharedSecret"].StringOr(), _titleSecret))
    throw kInvalidSharedSecret;
  return Json::Object({{"RSAPublicKey", platform::ToBase64(TitleKey().ToPublicBlob())}});
}

Json GameBackend::LoginWithDevice(const Request& request, std::string_view idField) {
  const Json body = request.JsonBody();
  if (body["TitleId"].StringOr() != _titleId) throw kInvalidTitleId;
  Json account;
  if (body["CreateAccount"].BoolOr()) {
    account = CreateAccount(body, idField);
  } else {
    account = _server.Db().Load("backend.devices", body[idField].StringOr());
    if (account.IsNull()) throw kAccountNotFound;
    CheckSignature(request, account["secret"].AsString());
  }
  const std::string playerId = account["playerId"].AsString();
  const std::string ticket = platform::ToHex(crypto::RandomBytes(24));
  _server.Db().Store("backend.sessions", ticket, playerId);
  return Json::Object({{"PlayFabId", playerId},
                       {"SessionTicket", ticket},
                       {"InfoResultPayload", CombinedInfo(playerId)}});
}

Json GameBackend::CreateAccount(const Json& body, std::string_view idField) {
  Json identity;
  try {
    const std::string cipher =
        platform::FromBase64(body["EncryptedRequest"].StringOr()).value_or("");
    identity = Json::TryParse(TitleKey().Decrypt(cipher)).value_or(Json());
  } catch (const crypto::CryptoError&) {
    throw kInvalidParams;
  }
  const std::string deviceId = identity[idField].StringOr();
  const std::string secret = identity["PlayerSecret"].StringOr();
  if (deviceId.empty() || secret.empty()) throw kInvalidParams;

  // A client whose first answer was lost creates the same account again.
  Json account = _server.Db().Load("backend.devices", deviceId);
  if (account.IsNull()) {
    account =
        Json::Object({{"playerId", platform::ToHex(crypto::RandomBytes(8))}, {"secret", secret}});
    _server.Db().Store("backend.devices", deviceId, account);
  }
  if (!crypto::SecretsEqual(account["secret"].AsString(), secret)) throw kSecretAlreadyConfigured;
  return account;
}

void GameBackend::CheckSignature(const Request& request, const std::string& secret) const {
  const std::string timestamp = request.headers.Get("X-PlayFab-Timestamp");
  const std::string expected =
      platform::ToBase64(crypto::Sha256(request.body + "." + timestamp + "." + secret));
  if (!crypto::SecretsEqual(request.headers.Get("X-PlayFab-Signature"), expected))
    throw kInvalidSignature;
  const auto time = engine::DateTime::TryParse(timestamp, engine::DateTimeStyle::Universal);
  if (!time || std::abs((_server.Now() - *time).TotalSeconds()) > kSignatureLifeSeconds)
    throw kInvalidSignatureTime;
}

Json GameBackend::GetUserData(const std::string& playerId, const Json& body) {
  Json data = Json::Object();
  for (const Json& key : body["Keys"].Items()) {
    const Json value = _server.Db().Load(DataOf(playerId), key.AsString());
    if (!value.IsNull()) data.Set(key.AsString(), Json::Object({{"Value", value}}));
  }
  return Json::Object({{"Data", data}});
}

Json GameBackend::UpdateUserData(const std::string& playerId, const Json& body) {
  for (const auto& [key, value] : body["Data"].Members())
    _server.Db().Store(DataOf(playerId), key, value.AsString());
  for (const Json& key : body["KeysToRemove"].Items())
    _server.Db().Erase(DataOf(playerId), key.AsString());
  return Json::Object();
}

}  // namespace local
