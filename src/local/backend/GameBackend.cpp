/*
 * Plays the game's backend over HTTP: it signs players in by device or by an outside account, then
 * serves their data, inventory, links and title settings. A login ends in `Session`, which stores
 * a random ticket that leads to the player; the routes made by `RoutePlayer` look the ticket up
 * and pass the player's id on. Operations throw a `Refusal` to fail, and `Route` turns it into an
 * error answer. State lives in the server's database, apart from the next player id and the grants
 * for new players, which are kept in members.
 */
#include "local/backend/GameBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Catalogue.h"
#include "engine/system/Settings.h"
#include "engine/time/TimeSpan.h"
#include "local/accounts/AccountProviders.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace local {
namespace {

namespace crypto = platform::crypto;
using engine::Json;

constexpr double kSignatureLifeSeconds = 300;

/// The title key is made when a save folder's services first need it, during a new player's first
/// start. Three primes make the same 2048-bit modulus, as hard to factor as one of two, about three
/// times as fast and without the long tail of two (see docs/performance.md). A folder that holds a
/// key of two primes keeps it.
constexpr int kTitleKeyBits = 2048;
constexpr int kTitleKeyPrimes = 3;
/// The title key's text is stored padded to one length: the text of a key of random primes is a
/// few bytes longer or shorter from one key to the next, and blocks of another size, stored and
/// read back, would lay out the game's memory differently in every run of the same play.
constexpr std::size_t kTitleKeyText = 3072;

/// The downloadable events run in fortnightly windows from a Monday at 09:00 UTC, every other one a
/// week after the one before it, so that one is always running whatever the date. The id of an
/// event follows its start, so each window is a new event and progress stays within its window.
Json EventWindows(engine::DateTime now) {
  // Only the phase of this date matters, since windows are counted backwards from it as well as
  // forwards.
  const engine::DateTime epoch =
      engine::DateTime::Parse("2026-12-28T09:00:00Z", engine::DateTimeStyle::Universal);
  const std::int64_t period = engine::TimeSpan::FromDays(14).Ticks();
  Json windows = Json::Object();
  int index = 0;
  for (const engine::CatalogueEntry* entry : engine::Catalogue::WithLabel("EventConfigs")) {
    // Entries alternate by their position among the labelled ones: the first and third keep the
    // epoch, the second and fourth start seven days later. Reordering the catalogue can therefore
    // move an event to the other phase.
    const engine::DateTime first = epoch.AddDays(7 * (index++ % 2));
    const std::int64_t since = (now - first).Ticks();
    // Integer division rounds towards zero, so a time before `first` needs one less to land in the
    // window that contains it. Three days before, the quotient is 0 and the remainder negative,
    // which gives -1: that window began 14 days before `first`. Exactly 14 days before, the
    // remainder is 0 and the quotient of -1 is already right.
    const std::int64_t periods = since / period - (since % period < 0 ? 1 : 0);
    const engine::DateTime start = first.AddTicks(periods * period);
    windows.Set(entry->name, Json::Object({{"start", start.ToString("O")},
                                           {"end", start.AddTicks(period).ToString("O")}}));
  }
  return windows;
}

using Refusal = GameBackend::Refusal;
// The client receives these numbers as `errorCode`, so they are part of the protocol and not free
// to be renumbered.
constexpr Refusal kInvalidParams{1000, "Invalid input parameters"};
constexpr Refusal kAccountNotFound{1001, "Account not found"};
constexpr Refusal kInvalidTitleId{1004, "Invalid title id"};
constexpr Refusal kAccountAlreadyLinked{1011, "The player already has an account of that kind"};
constexpr Refusal kLinkedAccountAlreadyClaimed{1012, "That account belongs to another player"};
constexpr Refusal kInvalidFacebookToken{1013, "Invalid social-network access token"};
constexpr Refusal kItemNotFound{1047, "No such item in the inventory"};
constexpr Refusal kNotAuthorized{1089, "Invalid identity token"};
constexpr Refusal kNotAuthenticated{1074, "Not authenticated"};
constexpr Refusal kInvalidSignature{1273, "Invalid signature"};
constexpr Refusal kSecretAlreadyConfigured{1294, "Player secret already configured"};
constexpr Refusal kInvalidSharedSecret{1296, "Invalid shared secret key"};
constexpr Refusal kInvalidSignatureTime{1324, "Invalid signature time"};

// Each player has a table of their own for data and for inventory, so `LoadAll` lists one player's
// items without a filter.
std::string DataOf(const std::string& playerId) { return "backend.data." + playerId; }
std::string InventoryOf(const std::string& playerId) { return "backend.inventory." + playerId; }

/// The reward items that the support desk hands out. Each entry's custom data names the reward.
Json DefaultCatalogue() {
  // `CustomData` is JSON held as text, not a nested object, so its reader has to parse it again.
  const auto item = [](const char* id, const char* reward) {
    return Json::Object(
        {{"ItemId", id}, {"CustomData", Json::Object({{"FileURL", reward}}).Dump()}});
  };
  return Json::Array({item("vy_chest_coins", "Rewards/VY/CoinChest"),
                      item("vy_chest_boosts", "Rewards/VY/BoostChest"),
                      item("vy_direct_childhood", "Rewards/VY/Childhood"),
                      item("vy_direct_adulthood", "Rewards/VY/Adulthood"),
                      item("vy_sweepstakes_winner", "Rewards/VY/SweepstakesWinner")});
}

}  // namespace

