#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Plugin.h"

namespace platform {

/// The platform's values.
enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };
enum class AppleUserDetectionStatus { LikelyReal, Unknown, Unsupported };

/// Who logged in, as the platform tells it.
struct AppleUserInfo {
  std::string userId;
  std::string email;
  std::string displayName;
  std::string idToken;
  std::string authorizationCode;
  std::string error;
  AppleUserDetectionStatus userDetectionStatus = AppleUserDetectionStatus::Unsupported;
};

/// The answer to a log-in or to a question about a user's credential.
struct AppleSignInAnswer {
  AppleCredentialState credentialState = AppleCredentialState::NotFound;
  std::string error;  ///< Empty on success.
  AppleUserInfo userInfo;
};

/// The phone's Sign in with Apple component. Answers come on the main thread, in a later frame.
class AppleSignIn : public Plugin<AppleSignIn> {
 public:
  using Callback = std::function<void(const AppleSignInAnswer&)>;

  virtual ~AppleSignIn() = default;

  /// Shows the platform's own sheet over the game.
  virtual void Login(Callback callback) = 0;
  virtual void GetCredentialState(const std::string& userId, Callback callback) = 0;
};

}  // namespace platform
