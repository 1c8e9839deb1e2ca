#pragma once

#include <optional>
#include <vector>

#include "local/server/Server.h"
#include "platform/crypto/RsaKey.h"

namespace local {

/// The game's backend: device accounts and their links to the social network and Apple, sessions,
/// player data, the reward-item catalogue and inventories, and the time.
class GameBackend : public Service {
 public:
  static constexpr char kRewardCatalogue[] = "VY items";

  explicit GameBackend(Server& server);

  /// Puts an item of the reward catalogue in a player's inventory; returns its instance id.
  std::string GrantItem(const std::string& playerId, const std::string& itemId,
                        std::optional<int> remainingUses = 1);
  /// The next account made gets this player id.
  void SetNextPlayerId(std::string playerId);
  /// Every account made from now on starts with the item in its inventory.
  void GrantToNewPlayers(const std::string& itemId, std::optional<int> remainingUses = 1);
  std::vector<engine::Json> Inventory(const std::string& playerId);
  /// The players of device accounts, in the order of their devices.
  std::vector<std::string> Players();
  /// A key of a player's data; empty when it holds nothing.
  std::string PlayerData(const std::string& playerId, const std::string& key);
  void SetPlayerData(const std::string& playerId, const std::string& key, const std::string& value);
  /// A player who has logged in with the social network's user before, on another device.
  std::string AddSocialPlayer(const std::string& socialUserId);
  /// The player linked to a social-network user; empty when none is.
  std::string SocialPlayer(const std::string& socialUserId);

  /// Every ticket given out so far is refused from now on.
  void ExpireSessions();

  using Json = engine::Json;
  using Operation = std::function<Json(const Request& request)>;
  using PlayerOperation = std::function<Json(const std::string& playerId, const Json& body)>;

  /// Thrown by an operation to answer with one of the backend's error codes.
  struct Refusal {
    int code;
    const char* message;
  };

  /// Adds an operation of the backend's API, whose answer or refusal goes back in its envelope.
  void Route(const std::string& path, Operation operation);
  /// For operations that need a session ticket.
  void RoutePlayer(const std::string& path, PlayerOperation operation);

 private:
  platform::crypto::RsaKey TitleKey();
  Json GetTitlePublicKey(const Json& body);
  Json LoginWithDevice(const Request& request, std::string_view idField);
  Json CreateAccount(const Json& body, std::string_view idField);
  void CheckSignature(const Request& request, const std::string& secret) const;
  Json CombinedInfo(const std::string& playerId);
  Json Session(const std::string& playerId);
  std::string FacebookUser(const Json& body);
  std::string AppleUser(const Json& body);
  Json LoginWithExternal(const Json& body, const std::string& kind, const std::string& user);
  Json Link(const std::string& playerId, const Json& body, const std::string& kind,
            const std::string& user);
  Json Unlink(const std::string& playerId, const std::string& kind);
  void StoreLink(const std::string& playerId, const std::string& kind, const std::string& user);
  Json GetUserData(const std::string& playerId, const Json& body);
  Json UpdateUserData(const std::string& playerId, const Json& body);

  Server& _server;
  std::vector<std::pair<std::string, std::optional<int>>> _grantsToNewPlayers;
  std::string _nextPlayerId;
  std::string _titleId;
  std::string _titleSecret;
  std::string _country;
};

}  // namespace local
