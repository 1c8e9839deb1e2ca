#pragma once

#include <optional>

#include "local/server/Server.h"

namespace local {

/// The social network's servers: they hand out access tokens for a user's password, answer the
/// graph and tell the game backend whose token it was given.
class SocialGraph : public Service {
 public:
  explicit SocialGraph(Server& server);

  /// The social-network user that a live token belongs to.
  std::optional<std::string> UserOf(const std::string& accessToken);
  /// The display name of a user who has logged in once.
  std::string NameOf(const std::string& userId);

 private:
  Response IssueToken(const Request& request);
  Response Refresh(const Request& request);
  Response Me(const Request& request);
  Response Rename(const Request& request);
  /// Keeps the token live for the user from now on, and answers with it.
  Response Grant(const std::string& token, const std::string& user);

  Server& _server;
};

/// The platform's account servers behind Sign in with Apple: identity tokens for a user's password,
/// one-time authorisation codes, credential states, and the revoke service that the game runs for
/// itself.
class AppleId : public Service {
 public:
  explicit AppleId(Server& server);

  /// The Apple user of a live identity token.
  std::optional<std::string> UserOf(const std::string& identityToken);
  bool IsRevoked(const std::string& userId);

 private:
  Response Authorize(const Request& request);
  Response Credential(const Request& request);
  Response Revoke(const Request& request);

  Server& _server;
  std::string _bundleId;
};

}  // namespace local
