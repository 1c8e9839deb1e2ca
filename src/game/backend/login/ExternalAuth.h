#pragma once

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

enum class AuthenticationTypes { Android, IOS, Facebook, SignInWithApple };
enum class ExternalAuthLoginResult { Success, AuthenticationFailed };

/// What the backend login needs of the social network.
class IFacebookWrapper {
 public:
  virtual ~IFacebookWrapper() = default;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string GetAccessToken() const = 0;
  virtual DateTime GetAccessTokenExpirationTime() const = 0;
  virtual std::string GetCurrentUserId() const = 0;
  virtual void LogOut(bool isPlayerActivatedLogOut) = 0;
};

/// For a build without the social network: never logged in.
class NoFacebookWrapper : public IFacebookWrapper {
 public:
  bool IsLoggedIn() const override { return false; }
  std::string GetAccessToken() const override { return {}; }
  DateTime GetAccessTokenExpirationTime() const override { return {}; }
  std::string GetCurrentUserId() const override { return {}; }
  void LogOut(bool /*isPlayerActivatedLogOut*/) override {}
};

/// What the backend login needs of the Apple sign-in service.
class ISignInWithAppleService {
 public:
  virtual ~ISignInWithAppleService() = default;
  virtual bool IsAuthorizedWithToken() const = 0;
  virtual std::string GetToken() const = 0;
  virtual void Logout() = 0;
};

/// A way to log in with an account elsewhere, in place of the device's identity.
class ExternalAuth {
 public:
  virtual ~ExternalAuth() = default;
  void SetEnabled(bool enabled) { _enabled = enabled; }
  virtual bool Active() const = 0;
  virtual AuthenticationTypes GetAuthType() const = 0;
  virtual bool InfoValid() const = 0;
  bool HasAuthenticatedThisSession() const { return _hasAuthenticatedThisSession; }
  virtual std::string GetCurrentToken() const = 0;
  /// Calls the callback, if one is set, and forgets it.
  virtual void InvokeCallback(ExternalAuthLoginResult result) = 0;
  virtual void Logout() = 0;

 protected:
  bool _enabled = true;
  bool _hasAuthenticatedThisSession = false;
};

/// The login with a social-network account.
class FacebookAuth : public ExternalAuth {
 public:
  using Callback = Action<ExternalAuthLoginResult, const std::string& /*name*/>;

  explicit FacebookAuth(Shared<IFacebookWrapper> wrapper) : _wrapper(std::move(wrapper)) {}

  bool Active() const override { return _enabled && _wrapper->IsLoggedIn(); }
  AuthenticationTypes GetAuthType() const override { return AuthenticationTypes::Facebook; }
  bool InfoValid() const override { return true; }
  std::string GetCurrentToken() const override { return _wrapper->GetAccessToken(); }
  void InvokeCallback(ExternalAuthLoginResult result) override;
  void Logout() override;
  void ProcessInfoPayload(const Json& infoResultPayload, bool skipSuccessCallback);
  void SetCallback(Callback callback) { _callback = std::move(callback); }
  const std::string& GetSavedToken() const { return _token; }
  void SetSavedToken(std::string token) { _token = std::move(token); }

 private:
  Shared<IFacebookWrapper> _wrapper;
  std::string _token;
  std::string _facebookName;
  Callback _callback;
};

/// The login with an Apple account. The service may be missing.
class SignInWithAppleAuth : public ExternalAuth {
 public:
  using Callback = Action<ExternalAuthLoginResult>;

  explicit SignInWithAppleAuth(Shared<ISignInWithAppleService> service)
      : _service(std::move(service)) {}

  bool Active() const override { return _enabled && _service && _service->IsAuthorizedWithToken(); }
  AuthenticationTypes GetAuthType() const override { return AuthenticationTypes::SignInWithApple; }
  bool InfoValid() const override { return !GetCurrentToken().empty(); }
  std::string GetCurrentToken() const override { return _service ? _service->GetToken() : ""; }
  void InvokeCallback(ExternalAuthLoginResult result) override;
  void Logout() override;
  void ProcessInfoPayload(const Json& infoResultPayload);
  void SetCallback(Callback callback) { _callback = std::move(callback); }

 private:
  Shared<ISignInWithAppleService> _service;
  Callback _callback;
};

}  // namespace quillmoor