LOCAL_SERVICE(GameBackend);

GameBackend::GameBackend(Server& server)
    : _server(server),
      _titleId(engine::Settings::GetString("backend.titleId", "quillmoor")),
      _titleSecret(engine::Settings::GetString("backend.titleSecret")),
      _country(engine::Settings::GetString("device.country", "US")) {
  // The title key and the logins go through `Route`, since a client has no ticket yet; the other
  // operations go through `RoutePlayer`.
  Route("Client/GetTitlePublicKey",
        [this](const Request& request) { return GetTitlePublicKey(request.JsonBody()); });
  // The three device logins differ only in the name of the field that holds the id. They share the
  // table `backend.devices`, so the same id under another field finds the same account.
  Route("Client/LoginWithAndroidDeviceID",
        [this](const Request& request) { return LoginWithDevice(request, "AndroidDeviceId"); });
  Route("Client/LoginWithIOSDeviceID",
        [this](const Request& request) { return LoginWithDevice(request, "DeviceId"); });
  Route("Client/LoginWithCustomID",
        [this](const Request& request) { return LoginWithDevice(request, "CustomId"); });
  RoutePlayer("Client/GetUserData", std::bind_front(&GameBackend::GetUserData, this));
  RoutePlayer("Client/UpdateUserData", std::bind_front(&GameBackend::UpdateUserData, this));
  RoutePlayer("Client/GetPlayerCombinedInfo", [this](const std::string& playerId, const Json&) {
    return Json::Object({{"InfoResultPayload", CombinedInfo(playerId)}});
  });
  Route("Client/LoginWithFacebook", [this](const Request& request) {
    // `FacebookUser` runs while the arguments are evaluated, so a bad token is refused before
    // `LoginWithExternal` looks at the title id.
    return LoginWithExternal(request.JsonBody(), "backend.facebook",
                             FacebookUser(request.JsonBody()));
  });
  Route("Client/LoginWithApple", [this](const Request& request) {
    return LoginWithExternal(request.JsonBody(), "backend.apple", AppleUser(request.JsonBody()));
  });
  RoutePlayer("Client/LinkFacebookAccount", [this](const std::string& playerId, const Json& body) {
    return Link(playerId, body, "backend.facebook", FacebookUser(body));
  });
  RoutePlayer("Client/LinkApple", [this](const std::string& playerId, const Json& body) {
    return Link(playerId, body, "backend.apple", AppleUser(body));
  });
  RoutePlayer("Client/UnlinkFacebookAccount", [this](const std::string& playerId, const Json&) {
    return Unlink(playerId, "backend.facebook");
  });
  RoutePlayer("Client/UnlinkApple", [this](const std::string& playerId, const Json&) {
    return Unlink(playerId, "backend.apple");
  });
  RoutePlayer("Client/GetCatalogItems", [this](const std::string&, const Json& body) {
    // An unknown catalogue version gives an empty list, not a refusal.
    const Json catalogue =
        _server.Db().Load("backend.catalogues", body["CatalogVersion"].StringOr());
    return Json::Object({{"Catalog", catalogue.IsNull() ? Json::Array() : catalogue}});
  });
  RoutePlayer("Client/GetUserInventory", [this](const std::string& playerId, const Json&) {
    Json items = Json::Array();
    const Json stored = _server.Db().LoadAll(InventoryOf(playerId));
    for (const auto& [id, item] : stored.Members()) items.Push(item);
    return Json::Object({{"Inventory", items}, {"VirtualCurrency", Json::Object()}});
  });
  RoutePlayer("Client/ConsumeItem", [this](const std::string& playerId, const Json& body) {
    const std::string id = body["ItemInstanceId"].StringOr();
    Json item = _server.Db().Load(InventoryOf(playerId), id);
    const int count = body["ConsumeCount"].IntOr();
    // A missing item, a count below one and too few remaining uses get the same refusal, so `left`
    // cannot be negative. With 3 uses, consuming 1 stores the item again with 2, and consuming 3
    // erases its row.
    if (item.IsNull() || count <= 0 || item["RemainingUses"].IntOr() < count) throw kItemNotFound;
    const int left = item["RemainingUses"].IntOr() - count;
    if (left == 0) {
      _server.Db().Erase(InventoryOf(playerId), id);
    } else {
      item.Set("RemainingUses", left);
      _server.Db().Store(InventoryOf(playerId), id, item);
    }
    return Json::Object({{"ItemInstanceId", id}, {"RemainingUses", left}});
  });
  // Written only when absent, so a stored catalogue is kept and a change to `DefaultCatalogue`
  // does not reach it.
  if (_server.Db().Load("backend.catalogues", kRewardCatalogue).IsNull())
    _server.Db().Store("backend.catalogues", kRewardCatalogue, DefaultCatalogue());
  // The phone's push token, kept so that a test can see that the game registered it.
  RoutePlayer("Client/AndroidDevicePushNotificationRegistration",
              [this](const std::string& playerId, const Json& body) {
                _server.Db().Store("backend.pushTokens", playerId, body);
                return Json::Object();
              });
  // The downloadable events' windows, placed around the server's date ("events.rollingWindows").
  RoutePlayer("Client/GetTitleData", [this](const std::string&, const Json& body) {
    Json data = Json::Object();
    const Json& keys = body["Keys"];
    // A request without a list of keys wants everything; a list, even an empty one, must name
    // `EventConfigs` to get it.
    const bool wanted = !keys.IsArray() || std::ranges::any_of(keys.Items(), [](const Json& key) {
      return key.StringOr() == "EventConfigs";
    });
    // `Dump` makes the value a string of JSON inside the JSON answer.
    if (wanted && engine::Settings::GetBool("events.rollingWindows", true))
      data.Set("EventConfigs", EventWindows(_server.Now()).Dump());
    return Json::Object({{"Data", data}});
  });
  RoutePlayer("Client/GetTime", [this](const std::string&, const Json&) {
    return Json::Object({{"Time", _server.Now().ToString("O")}});
  });
  // One country serves all players. It was read when the service was constructed, so a later
  // change of the setting is not seen.
  RoutePlayer("Client/GetPlayerProfile", [this](const std::string&, const Json&) {
    const Json locations = Json::Array({Json::Object({{"CountryCode", _country}})});
    return Json::Object({{"PlayerProfile", Json::Object({{"Locations", locations}})}});
  });
}

