#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "platform/Plugin.h"

namespace platform {

/// What the social network hands out for a logged-in player.
struct SocialAccessToken {
  std::string tokenString;
  engine::DateTime expirationTime;
  std::vector<std::string> permissions;
  std::string userId;
};

/// The answer to a log-in or to a refresh of the token.
struct SocialLoginResult {
  std::optional<SocialAccessToken> accessToken;  ///< None when cancelled or failed.
  bool cancelled = false;
  std::string error;
};

/// The answer to a request of the social graph.
struct SocialGraphResult {
  std::string error;  ///< Empty on success.
  bool cancelled = false;
  engine::Json result;  ///< An object.
};

/// The social network's SDK. Every callback comes on the main thread, in a later frame. Its log-in
/// is kept between runs.
class SocialNetwork : public Plugin<SocialNetwork> {
 public:
  using InitCallback = std::function<void()>;
  using VisibilityCallback = std::function<void(bool gameShown)>;
  using LoginCallback = std::function<void(const SocialLoginResult&)>;
  using GraphCallback = std::function<void(const SocialGraphResult&)>;

  virtual ~SocialNetwork() = default;

  virtual void Init(InitCallback onInitComplete, VisibilityCallback onHideGame) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
  /// Shows the network's own log-in screen over the game; no list asks for the default permissions.
  virtual void LogInWithReadPermissions(LoginCallback callback) = 0;
  virtual void RefreshCurrentAccessToken(LoginCallback callback) = 0;
  virtual void LogOut() = 0;
  /// `query` as "me?fields=id,name"; `method` as "GET".
  virtual void Api(const std::string& query, const std::string& method, GraphCallback callback) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

}  // namespace platform
