#pragma once

#include "game/backend/login/ExternalAuth.h"

namespace platform {
class AppleSignIn;
struct AppleSignInAnswer;
}  // namespace platform

namespace quillmoor {

/// The platform's values.
enum class UserCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

/// Sign in with Apple as every caller sees it. Where the platform lacks it, no service is
/// registered, and callers take that to mean that the Apple buttons and steps are left out.
class AbstractSignInWithAppleService : public Object, public ISignInWithAppleService {
 public:
  virtual bool IsAuthorized() const { return false; }
  bool IsAuthorizedWithToken() const override { return false; }
  virtual std::string GetUserId() const { return {}; }
  std::string GetToken() const override { return {}; }
  virtual std::string GetAuthCode() const { return {}; }
  /// The callback is told whether the log-in succeeded.
  virtual void Login(Action<bool> callback) {}
  virtual void GetCredentialState(const std::string& userID, Action<UserCredentialState> callback) {
  }
  void Logout() override {}
  virtual bool HasLoggedInPreviously() const { return false; }

  /// The save synchroniser's word that the save followed a log-in that the player started.
  void MemoryCardSynchronized() { OnSIWAServiceLogInComplete(); }

  Event<> OnSIWAServiceLogInStarted;
  Event<> OnSIWAServiceLoginSuccess;
  Event<> OnSIWAServiceLoginFailure;
  Event<> OnSIWAServiceLogInComplete;
  Event<UserCredentialState> OnSIWAServiceGetCredentialComplete;
  Event<> OnSIWAServiceLogout;
  bool wasPlayerActivatedLogIn = false;
};

/// Sign in with Apple over the platform's component. The identity token is kept in the save, for
/// the backend login of the next start; the one-time code only in memory.
class SignInWithAppleService : public AbstractSignInWithAppleService {
 public:
  SignInWithAppleService(std::shared_ptr<platform::AppleSignIn> platformComponent,
                         Shared<MemoryCard> memoryCard);

  void Load();
  void Save();
  bool IsAuthorized() const override { return _credentialState == UserCredentialState::Authorized; }
  bool IsAuthorizedWithToken() const override { return IsAuthorized() && !_token.empty(); }
  std::string GetUserId() const override { return _userId; }
  std::string GetToken() const override { return _token; }
  std::string GetAuthCode() const override { return _authCode; }
  void Login(Action<bool> callback) override;
  void GetCredentialState(const std::string& userID, Action<UserCredentialState> callback) override;
  void Logout() override;
  bool HasLoggedInPreviously() const override;
  /// Appends the time, keeps the line for this run and leaves it as a crash-report breadcrumb.
  void AddLog(std::string toAdd);

 private:
  void OnLoginComplete(const platform::AppleSignInAnswer& args, const Action<bool>& callback);
  void OnGetCredentialStateComplete(const platform::AppleSignInAnswer& args,
                                    const Action<UserCredentialState>& callback);

  std::shared_ptr<platform::AppleSignIn> _platform;
  Shared<MemoryCard> _memoryCard;
  std::string _userId;
  std::string _token;
  std::string _authCode;
  UserCredentialState _credentialState = UserCredentialState::NotFound;
  std::vector<std::string> _eventLog;
};

}  // namespace quillmoor