// Only a `Refusal` becomes an error answer here; any other exception passes through to the server.
// The handler holds a copy of `operation`, so the caller's may go out of scope.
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

// The ticket is looked up on each request, so erasing its row ends the session at once. The
// refusal thrown here is caught by the handler that `Route` wraps around this lambda.
void GameBackend::RoutePlayer(const std::string& path, PlayerOperation operation) {
  Route(path, [this, operation](const Request& request) {
    const Json player =
        _server.Db().Load("backend.sessions", request.headers.Get("X-Authorization"));
    if (!player.IsString()) throw kNotAuthenticated;
    return operation(player.AsString(), request.JsonBody());
  });
}

// A player's row in `backend.links` maps each kind of account to its user. A kind that was never
// linked, or that `Unlink` set to null, reads as empty and is left out. The social name is asked
// for each time, so a rename shows in the next answer.
Json GameBackend::CombinedInfo(const std::string& playerId) {
  Json account = Json::Object({{"PlayFabId", playerId}});
  const Json links = _server.Db().Load("backend.links", playerId);
  if (const std::string user = links["backend.facebook"].StringOr(); !user.empty()) {
    account.Set("FacebookInfo",
                Json::Object(
                    {{"FacebookId", user}, {"FullName", _server.Get<SocialGraph>().NameOf(user)}}));
  }
  if (const std::string user = links["backend.apple"].StringOr(); !user.empty())
    account.Set("AppleAccountInfo", Json::Object({{"AppleSubjectId", user}}));
  return Json::Object({{"AccountInfo", account}});
}

