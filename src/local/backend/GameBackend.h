#pragma once

#include "local/server/Server.h"
#include "platform/crypto/RsaKey.h"

namespace local {

/// The game's backend: device accounts, sessions, player data and the time.
class GameBackend : public Service {
 public:
  explicit GameBackend(Server& server);

  /// Every ticket given out so far is refused from now on.
  void ExpireSessions();

 private:
  using Json = engine::Json;
  using Operation = std::function<Json(const Request& request)>;
  using PlayerOperation = std::function<Json(const std::string& playerId, const Json& body)>;

  void Route(const std::string& path, Operation operation);
  /// For operations that need a session ticket.
  void RoutePlayer(const std::string& path, PlayerOperation operation);
  platform::crypto::RsaKey TitleKey();
  Json GetTitlePublicKey(const Json& body);
  Json LoginWithDevice(const Request& request, std::string_view idField);
  Json CreateAccount(const Json& body, std::string_view idField);
  void CheckSignature(const Request& request, const std::string& secret) const;
  Json GetUserData(const std::string& playerId, const Json& body);
  Json UpdateUserData(const std::string& playerId, const Json& body);

  Server& _server;
  std::string _titleId;
  std::string _titleSecret;
  std::string _country;
};

}  // namespace local
