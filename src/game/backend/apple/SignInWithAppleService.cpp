#include "game/backend/apple/SignInWithAppleService.h"

#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "platform/accounts/AppleSignIn.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {
namespace {

constexpr const char* kStateNames[] = {"Revoked", "Authorized", "NotFound"};
constexpr const char* kDetectionNames[] = {"LikelyReal", "Unknown", "Unsupported"};

const char* NameOf(UserCredentialState state) { return kStateNames[int(state)]; }

/// Never holds the token or the code.
std::string UserInfoText(const platform::AppleUserInfo& info) {
  return fmt::format(
      "userId : {}\nemail : {}\ndisplayName : {}\nerror : {}\nuserDetectionStatus : {}",
      info.userId, info.email, info.displayName, info.error,
      kDetectionNames[int(info.userDetectionStatus)]);
}

}  // namespace

SignInWithAppleService::SignInWithAppleService(
    std::shared_ptr<platform::AppleSignIn> platformComponent, Shared<MemoryCard> memoryCard)
    : _platform(std::move(platformComponent)), _memoryCard(std::move(memoryCard)) {
  Load();
}

void SignInWithAppleService::Load() {
  if (const auto user = _memoryCard->user) {
    _userId = user->GetSIWAUserId();
    _token = user->GetSIWAToken();
  }
  AddLog("Loaded with _userId: " + _userId);
}

void SignInWithAppleService::Save() {
  if (const auto user = _memoryCard->user) {
    user->SetSIWAUserId(_userId);
    user->SetSIWAToken(_token);
  }
  AddLog("Saved with _userId: " + _userId);
}

void SignInWithAppleService::Login(Action<bool> callback) {
  AddLog("SIWA Login called.");
  OnSIWAServiceLogInStarted();
  if (!_platform) return;
  _platform->Login(Bind(this, [this, callback](const platform::AppleSignInAnswer& answer) {
    OnLoginComplete(answer, callback);
  }));
}

void SignInWithAppleService::OnLoginComplete(const platform::AppleSignInAnswer& args,
                                             const Action<bool>& callback) {
  AddLog(fmt::format("[Sign In With Apple]\nUser Info:\n\n{}\n\nCredential State: {}\n\nError: {}",
                     UserInfoText(args.userInfo), NameOf(UserCredentialState(args.credentialState)),
                     args.error));
  const bool succeeded = args.error.empty();
  if (succeeded) {
    _userId = args.userInfo.userId;
    _token = args.userInfo.idToken;
    _authCode = args.userInfo.authorizationCode;
    _credentialState = UserCredentialState::Authorized;
    wasPlayerActivatedLogIn = true;
    if (const auto user = _memoryCard->user) user->SetHasLoggedInPreviouslyWithSIWA(true);
  } else {
    _userId.clear();
    _token.clear();
    _authCode.clear();
    _credentialState = UserCredentialState(args.credentialState);
  }
  // The stored values follow before anyone hears of the answer.
  Save();
  succeeded ? OnSIWAServiceLoginSuccess() : OnSIWAServiceLoginFailure();
  if (callback) callback(succeeded);
}

void SignInWithAppleService::GetCredentialState(const std::string& userID,
                                                Action<UserCredentialState> callback) {
  if (!_platform) return;
  _platform->GetCredentialState(
      userID, Bind(this, [this, callback](const platform::AppleSignInAnswer& answer) {
        OnGetCredentialStateComplete(answer, callback);
      }));
}

void SignInWithAppleService::OnGetCredentialStateComplete(
    const platform::AppleSignInAnswer& args, const Action<UserCredentialState>& callback) {
  AddLog("User Info:\n" + UserInfoText(args.userInfo));
  AddLog(fmt::format("Credential State: {}", NameOf(UserCredentialState(args.credentialState))));
  AddLog("Error: " + args.error);
  if (args.error.empty()) {
    _credentialState = UserCredentialState(args.credentialState);
    if (_credentialState != UserCredentialState::Authorized) {
      _userId.clear();
      _token.clear();
      Save();
    }
  } else {
    _credentialState = UserCredentialState::NotFound;
    _userId.clear();
    _token.clear();
    Save();
  }
  OnSIWAServiceGetCredentialComplete(_credentialState);
  if (callback) callback(_credentialState);
}

void SignInWithAppleService::Logout() {
  AddLog("Logout called.");
  _userId.clear();
  _token.clear();
  _credentialState = UserCredentialState::Revoked;
  wasPlayerActivatedLogIn = false;
  Save();
  OnSIWAServiceLogout();
}

bool SignInWithAppleService::HasLoggedInPreviously() const {
  return _memoryCard->user && _memoryCard->user->GetHasLoggedInPreviouslyWithSIWA();
}

void SignInWithAppleService::AddLog(std::string toAdd) {
  toAdd += "\n\n" + DateTime::Now().ToString();
  platform::CrashReporter::Log(toAdd);
  _eventLog.push_back(std::move(toAdd));
}

}  // namespace quillmoor