Json GameBackend::Session(const std::string& playerId) {
  const std::string ticket = platform::ToHex(crypto::RandomBytes(24));
  // Each login adds a ticket and leaves the player's earlier ones valid until `ExpireSessions`
  // erases them.
  _server.Db().Store("backend.sessions", ticket, playerId);
  return Json::Object(
      {{"PlayFabId", playerId},
       {"SessionTicket", ticket},
       {"EntityToken",
        Json::Object(
            {{"Entity", Json::Object({{"Id", playerId}, {"Type", "title_player_account"}})}})},
       {"InfoResultPayload", CombinedInfo(playerId)}});
}

// The user is found from the token by `SocialGraph`; a user id in the body is not looked at.
std::string GameBackend::FacebookUser(const Json& body) {
  const auto user = _server.Get<SocialGraph>().UserOf(body["AccessToken"].StringOr());
  if (!user) throw kInvalidFacebookToken;
  return *user;
}

// A revoked user is refused too, since `AppleId::UserOf` does not resolve their tokens.
std::string GameBackend::AppleUser(const Json& body) {
  const auto user = _server.Get<AppleId>().UserOf(body["IdentityToken"].StringOr());
  if (!user) throw kNotAuthorized;
  return *user;
}

// `kind` has two uses that must stay the same text: it names the table from outside user to
// player, and it is the key in the player's row of links.
Json GameBackend::LoginWithExternal(const Json& body, const std::string& kind,
                                    const std::string& user) {
  if (body["TitleId"].StringOr() != _titleId) throw kInvalidTitleId;
  Json player = _server.Db().Load(kind, user);
  if (player.IsNull()) {
    if (!body["CreateAccount"].BoolOr()) throw kAccountNotFound;
    // The new player is linked before the session is made, so the `CombinedInfo` in this same
    // answer already shows the account.
    player = platform::ToHex(crypto::RandomBytes(8));
    StoreLink(player.AsString(), kind, user);
  }
  return Session(player.AsString());
}

// Settles two conflicts in order: the outside user may belong to another player, and this player
// may already have another user of that kind. Each needs `ForceLink` and has a refusal of its own.
// Linking the same pair again meets neither and stores the same rows.
Json GameBackend::Link(const std::string& playerId, const Json& body, const std::string& kind,
                       const std::string& user) {
  const Json owner = _server.Db().Load(kind, user);
  if (owner.IsString() && owner.AsString() != playerId) {
    if (!body["ForceLink"].BoolOr()) throw kLinkedAccountAlreadyClaimed;
    // Clears both directions, because the former owner's links would otherwise still name this
    // user.
    Unlink(owner.AsString(), kind);
  }
  const std::string current = _server.Db().Load("backend.links", playerId)[kind].StringOr();
  if (!current.empty() && current != user) {
    if (!body["ForceLink"].BoolOr()) throw kAccountAlreadyLinked;
    // Only the old user's row has to go, since `StoreLink` overwrites this player's entry for the
    // kind. If it stayed, the old user could still log in to this player.
    _server.Db().Erase(kind, current);
  }
  StoreLink(playerId, kind, user);
  return Json::Object();
}

// The user is read from the player's links first, because the table for the kind is keyed by user
// and cannot be searched by player here. A player without such a link still gets a normal answer.
Json GameBackend::Unlink(const std::string& playerId, const std::string& kind) {
  Json links = _server.Db().Load("backend.links", playerId);
  if (const std::string user = links[kind].StringOr(); !user.empty())
    _server.Db().Erase(kind, user);
  if (links.IsObject()) {
    links.Set(kind, Json());
    _server.Db().Store("backend.links", playerId, links);
  }
  return Json::Object();
}

