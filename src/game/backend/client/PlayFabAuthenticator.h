#pragma once

#include "game/backend/api/PlayFabApiRequest.h"
#include "game/backend/login/ExternalAuth.h"
#include "game/backend/login/QuillmoorAuthLocalDataPersistence.h"

namespace quillmoor {

/// Logs the player in to the backend, by the device's identity or an external account, and retries
/// failed logins. The rest of the game waits for OnLoginSuccess before it uses the backend.
class PlayFabAuthenticator : public Object, public IPlayFabAuthenticator {
 public:
  static constexpr int MAX_AUTH_RETRIES = 3;

  PlayFabAuthenticator(Shared<IPlayFabAuthLocalDataPersistence> persistence,
                       Shared<IFacebookWrapper> facebook, Shared<ISignInWithAppleService> apple,
                       std::vector<std::string> titleDataKeys = {},
                       std::vector<std::string> userDataKeys = {});

  void Login(std::any customData = {}) override;
  void Relogin(Shared<IPlayFabWebCallRetryable> retryObject) override { Login(retryObject); }
  /// Stays true once a login has succeeded.
  bool IsAuthenticated() const override { return _isAuthenticated; }
  bool IsLoggingIn() const { return _isLoggingIn; }
  bool FailedServerTimeCheck() const { return _failedServerTimeCheck; }
  static AuthenticationTypes GetPlatformDefaultAuthType() { return AuthenticationTypes::Android; }

  /// Logs in with the account, or links it when a login already exists.
  void FacebookLogin(FacebookAuth::Callback callback = {});
  void SignInWithAppleLogin(SignInWithAppleAuth::Callback callback = {});
  void LinkFacebookAccount(const std::string& fbToken);
  void LinkSignInWithAppleAccount(const std::string& idToken, bool forceLink);
  void FacebookLogout() { _facebookAuth.Logout(); }
  void SignInWithAppleLogout() { _signInWithAppleAuth.Logout(); }
  void EnableSignInWithApple(bool enabled) { _signInWithAppleEnabled = enabled; }
  bool signInWithAppleEnabledEnabled() const { return _signInWithAppleEnabled; }
  bool HasAuthenticatedViaFacebookThisSession() const {
    return _facebookAuth.HasAuthenticatedThisSession();
  }
  bool HasAuthenticatedViaSignInWithAppleThisSession() const {
    return _signInWithAppleAuth.HasAuthenticatedThisSession();
  }

  /// The default headers, with a timestamp and the signature of `request`.
  platform::HttpHeaders AddPlayFabHeaders(const Json& request) const;
  /// Asks for a profile with its locations and experiment variants.
  static Json ProfileConstraints();

  Event<const PlayFabError&, bool /*repeated*/> OnLoginRetry;
  Event<const PlayFabError&> OnLoginFailure;
  Event<const PlayFabResult&> OnGetInfoSuccess;
  Event<const PlayFabError&, bool /*repeated*/> OnGetInfoRetry;
  Event<const PlayFabError&> OnGetInfoFailure;
  Event<const PlayFabResult&> OnLinkFbSuccess;
  Event<const PlayFabError&> OnLinkFbError;
  Event<const PlayFabResult&> OnLinkSignInWithAppleSuccess;
  Event<const PlayFabError&> OnLinkSignInWithAppleError;

  const Shared<IPlayFabAuthLocalDataPersistence> authDataPersistence;
  std::string playFabId;

 protected:
  /// How the player id is sent for the kind of login under way.
  struct DeviceLoginKind {
    PlayFabOperation operation;
    std::string_view idField;
  };

  virtual void CreateAccount(const Json& infoReqParams,
                             const PlayFabRequestAdditionalParams& otherParams);
  DeviceLoginKind DeviceLogin() const;
  static Json NewLoginRequest(const Json& infoReqParams, bool createAccount);
  void SendLogin(PlayFabOperation operation, const Json& request,
                 const PlayFabRequestAdditionalParams& otherParams);
  void FailLogin(const PlayFabError& error);

 private:
  AuthenticationTypes GetAuthType();
  Json LoginInfoParameters() const;
  void HandleLoginResult(const PlayFabResult& result, AuthenticationTypes kind);
  void HandleLoginError(const PlayFabError& error);
  /// Mends what the error points to. False when another attempt is pointless.
  bool PrepareRetry(PlayFabErrorCode code, bool failedBefore);
  void RenewIdentity(bool clear);
  void RequestPlayerCombinedInfo(std::any customData);
  void HandleInfoResult(const PlayFabResult& result);
  void HandleInfoError(const PlayFabError& error);
  void ProcessInfoPayload(const Json& info, bool includeApple);
  void HandleFacebookLinkError(const PlayFabError& error);
  void HandleAppleLinkError(const PlayFabError& error);
  static void ProcessCustomData(const std::any& customData);
  void CleanUp();

  FacebookAuth _facebookAuth;
  SignInWithAppleAuth _signInWithAppleAuth;
  ExternalAuth* _activeExternalAuth = nullptr;
  AuthenticationTypes _authType = AuthenticationTypes::Android;
  std::vector<std::string> _titleDataKeys;
  std::vector<std::string> _userDataKeys;
  int _loginRetryCount = 0;
  int _getInfoRetryCount = 0;
  bool _signInWithAppleEnabled = true;
  bool _linkSignInWithAppleAfterFacebookLogin = false;
  bool _isLoggingIn = false;
  bool _isAuthenticated = false;
  bool _failedServerTimeCheck = false;
};

}  // namespace quillmoor