// Writes both directions, player to user and user to player, which must agree. It does not clear a
// former partner on either side, so a caller that may replace a link has to do that first, as
// `Link` does.
void GameBackend::StoreLink(const std::string& playerId, const std::string& kind,
                            const std::string& user) {
  Json links = _server.Db().Load("backend.links", playerId);
  if (!links.IsObject()) links = Json::Object();
  links.Set(kind, user);
  _server.Db().Store("backend.links", playerId, links);
  _server.Db().Store(kind, user, playerId);
}

// The id returned is the item's key in the inventory table and what `ConsumeItem` expects as
// `ItemInstanceId`. Without `remainingUses` the field is left out altogether.
std::string GameBackend::GrantItem(const std::string& playerId, const std::string& itemId,
                                   std::optional<int> remainingUses) {
  const auto lock = _server.Lock();
  const std::string instance = platform::ToHex(crypto::RandomBytes(8));
  Json item = Json::Object({{"ItemId", itemId},
                            {"ItemInstanceId", instance},
                            {"CatalogVersion", kRewardCatalogue},
                            {"CustomData", Json::Object()}});
  if (remainingUses) item.Set("RemainingUses", *remainingUses);
  _server.Db().Store(InventoryOf(playerId), instance, item);
  return instance;
}

// Applies to one account: the next new device account in `CreateAccount` takes the id and empties
// the member.
void GameBackend::SetNextPlayerId(std::string playerId) {
  const auto lock = _server.Lock();
  _nextPlayerId = std::move(playerId);
}

// Grants add up, and `CreateAccount` hands all of them to each new device account from then on.
// They are held in memory, not in the database.
void GameBackend::GrantToNewPlayers(const std::string& itemId, std::optional<int> remainingUses) {
  const auto lock = _server.Lock();
  _grantsToNewPlayers.emplace_back(itemId, remainingUses);
}

std::vector<engine::Json> GameBackend::Inventory(const std::string& playerId) {
  const auto lock = _server.Lock();
  std::vector<Json> items;
  const Json stored = _server.Db().LoadAll(InventoryOf(playerId));
  for (const auto& [id, item] : stored.Members()) items.push_back(item);
  return items;
}

// Goes through the device table, so it gives one entry for each device account.
std::vector<std::string> GameBackend::Players() {
  const auto lock = _server.Lock();
  std::vector<std::string> players;
  const Json devices = _server.Db().LoadAll("backend.devices");
  for (const auto& [device, account] : devices.Members())
    players.push_back(account["playerId"].AsString());
  return players;
}

std::string GameBackend::PlayerData(const std::string& playerId, const std::string& key) {
  const auto lock = _server.Lock();
  return _server.Db().Load(DataOf(playerId), key).StringOr();
}

// Shares its table with `GetUserData` and `UpdateUserData`, so a value set here is what the client
// reads next.
void GameBackend::SetPlayerData(const std::string& playerId, const std::string& key,
                                const std::string& value) {
  const auto lock = _server.Lock();
  _server.Db().Store(DataOf(playerId), key, value);
}

// The player gets a social link but no device row, so a social login finds it and a device login
// does not.
std::string GameBackend::AddSocialPlayer(const std::string& socialUserId) {
  const auto lock = _server.Lock();
  const std::string player = platform::ToHex(crypto::RandomBytes(8));
  StoreLink(player, "backend.facebook", socialUserId);
  return player;
}

std::string GameBackend::SocialPlayer(const std::string& socialUserId) {
  const auto lock = _server.Lock();
  return _server.Db().Load("backend.facebook", socialUserId).StringOr();
}

// Tickets go, while players, data and links stay, so a new login restores access.
// `ExperimentService` reads the same table, so its routes refuse the old tickets too.
void GameBackend::ExpireSessions() {
  const auto lock = _server.Lock();
  const Json sessions = _server.Db().LoadAll("backend.sessions");
  for (const auto& [ticket, player] : sessions.Members())
    _server.Db().Erase("backend.sessions", ticket);
}

crypto::RsaKey GameBackend::TitleKey() {
  return crypto::RsaKey::FromPrivatePem(_server.Secret("backend.titleKey", [] {
    std::string text;
    // Reserving the full length first avoids a second allocation when the text is padded. The
    // newlines go after the end of the key, and a text that is already longer is stored as it is.
    text.reserve(kTitleKeyText);
    text += crypto::RsaKey::Generate(kTitleKeyBits, kTitleKeyPrimes).ToPrivatePem();
    if (text.size() < kTitleKeyText) text.resize(kTitleKeyText, '\n');
    return text;
  }));
}

Json GameBackend::GetTitlePublicKey(const Json& body) {
  // The title id is compared first, so a wrong title gets its own refusal whatever the secret.
  if (body["TitleId"].StringOr() != _titleId) throw kInvalidTitleId;
  if (!crypto::SecretsEqual(body["TitleSharedSecret"].StringOr(), _titleSecret))
    throw kInvalidSharedSecret;
  // A client needs this public half to make the `EncryptedRequest` that `CreateAccount` decrypts.
  return Json::Object({{"RSAPublicKey", platform::ToBase64(TitleKey().ToPublicBlob())}});
}

// Finds the account in one of two ways. With `CreateAccount`, the device id and the player's
// secret come encrypted under the title key; otherwise the id comes in the clear, and the request
// must be signed with the secret stored at creation. Both ways end in a new session.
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
  return Session(account["playerId"].AsString());
}

Json GameBackend::CreateAccount(const Json& body, std::string_view idField) {
  Json identity;
  try {
    const std::string cipher =
        platform::FromBase64(body["EncryptedRequest"].StringOr()).value_or("");
    // Decrypted text that is not JSON becomes null and is refused below for its empty id, while a
    // failed decryption throws. Both end in `kInvalidParams`.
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
    // `exchange` empties the member as it reads it, so a preset id is used once and the account
    // after it gets a random one.
    std::string player = std::exchange(_nextPlayerId, {});
    if (player.empty()) player = platform::ToHex(crypto::RandomBytes(8));
    account = Json::Object({{"playerId", player}, {"secret", secret}});
    // Storing the row is what makes creation repeatable: a second request finds it and skips this
    // block, so the grants are not given twice.
    _server.Db().Store("backend.devices", deviceId, account);
    for (const auto& [item, uses] : _grantsToNewPlayers)
      GrantItem(account["playerId"].AsString(), item, uses);
  }
  // Passes trivially for an account just made. For an existing one the secret must be the same, so
  // a repeated creation cannot replace it.
  if (!crypto::SecretsEqual(account["secret"].AsString(), secret)) throw kSecretAlreadyConfigured;
  return account;
}

void GameBackend::CheckSignature(const Request& request, const std::string& secret) const {
  const std::string timestamp = request.headers.Get("X-PlayFab-Timestamp");
  // The hash covers the body as received, the timestamp header and the secret, joined by dots:
  // body `{}` and time `T` give `{}.T.` and then the secret. Parsing the body and writing it out
  // again could change its bytes and break the match.
  const std::string expected =
      platform::ToBase64(crypto::Sha256(request.body + "." + timestamp + "." + secret));
  if (!crypto::SecretsEqual(request.headers.Get("X-PlayFab-Signature"), expected))
    throw kInvalidSignature;
  const auto time = engine::DateTime::TryParse(timestamp, engine::DateTimeStyle::Universal);
  // The difference counts in both directions: a clock 300 seconds fast or slow passes, one 301
  // seconds off does not. The timestamp is part of the signed text, so it cannot be renewed
  // without signing again.
  if (!time || std::abs((_server.Now() - *time).TotalSeconds()) > kSignatureLifeSeconds)
    throw kInvalidSignatureTime;
}

Json GameBackend::GetUserData(const std::string& playerId, const Json& body) {
  Json data = Json::Object();
  // A key with no stored value is left out of the answer instead of being sent as null.
  for (const Json& key : body["Keys"].Items()) {
    const Json value = _server.Db().Load(DataOf(playerId), key.AsString());
    if (!value.IsNull()) data.Set(key.AsString(), Json::Object({{"Value", value}}));
  }
  return Json::Object({{"Data", data}});
}

Json GameBackend::UpdateUserData(const std::string& playerId, const Json& body) {
  // Stores come before removals, so a key named in both ends up removed. Keys named in neither
  // keep their values.
  for (const auto& [key, value] : body["Data"].Members())
    _server.Db().Store(DataOf(playerId), key, value.AsString());
  for (const Json& key : body["KeysToRemove"].Items())
    _server.Db().Erase(DataOf(playerId), key.AsString());
  return Json::Object();
}

}  // namespace local
